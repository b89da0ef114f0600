// Painting a loaded map: its polylines by line type, and its place labels.
#include <algorithm>
#include <cmath>
#include <vector>

#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapPixels.h"
#include "map/MapView.h"
#include "map/TextAtPoint.h"

namespace toka {

namespace {

constexpr unsigned kDashed = 0x00FF;
constexpr int kDashedColour = 8;

bool TypeShown(const MapFeatures& f, int type) {
  switch (type) {
    case 3:
      return f.water;
    case 4:
    case 7:
    case 12:
      return f.roads;
    case 6:
      return f.borders;
    default:
      return true;
  }
}

}  // namespace

LineStyle LineStyleFor(const App& app, int type) {
  const MapState& m = app.map;
  LineStyle style;
  style.colour = type > 8 && (m.features.dim || m.bordersMode) ? type - 8 : type;
  style.pattern = style.colour == kDashedColour ? kDashed : 0xFFFF;
  style.shown = TypeShown(m.features, type);
  return style;
}

namespace {

// A flat view's points stay well inside the range Pixel limits to when the
// largest record offset does: Pixel's checks can then be left out.
bool FlatPointsInRange(const MapTransform& t) {
  constexpr double kRecordReach = 32768;  // records hold 16-bit offsets
  const double reach = kRecordReach * std::max(std::fabs(t.sx), std::fabs(t.sy)) +
                       std::max(std::fabs(t.x0), std::fabs(t.y0));
  return reach < (1 << 19);
}

}  // namespace

bool PltLines(App& app, int slotIndex) {
  const MapSlot& slot = app.map.slots[slotIndex];
  const MapTransform& t = app.map.transform;
  const bool threeD = app.map.view.threeD;
  const bool unchecked = !threeD && FlatPointsInRange(t);
  Display& d = app.plat.display();
  Keyboard& keys = app.plat.keyboard();

  auto at = [&](const MapRecord& r) {
    ScreenPoint p{t.x0 + r.x * t.sx, t.y0 + r.y * t.sy};
    if (threeD) p = Perspective(app, p);
    return PixelPoint{Pixel(p.x), Pixel(p.y)};
  };

  const int n = std::clamp(slot.recordCount, 0, kMapRecordMax);
  // The points of the polyline being read, drawn as one chain at its end.
  thread_local std::vector<PixelPoint> chain;
  if (chain.size() < static_cast<std::size_t>(n) + 1) chain.resize(static_cast<std::size_t>(n) + 1);
  PixelPoint* out = chain.data();
  const MapRecord* records = slot.records.data();
  int r = 1;
  while (r <= n && records[r].x != 0) ++r;  // points before the first header
  while (r <= n) {
    // A header record (x = 0) names the line type; its next record is where
    // the pen starts, and every record up to the next header continues it.
    const LineStyle style = LineStyleFor(app, records[r].y);
    const int colour = style.colour & 15;
    std::size_t count = 0;
    if (r + 1 <= n) {
      out[count++] = at(records[r + 1]);
      d.pset(out[0].x, out[0].y, colour);
    }
    std::string key = keys.inkey();
    if (!key.empty()) {
      app.cmd.pendingKey = key;
      return false;
    }
    r += 2;
    const int first = r;
    while (r <= n && records[r].x != 0) ++r;
    if (!style.shown) continue;
    if (unchecked) {
      for (int i = first; i < r; ++i) {
        const Single x = t.x0 + records[i].x * t.sx, y = t.y0 + records[i].y * t.sy;
        out[count++] = {static_cast<int>(RoundEvenSmall(x)), static_cast<int>(RoundEvenSmall(y))};
      }
    } else {
      for (int i = first; i < r; ++i) out[count++] = at(records[i]);
    }
    d.polyline(out, count, colour, static_cast<std::uint16_t>(style.pattern));
  }
  return true;
}

void PaintLabels(App& app, int slotIndex) {
  const MapSlot& slot = app.map.slots[slotIndex];
  const Single range = app.settings.mapRange;
  for (int i = 1; i <= slot.labelCount; ++i) {
    const MapLabel& l = slot.labels[i];
    if (l.range < range) continue;
    ScreenPoint p = MapPoint(app, l.lat, l.lon);
    TextAtPoint(app, p.x, p.y, l.name, 0);
  }
}

}  // namespace toka
