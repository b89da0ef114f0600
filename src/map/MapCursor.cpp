// The map cursor: its exclusive-or mark, the moves, and the position
// read-out in the top-left corner.
#include <cmath>
#include <optional>

#include "core/NationalGrid.h"
#include "core/Position.h"
#include "map/MapGeometry.h"
#include "map/MapPixels.h"
#include "map/MapView.h"
#include "map/stations/StationDisplay.h"

namespace toka {

namespace {

constexpr double kReadoutGap = 0.15;  // seconds between keys for a read-out

// The cursor image: a yellow circle of radius 4 centred at (4, 3) in a
// 9 x 7 cell, as the default-aspect circle of the 350-line screen gives.
const PixelBlock& CursorSprite(App& app) {
  PixelBlock& b = app.screen.cursorSprite;
  if (b.width > 0) return b;
  b.width = 9;
  b.height = 7;
  b.pixels.assign(9 * 7, 0);
  const double ry = 4 * (4.0 / 3.0 * 350 / 640);
  for (int i = 0; i < 64; ++i) {
    double a = i * 6.283185307179586 / 64;
    int x = static_cast<int>(std::lround(4 + 4 * std::cos(a)));
    int y = static_cast<int>(std::lround(3 - ry * std::sin(a)));
    if (x >= 0 && x < 9 && y >= 0 && y < 7) b.pixels[y * 9 + x] = 14;
  }
  return b;
}

bool MarkFits(const App& app, Single x, Single y) {
  return x > 4 && x < 635 && y > 3 && y < 343 * VerticalFactor(app);
}

void Mark(App& app, Single x, Single y) {
  app.plat.display().putXor(Pixel(x) - 4, Pixel(y) - 3, CursorSprite(app));
}

void NationalGridBox(App& app, Single lat, Single lon) {
  std::optional<std::string> ref = NationalGridReference(lat, lon);
  PrintAt(app, 4, 1, ref ? " NGR " + *ref : Space(15));
  app.plat.display().box(0, RowTop(app, 4), 123, RowTop(app, 5), ref ? 11 : 12, false);
}

void Readout(App& app, const std::string& latText, const std::string& lonText) {
  PrintAt(app, 1, 1, " Rng" + Right("  " + Str(app.settings.mapRange), 4) + " Miles  ");
  PrintAt(app, 2, 1, " Lat  " + Left(latText, 2) + " " + Right(latText, 6));
  PrintAt(app, 3, 1, " Lon " + Left(lonText, 3) + " " + Right(lonText, 6));
  app.plat.display().box(0, 0, 123, RowTop(app, 4), 12, false);
  NationalGridBox(app, app.map.view.cursorLat, app.map.view.cursorLon);
}

}  // namespace

std::string PlotCur(App& app) {
  // The mark and the read-out belong to the map page, also while a text
  // screen is shown, so that the exclusive-or finds its old mark there.
  MapPageScope mapPage(app);
  MapView& v = app.map.view;
  if (MarkFits(app, v.cursorX, v.cursorY)) Mark(app, v.cursorX, v.cursorY);
  ScreenPoint p = MapPoint(app, v.cursorLat, v.cursorLon);
  v.cursorX = p.x;
  v.cursorY = p.y;
  if (MarkFits(app, p.x, p.y)) Mark(app, p.x, p.y);

  const std::string latText = LatitudeText(v.cursorLat);
  const std::string lonText = LongitudeText(v.cursorLon);
  if (std::fabs(app.plat.clock().timer() - app.loop.lastKeyTime) > kReadoutGap) {
    Readout(app, latText, lonText);
    v.readoutPending = false;
  } else {
    v.readoutPending = true;
  }
  return latText + "/" + lonText;
}

void MoveCursor(App& app, int dx, int dy) {
  MapView& v = app.map.view;
  const Single step = S(app.screen.cursorStepScale);
  v.cursorLat -= dy / step;
  v.cursorLon -= dx / step;
  PlotCur(app);
}

void CursorToCentre(App& app) {
  app.map.view.cursorLat = app.settings.mapLat;
  app.map.view.cursorLon = app.settings.mapLon;
  PlotCur(app);
}

}  // namespace toka
