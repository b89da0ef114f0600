// Painting a loaded map: its polylines by line type, and its place labels.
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

bool PltLines(App& app, int slotIndex) {
  const MapSlot& slot = app.map.slots[slotIndex];
  const MapTransform& t = app.map.transform;
  const bool threeD = app.map.view.threeD;
  Display& d = app.plat.display();
  Keyboard& keys = app.plat.keyboard();

  auto at = [&](const MapRecord& r) {
    ScreenPoint p{t.x0 + r.x * t.sx, t.y0 + r.y * t.sy};
    return threeD ? Perspective(app, p) : p;
  };

  bool pen = false;
  int colour = 0;
  std::uint16_t pattern = 0xFFFF;
  // The points of the polyline being read, drawn as one chain at its end.
  std::vector<PixelPoint> chain;
  chain.reserve(256);
  auto drawChain = [&] {
    if (pen) d.polyline(chain.data(), chain.size(), colour & 15, pattern);
    chain.clear();
  };
  const int n = slot.recordCount;
  for (int r = 1; r <= n;) {
    const MapRecord& rec = slot.records[r];
    if (rec.x != 0) {
      if (pen) {
        ScreenPoint p = at(rec);
        chain.push_back({Pixel(p.x), Pixel(p.y)});
      }
      ++r;
      continue;
    }
    drawChain();
    LineStyle style = LineStyleFor(app, rec.y);
    pen = style.shown;
    colour = style.colour;
    pattern = static_cast<std::uint16_t>(style.pattern);
    if (r + 1 <= n) {
      ScreenPoint p = at(slot.records[r + 1]);
      chain.push_back({Pixel(p.x), Pixel(p.y)});
      d.pset(chain.back().x, chain.back().y, colour & 15);
    }
    std::string key = keys.inkey();
    if (!key.empty()) {
      app.cmd.pendingKey = key;
      return false;
    }
    r += 2;
  }
  drawChain();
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
