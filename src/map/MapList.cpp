// The map list: reading it, its default view, and choosing the map that
// covers a view.
#include <cmath>
#include <memory>

#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "map/MapFields.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"

namespace toka {

namespace {

// Reads the map list and picks the entry that suits a view. LoadMapList takes the default view
// from the header lines, skips to the begin line, and fills app.map.list from index 1. It then
// settles the centre and range in the settings and ends in ShowMap, which calls SelectMap to
// search that list. The list must therefore be read before a selection can find more than its
// fallback, entry 1.
constexpr std::string_view kBeginLine = "* BEGIN *";
constexpr std::string_view kSsidTag = "!TOKA1<";
constexpr int kManyMapsWarning = 168;

// A header line: its number, and its free text through out.
Single HeaderNumber(TextFile& f, std::string* freeText = nullptr) {
  std::string line;
  // At end of file freeText keeps what it held, so a caller that reuses one string still sees the
  // earlier line's text.
  if (!f.readLine(line)) return 0;
  FieldReader r(line);
  Single v = FiniteValue(r.Number());
  if (freeText) *freeText = std::string(r.Rest());
  return v;
}

void ReadEntries(App& app, TextFile& f) {
  MapState& m = app.map;
  m.listCount = 0;
  std::string line;
  // The count is tested first, so a full list stops before another line is read and the index
  // stays within 1..170.
  while (m.listCount < kMapListMax && f.readLine(line)) {
    FieldReader r(line);
    std::string name = NameField(r.Next(), kMapNameWidth);
    if (name.empty() || name[0] == '*') continue;
    MapListEntry& e = m.list[++m.listCount];
    e.name = name;
    e.lat = FiniteValue(r.Number());
    e.lon = FiniteValue(r.Number());
    e.range = FiniteValue(r.Number());
  }
}

bool MapCentreConfigured(const App& app) {
  // A centre of 0.4 and -0.5 rounds to 0 and 0 and so counts as not configured.
  return RoundEven(app.settings.mapLat) != 0 || RoundEven(app.settings.mapLon) != 0;
}

void WarnTooMany(App& app) {
  const int n = app.screen.textRows;
  PrintAt(app, static_cast<int>(RoundEven(0.48 * n)), 25, "Too many MAPS in MAPLIST.map file");
  PrintAt(app, static_cast<int>(RoundEven(0.56 * n)), 16,
          "Remove mapnames for maps you dont need from the file.");
  Pause(app, 4);
}

// The largest power of two not above r, within the map's range limits.
Single PowerOfTwoRange(Single r) {
  // Written as a negation so that a NaN also ends at the lower limit and never reaches log2.
  if (!(r >= 0.125f)) return 0.125f;
  if (r >= 8192) return 8192;
  // For 100, log2 is about 6.64, the floor is 6 and the result 64.
  return std::exp2(std::floor(std::log2(r)));
}

}  // namespace

void LoadMapList(App& app, const std::string& fileName, bool useDefaultView) {
  std::unique_ptr<TextFile> f = app.plat.files().open(fileName, FileMode::Read);
  if (!f) {
    app.err.lastError = kErrFileNotFound;
    if (MapCentreConfigured(app)) {
      PrintAt(app, 1, 52, "FILE NOT FOUND");
      app.screen.mapListName = "MAPLIST.TOK";
    } else {
      PrintAt(app, 1, 1, "Can't run without " + fileName + " file!");
      RequestQuit(app);
    }
    return;
  }

  std::string text;
  ViewSlot def;
  def.lat = HeaderNumber(*f, &text);
  app.map.defaultList = InStr(text, "DEFAULT", 15) > 0;
  def.lon = HeaderNumber(*f);
  def.range = HeaderNumber(*f);
  HeaderNumber(*f, &text);
  if (text.size() == 24 && Left(text, 7) == kSsidTag) app.dec.ssidSymbols = Mid(text, 8, 17);
  std::string line;
  // If the begin line is missing, this runs to the end of the file and ReadEntries then leaves the
  // count at 0.
  while (f->readLine(line) && line != kBeginLine) {
  }
  ReadEntries(app, *f);
  f->close();
  app.settings.views[1] = def;

  if (app.map.listCount >= kManyMapsWarning) WarnTooMany(app);
  Settings& s = app.settings;
  if (!MapCentreConfigured(app) || useDefaultView) {
    s.mapLat = app.map.view.cursorLat = def.lat;
    s.mapLon = app.map.view.cursorLon = def.lon;
    s.mapRange = def.range;
  }
  // This also rounds down a configured range that the default view did not replace.
  s.mapRange = PowerOfTwoRange(s.mapRange);
  ShowMap(app);
}

void SelectMap(App& app, Single lat, Single lon, Single range, Single cosLat) {
  MapState& m = app.map;
  if (m.view.lock != -1) return;
  m.current = 1;
  for (int i = 1; i <= m.listCount; ++i) {
    const MapListEntry& e = m.list[i];
    // Offsets are in minutes of arc: a view 1 degree north of an entry with range 64 needs an
    // entry range above 60 + 64 = 124.
    if (std::fabs(lon - e.lon) * 60 * cosLat + range < e.range &&
        std::fabs(lat - e.lat) * 60 + range < e.range) {
      // The last covering entry wins: if 2 and 5 both cover the view, 5 becomes current and 2
      // alternate.
      m.alternate = m.current;
      m.current = i;
    }
  }
}

}  // namespace toka
