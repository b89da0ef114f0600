// The commands that change what the station transmits and when: Alt-B (a
// new beacon text), Ctrl-N (NETCON) and SETUP P (the device periods).
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Hooks.h"
#include "control/LoopHandoffs.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

constexpr int kBeaconTextColour = 10;
constexpr Single kNewBeaconPeriod = 8;
constexpr Single kMinDfPeriod = 1;
constexpr Single kMinDevicePeriod = 5;  // weather station, GPS, street-map output
constexpr Single kMinDeviceTxPeriod = 10;

// The beacon text on the last two rows in a green frame.
void ShowBeaconText(App& app) {
  int r = app.screen.textRows;
  const std::string& latest = app.lists.latest[0];
  // The label takes 17 columns and record columns 18 to 80 the other 63, together one row of 80.
  PrintAt(app, r - 1, 1, " Beacon Text is: " + Mid(latest, 18, 63));
  // The record ends at column 120: its last 40 characters are padded to 46.
  PrintAt(app, r, 1, Fit(Mid(latest, 81), 46) + Space(26));
  BoxTextRows(app, r - 1, r, kBeaconTextColour);
}

// The prompt row lies just above the two beacon-text rows (row 23 of 25), so clearing it leaves
// that text standing.
void ErasePromptBox(App& app) {
  int r = app.screen.textRows - 2;
  PrintAt(app, r, 1, Space(80));
  BoxTextRows(app, r, r, 0);
}

// Overwrites the record in place: call in columns 1 to 9, receipt stamp from 11, text from 26. Fit
// pads the text to the record's end, so a shorter text leaves no tail of the old one.
void StoreBeaconText(App& app, const std::string& text) {
  StationLists& l = app.lists;
  std::string& latest = l.latest[0];
  SetMid(latest, 1, Fit(app.settings.ownCall, 9) + " " + l.receiptStamp);
  // A ']' in column 25 keeps columns 18 to 25 as they are.
  if (At(latest, 25) != ']') SetMid(latest, 18, l.positionStamp);
  SetMid(latest, 26, Fit(text, kLatestWidth - 25));
  if (app.settings.gridSquare) SetMid(l.plist[0], 45, Fit(text, kPListWidth - 44));
}

}  // namespace

// An empty answer leaves text, period and due time alone. Otherwise the text is stored first,
// because the second ShowBeaconText and AddToAll both read latest[0].
void EnterBeaconText(App& app) {
  ShowBeaconText(app);
  std::string text = InputLine(app, "Enter new Beacon Text... ");
  if (text.empty()) return;
  StoreBeaconText(app, text);
  ErasePromptBox(app);
  ShowBeaconText(app);
  app.settings.beaconPeriod = kNewBeaconPeriod;
  app.tnc.tx.beaconDue = TransmitClock(app);
  StationLists& l = app.lists;
  l.currentPList = 0;
  l.currentLatest = 0;
  PositionListUpdate(app, " Bcn");
  if (!app.settings.dxCluster) AddToAll(l, l.latest[0]);
}

// The same command switches both ways; switching off asks nothing.
void NetconCommand(App& app) {
  LoopState& loop = app.loop;
  if (loop.netcon) {
    loop.netcon = false;
    PrintAt(app, app.screen.textRows - 1, 1, Space(80));
    DrawControlsLine(app);
    return;
  }
  std::string typed = Trim(InputLine(app, "Enter cycle period"));
  ErasePromptBox(app);
  // No period typed: NETCON stays off.
  if (typed.empty()) return;
  loop.netconPeriod = S(Val(typed));
  loop.netcon = true;
  loop.lastNetconStep = TransmitClock(app);
}

void PosRateDialog(App& app) {
  Settings& s = app.settings;
  if (!(s.spm && !s.hsp)) {
    std::string typed =
        InputLine(app, "Enter desired GPS/LORAN/WX/DF screen refresh period in secs (" +
                           Str(s.devicePeriod) + ") ");
    if (!Trim(typed).empty()) s.devicePeriod = S(Val(typed));
    // Limits hold for a kept value as well as a typed one, and the larger wins: with dfFlag set
    // and gps on, 0.5 becomes 1 and then 5.
    if (s.dfFlag != 0) s.devicePeriod = std::max(s.devicePeriod, kMinDfPeriod);
    if (s.wxStation || s.gps || s.streetMap)
      s.devicePeriod = std::max(s.devicePeriod, kMinDevicePeriod);
  }
  std::string typed = InputLine(app, "Enter transmit period for your GPS/WX/DF packet in secs (" +
                                         Str(s.deviceTxPeriod) + ") ");
  if (!Trim(typed).empty()) {
    // Typing 45 gives a transmit period of 45 and a position period of 22; typing 4 gives 10 and
    // 5.
    s.deviceTxPeriod = std::max(S(Val(typed)), kMinDeviceTxPeriod);
    app.tnc.tx.positionDue = TransmitClock(app);
    s.positionPeriod = S(Int(s.deviceTxPeriod / 2));
  }
  // Reached after a blank answer too: a stored 6 becomes 10, while positionPeriod and positionDue
  // stay untouched.
  s.deviceTxPeriod = std::max(s.deviceTxPeriod, kMinDeviceTxPeriod);
}

}  // namespace toka
