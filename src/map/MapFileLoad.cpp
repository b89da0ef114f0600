// Map files into the four map slots: find a loaded map or load it.
#include <memory>

#include "control/Control.h"
#include "map/MapFields.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"

namespace toka {

namespace {

// Lines looked at after the records are full, for the labels that follow.
constexpr int kMapScanLimit = 65536;
// ReadHeader consumes all of these lines but takes values from the first three only; the records
// start right after them.
constexpr int kHeaderLines = 8;

// A name with a leading backslash or dot, or a colon as its second character, is already a path.
// USA.MAP becomes MAPS\USA.MAP, while C:USA.MAP stays as it is.
std::string MapPath(const std::string& name) {
  if (!name.empty() && (name[0] == '\\' || name[0] == '.')) return name;
  if (At(name, 2) == ':') return name;
  return "MAPS\\" + name;
}

// Slots are taken in order until nextSlot passes the last one; then the lowest useCount gives way,
// the lowest index on a tie.
int TargetSlot(MapState& m) {
  if (m.nextSlot <= kMapSlots - 1) return m.nextSlot;
  int target = 0;
  for (int i = 1; i < kMapSlots; ++i)
    if (m.slots[i].useCount < m.slots[target].useCount) target = i;
  // Level counts make the next choice depend only on what is added after this one.
  for (MapSlot& s : m.slots) s.useCount = 1;
  return target;
}

void ReadHeader(TextFile& f, MapSlot& slot) {
  Single values[3] = {0, 0, 0};
  std::string line;
  for (int i = 0; i < kHeaderLines && f.readLine(line); ++i)
    if (i < 3) values[i] = FiniteValue(FieldReader(line).Number());
  slot.originLat = values[0];
  slot.originLon = values[1];
  slot.scale = values[2];
}

void ReadLabel(MapSlot& slot, std::string_view line) {
  FieldReader r(line);
  // Labels and records count from 1, so their arrays need an element at the maximum index itself.
  MapLabel& l = slot.labels[++slot.labelCount];
  l.name = NameField(r.Next(), kMapNameWidth);
  l.lat = FiniteValue(r.Number());
  l.lon = FiniteValue(r.Number());
  l.range = FiniteValue(r.Number());
}

void ReadRecords(TextFile& f, MapSlot& slot, Single k) {
  std::string line;
  bool labels = false;
  for (int scanned = 0; scanned < kMapScanLimit && f.readLine(line); ++scanned) {
    if (Trim(line).empty()) continue;
    if (labels) {
      ReadLabel(slot, line);
      if (slot.labelCount >= kMapLabelMax) return;
      continue;
    }
    FieldReader r(line);
    std::int16_t x = GridValue(r.Number());
    double second = r.Number();
    // The line "0,-1" ends the records and starts the labels. It is tested before the full check
    // below, so that labels are still found when the records overflow.
    if (x == 0 && second == -1) {
      labels = true;
      continue;
    }
    if (slot.recordCount >= kMapRecordMax) continue;
    MapRecord& rec = slot.records[++slot.recordCount];
    rec.x = x;
    // After a zero x the third field is stored unscaled and the second is dropped: "0,5,12" gives
    // y 12. With k at 0.875, "100,200" gives y 175.
    rec.y = x == 0 ? GridValue(r.Number()) : GridValue(second * k);
  }
}

}  // namespace

int LoadMapFile(App& app, int entry) {
  MapState& m = app.map;
  if (entry < 1 || entry > m.listCount) return -1;
  const std::string& name = m.list[entry].name;
  int target = TargetSlot(m);
  const int n = app.screen.textRows;
  PrintAt(
      app, n, 1,
      "   ******   LOADING  NEW  MAP  (" + RTrim(name) + ")  INTO  ON-LINE  MEMORY   ******   ");
  BoxRows(app, n, n, 12);

  std::unique_ptr<TextFile> f = app.plat.files().open(MapPath(name), FileMode::Read);
  // The slot is untouched up to here, so a failed open keeps the map it held.
  if (!f) return -1;
  m.mapLoaded = true;
  MapSlot& slot = m.slots[target];
  slot.recordCount = 0;
  slot.labelCount = 0;
  ReadHeader(*f, slot);
  // The vertical factor goes into the stored y values, so a slot fits only the factor it was
  // loaded under.
  ReadRecords(*f, slot, VerticalFactor(app));
  f->close();
  slot.name = name;
  m.nextSlot = target + 1;
  return target;
}

void FindOrLoadMap(App& app) {
  MapState& m = app.map;
  const std::string& name = m.list[m.current].name;
  // An empty name would match a slot that has no name yet, so it skips the search.
  if (!name.empty()) {
    for (int i = 0; i < kMapSlots; ++i) {
      if (m.slots[i].name == name) {
        m.currentSlot = i;
        return;
      }
    }
  }
  int slot = LoadMapFile(app, m.current);
  if (slot < 0) {
    Pause(app, 1);
    slot = 0;
  }
  m.currentSlot = slot;
}

}  // namespace toka
