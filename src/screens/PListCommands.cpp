// Enter on the POSITIONS screen: the one-key menu of commands on the entry
// under the hook cursor.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"
#include "screens/Objects.h"
#include "screens/ScreenHandoffs.h"

namespace toka {

namespace {

constexpr std::string_view kPListMenu =
    "CMDS: Alarm, Change, Delete, Kill, Move, QuitUP, Show, Track, UPlink, #Mark";
constexpr int kFirstEntryRow = 6;

struct RangeLimits {
  Single low, high;
};

// The map range the Show command allows for a symbol.
RangeLimits ShowRange(char symbol) {
  switch (symbol) {
    case 'c':
      return {1024, 1024};
    case 'i':
      return {512, 1024};
    case 'q':
      return {128, 512};
    default:
      return {8, 64};
  }
}

void HookOnMap(App& app, int k) {
  ShowMap(app);
  app.lists.hooked = k;
  ShowHookedStation(app, k);
}

void ShowOnMap(App& app, int k) {
  const RangeLimits r = ShowRange(At(app.lists.plist[k], 44));
  Single& range = app.settings.mapRange;
  range = std::clamp(range, r.low, r.high);
  ShowAndHookStation(app, k);
}

void ToggleMark(App& app, int k) {
  Single& mark = app.lists.plistMark[k];
  mark = mark != 0 ? 0 : -1;
}

void ToggleTrack(App& app, int k) {
  int& t = app.lists.tracked;
  t = t == k ? -1 : k;
}

void ToggleAlarm(App& app, int k) {
  StationLists& l = app.lists;
  if (l.alarm != k) {
    l.alarm = k;
    return;
  }
  l.alarm = -1;
  l.alarmFlag = false;
}

// The entry's row again, with its flag, and the hook cursor over it.
void RewriteRow(App& app, int k) {
  const int row = k - app.scr.firstP + kFirstEntryRow;
  app.plat.display().locate(row, 1);
  PrintRow(app, PositionsRow(app, k));
  DrawHookCursor(app, 14);
}

// After a deletion the rows from the entry on move up and the cursor with
// them.
void RowsAfterDelete(App& app, int k) {
  WritePositionsRows(app, k);
  MoveHookCursor(app, -1);
}

}  // namespace

void PListCommand(App& app) {
  StationLists& l = app.lists;
  const int k = HookCursorEntry(app);
  if (k < 0 || k > l.plistCount || k >= kPListSlots) return;
  if (app.screen.screenMode.ends_with("J")) return;
  ShowHookedStation(app, k);
  const std::string key = PromptKey(app, kPListMenu);
  bool deleted = false;
  if (key == "C" || key == "M") return HookOnMap(app, k);
  if (key == "S") return ShowOnMap(app, k);
  if (key == "Q") QuitUplink(app, k);
  if (key == "K") {
    KillStation(app, k);
    MarkMapForRedraw(app);
  }
  if (key == "#") ToggleMark(app, k);
  if (key == "U") UplinkStation(app, k);
  if (key == "T") ToggleTrack(app, k);
  if (key == "A") ToggleAlarm(app, k);
  if (key == "D" && k > 0) deleted = DeleteStation(app, k);
  app.cmd.command.clear();
  ClearMenuRow(app);
  if (!app.screen.screenMode.starts_with("POSITS")) return;
  if (deleted)
    RowsAfterDelete(app, k);
  else
    RewriteRow(app, k);
}

}  // namespace toka
