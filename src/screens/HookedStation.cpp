// The hooked-station display: three framed rows above the bottom row with
// the entry, its position record, its latest text, its raw header and its
// HEARD LOG counts, and a circle around the station on the map.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/TextOut.h"
#include "core/Position.h"
#include "core/Text.h"
#include "map/MapGeometry.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "screens/ListScreens.h"
#include "screens/Objects.h"
#include "screens/ScreenHandoffs.h"

namespace toka {

namespace {

constexpr Single kHookCircleRadius = 20;
constexpr int kHookedColour = 14;
constexpr int kCursorColour = 10;
constexpr int kWeatherColour = 9;
constexpr int kHeardSlotsShown = 10;
constexpr int kDividerX = 332;
constexpr std::string_view kHookedCommands =
    " HOOKED CMDS:  All-bcns,  Delete,  Kill,  Move cursr & INS,  ENTER to unhook ";

// The first LATEST entry of the call field; the lookup's current index is
// left alone, since the callers may be in the middle of a Find.
int LatestEntry(const StationLists& l, const std::string& call) {
  for (int i = 0; i <= l.latestCount && i < kLatestSlots; ++i)
    if (Left(l.latest[i], 10) == call) return i;
  return -1;
}

int HookColour(const App& app, int index) {
  if (At(app.lists.plist[index], 44) == '_') return kWeatherColour;
  return index == app.lists.hooked ? kHookedColour : kCursorColour;
}

// The map cursor on the station, or on the map centre when it has no
// position; the mark and read-out are redrawn while the map is shown.
void CursorToStation(App& app, const RecordPosition& p) {
  MapView& v = app.map.view;
  const bool known = p.lat != 0 && p.lon != 0;
  v.cursorLat = known ? p.lat : app.settings.mapLat;
  v.cursorLon = known ? p.lon : app.settings.mapLon;
  if (app.screen.screenMode == "MAP") PlotCur(app);
}

void HookCircle(App& app, const RecordPosition& p, int colour) {
  if (app.screen.screenMode != "MAP") return;
  StationsState& s = app.stations;
  Display& d = app.plat.display();
  if (s.hookCircleShown) d.circle(s.hookCircleX, s.hookCircleY, kHookCircleRadius, 0);
  const ScreenPoint at = MapPoint(app, p.lat, p.lon);
  d.circle(at.x, at.y, kHookCircleRadius, colour);
  s.hookCircleX = at.x;
  s.hookCircleY = at.y;
  s.hookCircleShown = true;
}

void BottomRow(App& app, bool hooked) {
  const int r = app.screen.textRows;
  if (!hooked) {
    PrintAt(app, r, 1, Space(80));
    return;
  }
  PrintAt(app, r, 1, Fit(kHookedCommands, 80));
  BoxRows(app, r, r, kHookedColour);
}

}  // namespace

std::string CursorPositionText(const App& app) {
  return LatitudeText(app.map.view.cursorLat) + "/" + LongitudeText(app.map.view.cursorLon);
}

void ShowLatestInfoRows(App& app, int latestIndex, int colour) {
  const StationLists& l = app.lists;
  const int r = app.screen.textRows;
  const bool found = latestIndex >= 0 && latestIndex < kLatestSlots;
  PrintAt(app, r - 1, 1, found ? " Bcn:" + Fit(Mid(l.latest[latestIndex], 18), 74) : Space(80));
  const bool other = found && latestIndex > 0;
  if (other && !app.settings.dxCluster) {
    const std::string& raw = l.rawHeaders[latestIndex];
    const int from = InStr(raw, ">");
    PrintAt(app, r - 3, 18, from > 0 ? Fit(Mid(raw, from), 24) : Space(24));
    PrintAt(app, r - 3, 8, Fit(Left(raw, 1), 1));
  }
  PrintAt(app, r - 3, 42,
          other ? Fit(" Heard: " + HeardCells(l, latestIndex, kHeardSlotsShown), 38) : Space(38));
  BoxRows(app, r - 3, r - 1, colour);
  app.plat.display().line(kDividerX, RowTop(app, r - 3), kDividerX, RowBottom(app, r - 1), colour);
}

void ShowAndHookStation(App& app, int index) {
  if (index < 0 || index >= kPListSlots) return;
  // Hooked while the map is redrawn around it, the station would be
  // unhooked by the redraw's hook at the new centre.
  app.lists.hooked = -1;
  ShowStation(app, index);
  app.lists.hooked = index;
  ShowHookedStation(app, index);
}

void ShowHookedStation(App& app, int index) {
  StationLists& l = app.lists;
  if (index < 0 || index >= kPListSlots) return;
  const std::string record = l.plist[index];
  const RecordPosition p = ReadPosition(record);
  CursorToStation(app, p);
  const int r = app.screen.textRows;
  const int colour = HookColour(app, index);
  const bool hooked = index == l.hooked;
  PrintAt(app, r - 3, 1, hooked ? " Hooked " : " Cursr@ ");
  HookCircle(app, p, colour);
  PrintAt(app, r - 3, 9, Left(record, 9) + Space(24));
  PrintAt(app, r - 2, 1, " Pos:" + Fit(Mid(record, 18), 75));
  ShowLatestInfoRows(app, LatestEntry(l, Left(record, 10)), colour);
  BottomRow(app, hooked);
}

}  // namespace toka
