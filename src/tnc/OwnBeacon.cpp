// The beacon step and the position step of the transmit scheduler, with
// their AMTOR forms.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "map/Stations.h"
#include "tnc/Tnc.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

constexpr Single kChangedPeriod = 8;
// Ctrl-C "T", Ctrl-C "E": back to the TNC's AMTOR commands (split, as
// "\x03E" would read as the one byte ">").
const char kAmtorEnd[] =
    "\x03"
    "T"
    "\x03"
    "E";

// "TOKA DE " and the call: columns 1-6 and column 8 of a record.
std::string AmtorCall(const std::string& record) {
  return "TOKA DE " + Mid(record, 1, 6) + Mid(record, 8, 1);
}

bool DeviceSuppliesPosition(const Settings& s) {
  return s.gps || s.spm || s.baud600 || s.wxStation || s.dfFlag != 0;
}

Single OwnSpeed(const std::string& own) {
  std::string speed = Mid(own, 49, 3);
  if (InStr(speed, "%") > 0 || At(own, 45) == 'P') return 0;
  return S(Val(speed));
}

// A fixed or self-updating station gets fresh stamps; a moving one is
// redrawn, which moves it on by dead reckoning.
void RefreshOwnRecord(App& app) {
  Settings& s = app.settings;
  StationLists& l = app.lists;
  if (s.gps || s.spm || s.gridSquare) return;
  std::string& own = l.plist[0];
  bool automatic = Right(RTrim(own), 6) == "(auto)";
  if (automatic || (At(own, 44) != '_' && OwnSpeed(own) == 0)) {
    SetMid(own, 11, Left(l.receiptStamp, 6));
    SetMid(own, 18, l.positionStamp);
  } else if (app.screen.screenMode == "MAP") {
    DrwUnit(app, 0, own, l.plistMark[0], app.map.selection, 0, 0);
  }
}

bool HasPosition(const std::string& own) {
  return Mid(own, 26, 7) != "0000.00";
}

void SendPosition(App& app, const std::string& text) {
  const std::string& own = app.lists.plist[0];
  if (!HasPosition(own)) return;
  if (app.settings.amtor) {
    SendTnc(app, "\r");
    SendTncText(app, AirText(AmtorPositionText(own)));
    SendTnc(app, kAmtorEnd);
  } else {
    SendTncText(app, AirText(text));
    SendTnc(app, "\r");
  }
}

}  // namespace

Single NextDoubledPeriod(Single period, Single maximum) {
  return std::min(S(2 + 2 * period), maximum);
}

std::string AmtorBeaconText(const std::string& latestRecord) {
  return AmtorCall(latestRecord) + "/" + Mid(latestRecord, 19, 6) + " " +
         RTrim(Mid(latestRecord, 26));
}

std::string AmtorPositionText(const std::string& ownRecord) {
  const std::string& r = ownRecord;
  return AmtorCall(r) + "/" + Mid(r, 19, 6) + "/" + Mid(r, 26, 7) + (At(r, 33) == 'N' ? "'" : ",") +
         Mid(r, 35, 8) + (At(r, 43) == 'W' ? "(" : ")") + RTrim(Mid(r, 44));
}

std::string OwnPositionText(const std::string& ownRecord, bool gridSquare) {
  if (gridSquare) return Mid(ownRecord, 18, 8) + RTrim(Mid(ownRecord, 45));
  return RTrim(Mid(ownRecord, 18));
}

bool PositionChanged(const std::string& text, const std::string& lastSent) {
  return Mid(text, 8, 34) != Mid(lastSent, 8, 34) || Mid(text, 53) != Mid(lastSent, 53);
}

void BeaconStep(App& app) {
  TransmitState& tx = app.tnc.tx;
  Settings& s = app.settings;
  Single now = TransmitClock(app);
  bool forced = TransmitNowActive(app);
  if (!(now > tx.beaconDue) && !forced) return;
  const std::string& latest = app.lists.latest[0];
  if (s.amtor) {
    SendTnc(app, "\r");
    SendTncText(app, AirText(AmtorBeaconText(latest)));
    SendTnc(app, "\r");
    SendTnc(app, kAmtorEnd);
  } else {
    CheckTncAndSendBeacon(app);
    SendTncText(app, AirText(RTrim(Mid(latest, 18))));
    SendTnc(app, "\r");
  }
  if (forced) return;
  s.beaconPeriod = NextDoubledPeriod(s.beaconPeriod, s.maxPeriod);
  tx.beaconDue = now + s.beaconPeriod;
}

void PositionStep(App& app) {
  TransmitState& tx = app.tnc.tx;
  Settings& s = app.settings;
  Single now = TransmitClock(app);
  bool forced = TransmitNowActive(app);
  if (!(now > tx.positionDue) && !forced) return;
  RefreshOwnRecord(app);
  std::string text = OwnPositionText(app.lists.plist[0], s.gridSquare);
  ShowTransmitNotice(app);
  SendPosition(app, text);
  // X sends without touching the schedule; a change is still seen by the
  // next scheduled report.
  if (forced) return;
  if (PositionChanged(text, tx.lastPosition)) {
    s.positionPeriod = DeviceSuppliesPosition(s) ? s.deviceTxPeriod : kChangedPeriod;
    // The TNC's own beacon must not carry a position never sent either.
    if (HasPosition(app.lists.plist[0]))
      app.tnc.beaconCommand = CleanTncText(RTrim("BT /" + Mid(text, 2)));
  } else {
    s.positionPeriod = NextDoubledPeriod(s.positionPeriod, s.maxPeriod);
  }
  s.positionPeriod = std::min(s.positionPeriod, s.maxPeriod);
  tx.lastPosition = text;
  tx.positionDue = now + s.positionPeriod;
}

}  // namespace toka
