// Ordering the LATEST list and the P-List by time of receipt, and deleting
// one LATEST entry, each moving the values that run parallel to the lists.
#include <algorithm>
#include <utility>

#include "control/App.h"
#include "core/Text.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

// The receipt stamp's six digits (columns 11-16).
std::string_view TimeKey(const std::string& record) {
  return std::string_view(record).substr(std::min<size_t>(10, record.size()), 6);
}

void SwapIndex(int& marker, int i, int j) {
  if (marker == i)
    marker = j;
  else if (marker == j)
    marker = i;
}

int HeardSlots(const StationLists& l) {
  return std::clamp(l.heardSlots, 0, kHeardHourSlots - 1);
}

void OrderLatest(StationLists& l, bool dxCluster) {
  const int count = std::min(l.latestCount, kLatestSlots - 1);
  const int slots = HeardSlots(l);
  for (int i = 1; i <= count; ++i)
    for (int j = i + 1; j <= count; ++j) {
      if (!(TimeKey(l.latest[j]) < TimeKey(l.latest[i]))) continue;
      std::swap(l.latest[i], l.latest[j]);
      if (!dxCluster) std::swap(l.rawHeaders[i], l.rawHeaders[j]);
      if (j < kHeardStations)
        for (int s = 0; s <= slots; ++s) std::swap(l.heard[s][i], l.heard[s][j]);
    }
}

void OrderPList(StationLists& l) {
  const int count = std::min(l.plistCount, kPListSlots - 1);
  for (int i = 1; i <= count; ++i)
    for (int j = i + 1; j <= count; ++j) {
      if (!(TimeKey(l.plist[j]) < TimeKey(l.plist[i]))) continue;
      std::swap(l.plist[i], l.plist[j]);
      std::swap(l.plistMark[i], l.plistMark[j]);
      std::swap(l.plistNextUplink[i], l.plistNextUplink[j]);
      std::swap(l.plistUplinkInterval[i], l.plistUplinkInterval[j]);
      SwapIndex(l.tracked, i, j);
      SwapIndex(l.alarm, i, j);
      // These point at P-List entries too and must follow their station.
      SwapIndex(l.hooked, i, j);
      SwapIndex(l.nmea2Station, i, j);
    }
}

}  // namespace

void OrderLists(App& app) {
  ClearListScreen(app);
  PrintRow(app, "Ordering LATEST list with latest last.");
  OrderLatest(app.lists, app.settings.dxCluster);
  PrintRow(app, "Now ordering POSITS list with latest last...");
  OrderPList(app.lists);
  app.cmd.lastCommand.assign(1, 'L');
  ShowLatest(app);
}

bool DeleteLatestEntry(App& app, int index) {
  StationLists& l = app.lists;
  const int oldCount = std::min(l.latestCount, kLatestSlots - 1);
  if (index < 1 || index > oldCount) return false;
  const bool dxCluster = app.settings.dxCluster;
  const int slots = HeardSlots(l);
  l.latestCount = oldCount - 1;
  app.scr.lastL = std::min(app.scr.lastL, l.latestCount);
  for (int i = index; i <= l.latestCount; ++i) {
    l.latest[i] = l.latest[i + 1];
    if (!dxCluster) l.rawHeaders[i] = l.rawHeaders[i + 1];
    if (i + 1 < kHeardStations)
      for (int s = 1; s <= slots; ++s) l.heard[s][i] = l.heard[s][i + 1];
  }
  // The freed slot is taken by the next new station: it must not inherit
  // the counts of the station that moved down.
  StoreRecord(l.latest[oldCount], "", kLatestWidth);
  if (!dxCluster) StoreRecord(l.rawHeaders[oldCount], "", kRawHeaderWidth);
  if (oldCount < kHeardStations)
    for (int s = 1; s <= slots; ++s) l.heard[s][oldCount] = 0;
  return true;
}

}  // namespace toka
