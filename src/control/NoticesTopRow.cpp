// The top-row notices refreshed by every housekeeping run.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/TextOut.h"
#include "core/Text.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kTransmitOnColour = 12;
constexpr int kTransmitOffColour = 13;
constexpr int kTrackColour = 14;
constexpr int kDigipeatColour = 12;
constexpr int kModeColour = 14;
constexpr Single kDigipeatWait = 12;    // s after a transmission before the check
constexpr Single kDigipeatHeard = 18;   // s without a digipeat that count as missed
constexpr Single kDigipeatRearm = 900;  // s added so the check waits for the next packet
constexpr std::string_view kDxNotice = " DX CLUSTER MODE  IS ON  ";

long long Countdown(Single due, double now) {
  return static_cast<long long>(Int(S(due - now)));
}

void SendQueuedQuery(App& app) {
  if (app.settings.queryRepeat <= 0) return;
  ShowTransmitNotice(app);
  SendTncLine(app, QueuedQueryText(app));
  --app.settings.queryRepeat;
}

void TransmitCountdowns(App& app, const TransmitTimes& t, double now, int& colour) {
  bool on = app.settings.transmitOn;
  colour = on ? kTransmitOnColour : kTransmitOffColour;
  PrintAt(app, 1, 60, std::string(on ? " ToGo:" : " OFF! ") + Space(15));
  PrintAt(app, 1, 66, CountdownsText(t, now));
  SendQueuedQuery(app);
}

void RunDigipeatCheck(App& app, const TransmitTimes& t, double now) {
  DigipeatCheck found = CheckDigipeat(app.settings, t, now);
  if (found == DigipeatCheck::NotDue) return;
  SetLastTransmitTime(app, S(now + kDigipeatRearm));
  if (found == DigipeatCheck::Seen) return;
  int r = app.screen.textRows;
  PrintAt(app, r, 1, " TOKA did not see a DIGIpeat of your last packet...  ");
  app.plat.display().box(1, RowPixel(app, r - 1), 408, RowPixel(app, r) - 1, kDigipeatColour,
                         false);
}

// While a station is tracked; once tracking ends the notice is taken off
// the map, which Space may show again without repainting it.
void TrackNotice(App& app, int h) {
  ScreenState& s = app.screen;
  const bool tracking = app.lists.tracked >= 0;
  const bool onMap = s.screenMode == "MAP";
  if (!tracking && !(onMap && s.trackNoticeShown)) return;
  PrintAt(app, 1, 23, tracking ? " AUTO-TRACK MODE IS ON " : Space(23));
  app.plat.display().box(180, 0, 354, h, tracking ? kTrackColour : 0, false);
  if (onMap) s.trackNoticeShown = tracking;
}

void ModeNotice(App& app) {
  ScreenState& s = app.screen;
  if (s.screenMode != "MAP") return;
  std::string word = ModeWord(app.settings);
  // The last mode switched off: its word must not stay on the map.
  if (word.empty() && !s.modeWordShown) return;
  PrintAt(app, 4, 1, word.empty() ? Space(16) : " Mode    " + word);
  app.plat.display().box(0, RowPixel(app, 3), 123, RowPixel(app, 4), word.empty() ? 0 : kModeColour,
                         false);
  s.modeWordShown = !word.empty();
}

}  // namespace

std::string CountdownsText(const TransmitTimes& t, double now) {
  std::string s = "B" + CountdownText(Countdown(t.beaconDue, now));
  s += " P" + CountdownText(Countdown(t.positionDue, now));
  s += t.objectsPending ? " O" + CountdownText(Countdown(t.objectDue, now)) : Space(4);
  bool messages = t.messageCount > 0 && t.messagesPending;
  s += messages ? " M" + CountdownText(Countdown(t.messageDue, now)) : Space(4);
  return s;
}

DigipeatCheck CheckDigipeat(const Settings& s, const TransmitTimes& t, double now) {
  if (!s.tncInUse || !s.transmitOn || s.unprotoPath.size() < 3) return DigipeatCheck::NotDue;
  if (!(now - t.lastTransmit > kDigipeatWait)) return DigipeatCheck::NotDue;
  return now - t.lastDigipeatHeard > kDigipeatHeard ? DigipeatCheck::Missed : DigipeatCheck::Seen;
}

std::string ModeWord(const Settings& s) {
  std::string word;
  if (s.amtor) word = "AMTOR  ";
  if (s.gridSquare) word = "GridSQ ";
  if (s.ignore) word = "IGNORE ";
  if (s.slaveMode) word = "Slave  ";
  return word;
}

void EndDxClusterMode(App& app) {
  if (!app.settings.dxCluster) return;
  app.settings.dxCluster = false;
  // Nothing else rewrites these columns while the map stays up.
  PrintAt(app, 1, 18, Space(static_cast<int>(kDxNotice.size())));
  // The raw-header storage goes back to the stations' headers: the mail
  // lines must not stay there, nor come back as mail when the mode returns.
  StationLists& l = app.lists;
  const int mail = std::min(l.dxMailCount, kLatestSlots - 1);
  for (int i = 1; i <= mail; ++i) StoreRecord(l.rawHeaders[i], "", kRawHeaderWidth);
  l.dxMailCount = 0;
}

void TopRowNotices(App& app) {
  double now = app.plat.clock().timer();
  TransmitTimes t = TransmitStatus(app);
  int colour = 0;  // no visible frame without a TNC
  if (app.settings.tncInUse) {
    TransmitCountdowns(app, t, now, colour);
  } else {
    // Nothing else covers what the map redraw or a notice left there.
    PrintAt(app, 1, 60, Space(21));
  }

  PrintAt(app, 1, 52,
          "At " + Mid(app.lists.receiptStamp, 3, 4) + (app.settings.utcClock ? "z" : " "));
  int h = static_cast<int>(app.screen.rowHeight);
  app.plat.display().box(404, 0, 639, h, colour, false);

  if (app.settings.streetMap) PrintAt(app, 1, 18, Space(31));
  TrackNotice(app, h);
  if (TimesyncWaiting(app)) PrintAt(app, 1, 17, " WAITING FOR NEXT GPS TIME... ");
  if (app.settings.dxCluster) PrintAt(app, 1, 18, kDxNotice);
  RunDigipeatCheck(app, t, now);
  ModeNotice(app);
}

}  // namespace toka
