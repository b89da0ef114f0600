// The object step of the transmit scheduler and NETCON, which sends the
// other stations' objects one at a time as if they were this station's.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "map/Stations.h"
#include "tnc/Tnc.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

void RedrawObject(App& app, int k) {
  if (app.screen.screenMode != "MAP" || app.map.plotMode == 2) return;
  StationLists& l = app.lists;
  DrwUnit(app, 0, l.plist[k], l.plistMark[k], app.map.selection, 0, 0);
}

// Step 2 of the object step for an entry that goes out as type t.
void TransmitObject(App& app, int k, char t) {
  RedrawObject(app, k);
  ShowTransmitNotice(app);
  Pause(app, S(0.4 * app.loop.txDelayUnit));
  SendObject(app, k, t == '_' ? '_' : '*');
}

}  // namespace

Single NextObjectPeriod(Single period, Single maximum) {
  return std::min(S(period * 1.5f + 2), maximum);
}

void SendObject(App& app, int k, char mark) {
  const std::string& r = app.lists.plist[k];
  // The record may hold another station's text as heard.
  SendTncText(app, AirText(Left(r, 9) + std::string(1, mark) + RTrim(Mid(r, 19))));
  SendTnc(app, "\r");
}

void ObjectStep(App& app, int k) {
  StationLists& l = app.lists;
  TransmitState& tx = app.tnc.tx;
  char t = At(l.plist[k], 18);
  if ((t != '+' && t != '_') || !app.settings.uplinksOn) return;
  Single now = TransmitClock(app);
  tx.objectsPending = true;
  Single& due = l.plistNextUplink[k];
  if (due > now && due < tx.nextObjectDue) tx.nextObjectDue = due;
  bool forced = TransmitNowActive(app);
  if (!((now > due && app.settings.transmitOn) || forced)) return;
  TransmitObject(app, k, t);
  if (forced) return;
  Single& interval = l.plistUplinkInterval[k];
  interval = NextObjectPeriod(interval, app.settings.maxPeriod);
  due = now + interval;
  tx.nextObjectDue = due;
}

void NetconStep(App& app) {
  StationLists& l = app.lists;
  TransmitState& tx = app.tnc.tx;
  int count = std::min(l.plistCount, kPListSlots - 1);
  if (count < 1) return;
  tx.netconIndex = tx.netconIndex >= count ? 1 : tx.netconIndex + 1;
  if (!app.settings.uplinksOn) return;
  for (int k = tx.netconIndex; k <= count; ++k) {
    if (At(l.plist[k], 18) != '*') continue;
    TransmitObject(app, k, '+');
    break;
  }
}

}  // namespace toka
