// The map side of a P-List update: the old position in the trail colour,
// the record stored, the map following a tracked station, the new position.
#include <cstdint>
#include <cstring>
#include <optional>

#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "core/Position.h"
#include "core/Text.h"
#include "map/MapGeometry.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationHandoffs.h"
#include "map/stations/UnitRules.h"

namespace toka {

namespace {

// True when a byte of w is c.
bool HasByte(std::uint64_t w, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const std::uint64_t v = w ^ (kOnes * static_cast<unsigned char>(c));
  return ((v - kOnes) & ~v & kHighs) != 0;
}

// Reports holding "%" or "&" in the type, time or position columns are
// not positions and are neither stored nor drawn. The 26 columns are
// looked at eight at a time.
bool NotAPosition(const std::string& record) {
  const std::string_view columns = MidView(record, 18, 26);
  char padded[32] = {};
  if (!columns.empty()) std::memcpy(padded, columns.data(), columns.size());
  for (int k = 0; k < 32; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, padded + k, 8);
    if (HasByte(w, '%') || HasByte(w, '&')) return true;
  }
  return false;
}

}  // namespace

void PlotStation(App& app) {
  StationLists& l = app.lists;
  const int i = l.currentPList;
  // Nothing called here writes the plot buffer, so it is read in place.
  const std::string& record = l.plotBuffer;
  if (i < 0 || i >= kPListSlots || NotAPosition(record)) return;
  const bool onMap = SameText(app.screen.screenMode, "MAP") || app.screen.twoPages;
  const std::string& selection = app.map.selection;
  if (onMap) {
    // An entry without a position yet (a station new to the list) draws
    // nothing, so the map page need not be switched to.
    const RecordPosition was = ReadMapPosition(l.plist[i]);
    std::optional<MapPageScope> page;
    if (was.lat != 0 || was.lon != 0) page.emplace(app);
    DrwUnitAt(app, was, 0, l.plist[i], l.plistMark[i], selection, 0, 2);
  }
  RecordPListEntry(l, i, record, app.settings.posFilter30ft, [&app] { WriteTrackHistory(app); });
  if (onMap) {
    if (FollowingCurrent(app)) {
      const RecordPosition pos = ReadPosition(record);
      if (FollowStation(app, pos.lat, pos.lon, false)) ShowMap(app);
    }
    MapPageScope page(app);
    DrwUnit(app, 0, l.plist[i], l.plistMark[i], selection, 0, 1);
  }
  if (SameText(app.screen.screenMode, "POSITS") || app.screen.twoPages)
    RewritePositionsLine(app, i, " Pos");
  if (app.settings.streetMap) {
    StreetsOutput(app);
    MarkDeviceServiced(app);
  }
}

}  // namespace toka
