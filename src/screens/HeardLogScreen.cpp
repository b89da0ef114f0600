// The HEARD LOG: packets per hour from each LATEST station, newest hour on
// the left.
#include <algorithm>

#include "control/App.h"
#include "core/Text.h"
#include "screens/HookCursor.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kHeardBand = 4;
constexpr int kHoursShown = 23;

// Two characters of a number and a blank: the width of one hour column.
std::string HourCell(int n) {
  return Right(Str(n), 2) + " ";
}

// The hour slots shown, newest first.
int OldestShownSlot(const StationLists& l) {
  return std::max(l.heardSlots - (kHoursShown - 1), 1);
}

int NewestSlot(const StationLists& l) {
  return std::clamp(l.heardSlots, 0, kHeardHourSlots - 1);
}

}  // namespace

std::string HeardCells(const StationLists& l, int station, int slots) {
  std::string row;
  if (station < 0 || station >= kHeardStations) return row;
  const int newest = NewestSlot(l);
  for (int s = newest; s >= 1 && s > newest - slots; --s) {
    const int n = l.heard[s][station];
    row += n != 0 ? HourCell(n) : " . ";
  }
  return row;
}

void ShowHeardLog(App& app) {
  StationLists& l = app.lists;
  OpenListScreen(app, "LSH", kHeardBand);
  std::string hours = "Time(Hrs) ";
  for (int s = NewestSlot(l); s >= OldestShownSlot(l); --s) hours += HourCell(l.heard[s][0]);
  PrintHeads(app, 5, " HEARD LOG (per hour for last 24 hrs) ", hours,
             "--------- ----------------------------------------------------------------------");
  PrintAt(app, 2, 60, " Use F1 for HELP ");
  ScreensState& s = app.scr;
  s.lastL = PageWindow(app, s.firstL, l.latestCount);
  int from = s.firstL;
  if (from == 0) {
    PrintRow(app, "");
    from = 1;
  }
  const int slots = NewestSlot(l) - OldestShownSlot(l) + 1;
  for (int i = from; i <= s.lastL && i < kLatestSlots; ++i)
    PrintRow(app, Left(l.latest[i], 10) + HeardCells(l, i, slots));
  CloseListScreen(app, kHeardBand);
  PlaceHookCursor(app, kHookXNarrow);
}

}  // namespace toka
