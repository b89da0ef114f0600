// The traffic block at the foot of the screen: "To " lines for the
// outgoing messages above "Fm " lines for the incoming ones.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/TextOut.h"
#include "core/Text.h"
#include "decode/Handoffs.h"
#include "map/MapHandoffs.h"
#include "screens/ListFrame.h"
#include "screens/Messages.h"

namespace toka {

namespace {

constexpr int kBlockColour = 13;
constexpr int kLineText = 77;

// A message line without its trailing "{" and number.
std::string Shown(std::string_view prefix, const std::string& msg) {
  std::string text = msg;
  const size_t n = text.size();
  if (n >= 2 && text[n - 2] == '{') text.resize(n - 2);
  return std::string(prefix) + Fit(text, kLineText);
}

// A block drawn as a mark on the shown map page (markMap false) needs no
// later redraw of the map: it is drawn again whenever that page is shown.
void DrawBlock(App& app, bool beep, bool markMap) {
  MessagesState& m = app.msgs;
  const StationLists& l = app.lists;
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  if (app.screen.screenMode == "MAIL") {
    ClearListScreen(app);
    app.screen.screenMode = "mail";
  }
  const int in = l.incomingCount;
  const int out = m.outCount;
  for (int i = 1; i <= out; ++i) {
    const int row = r - 2 - in - out + i;
    if (row >= 1) PrintAt(app, row, 1, Shown("To ", m.out[i]));
  }
  const int top = RowPixel(app, r - 2 - in - out);
  if (!m.trafficShown || app.screen.screenMode == "VIEW") {
    for (int i = 1; i <= in && i < kIncomingSlots; ++i) {
      const int row = r - 2 - in + i;
      if (row >= 1) PrintAt(app, row, 1, Shown("Fm ", l.incoming[i]));
    }
    d.box(0, top, 639, RowPixel(app, r - 2) - 1, kBlockColour, false);
    m.trafficShown = true;
    if (markMap && app.screen.screenMode == "MAP") MarkMapForRedraw(app);
  }
  if (out > 0) d.box(0, top, 639, RowPixel(app, r - 2 - in) - 1, kBlockColour, false);
  if (beep) MessageBeep(app);
}

}  // namespace

void MessageBeep(App& app) {
  if (!app.settings.beepsOff) app.plat.sound().tone(1000, 3);
}

void ShowTrafficBlock(App& app) {
  DrawBlock(app, true, true);
}

void BlankRowAboveBlock(App& app) {
  const int row = app.screen.textRows - 2 - app.lists.incomingCount - app.msgs.outCount;
  if (row >= 1) PrintAt(app, row, 1, Space(80));
}

int MessageLinesShown(App& app) {
  return app.msgs.trafficShown ? app.lists.incomingCount + app.msgs.outCount : 0;
}

void DrawMessageMarks(App& app) {
  if (app.lists.incomingCount + app.msgs.outCount == 0) return;
  app.msgs.trafficShown = false;
  DrawBlock(app, false, false);
}

void KillFromMessage(App& app) {
  StationLists& l = app.lists;
  if (app.msgs.trafficShown && l.incomingCount > 0) {
    --l.incomingCount;
    for (int i = 1; i <= l.incomingCount; ++i) {
      l.incoming[i] = l.incoming[i + 1];
      l.incomingDup[i] = l.incomingDup[i + 1];
    }
    l.incoming[l.incomingCount + 1].clear();
    BlankRowAboveBlock(app);
  }
  ShowTrafficBlock(app);
}

void TrafficCommand(App& app) {
  RunMessageQueue(app, "T");
  ShowTrafficBlock(app);
}

}  // namespace toka
