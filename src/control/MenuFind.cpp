// OPERATIONS F: finds a station by the beginning of its call sign, or
// centres the map on a grid square, and shows the result where the user is.
#include <algorithm>
#include <array>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Menus.h"
#include "control/Prompt.h"
#include "core/GridSquare.h"
#include "core/Position.h"
#include "core/Text.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

enum class Found { None, Latest, HeardLog, Digipeaters, Positions, Station, GridSquare, InfoRows };

constexpr int kPage = 16;
constexpr int kFirstHookRow = 4;
constexpr int kLastHookRow = 24;
constexpr int kInfoColour = 10;
constexpr int kNotFoundColour = 12;

// The last entry 1..count whose first n characters, upper-cased, equal a.
template <class List>
int LastMatch(const List& list, int count, const std::string& a) {
  int match = -1;
  int last = std::min<int>(count, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= last; ++i)
    if (UCase(Left(list[i], static_cast<int>(a.size()))) == a) match = i;
  return match;
}

struct Window {
  int first = 0;
  int hookRow = 0;
};

Window WindowFor(int match) {
  int first = kPage * static_cast<int>(Int(match / static_cast<double>(kPage)));
  int row = match - first + 5;
  if (row > kLastHookRow || row < kFirstHookRow) row = kFirstHookRow;
  return {first, row};
}

void ShowCallRows(App& app, int latest) {
  Display& d = app.plat.display();
  d.locate(app.screen.textRows - 3, 1);
  d.print(" CALL:  " + Left(app.lists.latest[latest], 9) + Space(24), false);
  PromptBox(app);
  ShowLatestInfoRows(app, latest, kInfoColour);
}

Found FindCall(App& app, const std::string& a) {
  StationLists& l = app.lists;
  int lm = LastMatch(l.latest, l.latestCount, a);
  int pm = LastMatch(l.plist, l.plistCount, a);
  l.currentLatest = lm;
  l.currentPList = pm;
  const std::string& mode = app.screen.screenMode;
  if (mode == "MAP") {
    if (pm >= 0) {
      app.cmd.lastCommand = " ";  // ShowStation re-centres the map
      return Found::Station;
    }
    if (lm >= 0) {
      ShowCallRows(app, lm);
      return Found::InfoRows;
    }
    return Found::None;
  }
  if (pm >= 0 && (mode == "POSITS" || lm < 0)) {
    Window w = WindowFor(pm);
    SetPositionsWindow(app, w.first, w.hookRow);
    return Found::Positions;
  }
  if (lm < 0) return Found::None;
  Window w = WindowFor(lm);
  SetLatestWindow(app, w.first, w.hookRow);
  if (mode == "LSH") return Found::HeardLog;
  if (mode == "LSD") return Found::Digipeaters;
  return Found::Latest;
}

Found FindGridSquare(App& app, const std::string& a) {
  GridSquareResult g = GridSquarePosition(Mid(a, 2) + "]", "ABCD");
  if (!g.valid) return Found::None;
  Settings& s = app.settings;
  s.mapLat = ReadLatitude(Mid(g.position, 2, 8));
  s.mapLon = ReadLongitude(Mid(g.position, 11, 9));
  if (s.mapRange < 128) s.mapRange = 64;
  if (s.mapRange > 512) s.mapRange = 512;
  return Found::GridSquare;
}

void NotFound(App& app, const std::string& a) {
  PromptBox(app);
  app.plat.display().print("STATION " + a + " NOT FOUND!", false);
  app.plat.sound().beep();
  int r = app.screen.textRows - 2;
  int h = static_cast<int>(app.screen.rowHeight);
  app.plat.display().box(0, (r - 1) * h, 639, r * h - 1, kNotFoundColour, false);
}

}  // namespace

void FindStation(App& app) {
  std::string a = Trim(InputLine(app, "Enter CALLSIGN or [GridSquare"));
  // Enter alone leaves: an empty call would match every entry and show the last.
  if (a.empty()) {
    BlankPromptRow(app);
    return;
  }
  Found found = Found::None;
  if (Left(a, 1) != "[") {
    a = UCase(a);
    found = FindCall(app, a);
  } else if (a.size() > 3) {
    found = FindGridSquare(app, a);
  }
  if (found != Found::Station) app.cmd.lastCommand = "G";
  switch (found) {
    case Found::None:
      NotFound(app, a);
      break;
    case Found::Latest:
      ShowLatest(app);
      break;
    case Found::HeardLog:
      ShowHeardLog(app);
      break;
    case Found::Digipeaters:
      ShowDigipeaters(app);
      break;
    case Found::Positions:
      ShowPositions(app);
      break;
    case Found::Station:
      ShowStation(app, app.lists.currentPList);
      break;
    case Found::GridSquare:
      ShowMap(app);
      DrawGridSquare(app, a);
      break;
    case Found::InfoRows:
      break;
  }
  // A screen that places no hook cursor (the DX mail list) leaves the
  // result set; it must not fire on a later screen.
  app.scr.findResult = 0;
}

}  // namespace toka
