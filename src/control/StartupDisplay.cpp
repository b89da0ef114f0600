// The display probe, the screen geometry that follows from it, the text-row
// toggle and the cursor sprite.
#include "control/App.h"
#include "control/Control.h"

namespace toka {

namespace {

constexpr double kCgaScale = 0.5714286;  // 200 / 350
constexpr int kPaletteAttribute = 6;
constexpr int kCursorColour = 14;

double RowHeightFor(const ScreenState& s, int rows) {
  return (rows == 25 ? 14 : 8) * s.verticalScale;
}

}  // namespace

void BoxTextRows(App& app, int first, int last, int colour) {
  double h = app.screen.rowHeight;
  int top = static_cast<int>((first - 1) * h);
  int bottom = static_cast<int>(last * h) - 1;
  app.plat.display().box(0, top, app.plat.display().width() - 1, bottom, colour, false);
}

void ProbeDisplay(App& app) {
  Display& d = app.plat.display();
  ScreenState& s = app.screen;
  if (!d.setMode(VideoMode::Ega640x350)) s.displayType = "CGA";
  d.setPalette(kPaletteAttribute, kPaletteAttribute);
  if (s.displayType == "CGA") {
    s.yCentre = 100;
    s.verticalScale = kCgaScale;
    s.rowHeight = 8;
    if (!d.setMode(VideoMode::Cga640x200)) d.setMode(VideoMode::Mono640x200);
    return;
  }
  s.maxTextRows = 43;
  if (!d.setTextRows(43)) s.maxTextRows = 25;
  d.setTextRows(25);
  s.twoPages = d.setPages(1, 1);
  d.setPages(0, 0);
  s.shownPage = 0;
}

void ComputeProjection(App& app) {
  ScreenState& s = app.screen;
  double v = s.verticalScale;
  s.projA = 175;
  s.projB = 700 * v * 350 * v / 4;
  s.projC = 700 * v;
  s.projD = 320 / s.yCentre;
}

void CaptureCursorSprite(App& app) {
  Display& d = app.plat.display();
  d.circle(4, 3, 4, kCursorColour);
  app.screen.cursorSprite = d.get(0, 0, 8, 6);
  // The sprite was drawn only to be captured.
  d.box(0, 0, 8, 6, 0, true);
}

void ComputeScreenLayout(App& app) {
  ScreenState& s = app.screen;
  double r = s.textRows;
  double h = s.rowHeight;
  const double rows[8] = {(r - 7) * h, (r - 6) * h, (r - 4) * h,     (r - 3) * h,
                          (r - 2) * h, (r - 1) * h, (r - 1) * h - 1, r * h - 1};
  for (int i = 0; i < 8; ++i) s.layoutRows[i] = static_cast<int>(rows[i]);
  s.textColumns = 80;
  // The new layout cleared a list screen: its hook cursor and paging keys
  // must not go on acting on rows that are no longer shown.
  if (s.screenMode != "MAP") s.screenMode = "OTHR";
  Display& d = app.plat.display();
  d.locate(15, 10);
  d.print(s.textRows == 43 ? "HIGH RESOLUTION 43 LINE MODE.  Hit any TOKA command to continue..."
                           : "LOW res 25 line mode.  Hit any TOKA command to continue...",
          false);
}

void ToggleTextRows(App& app) {
  ScreenState& s = app.screen;
  Display& d = app.plat.display();
  s.textRows = s.textRows == s.maxTextRows ? 25 : s.maxTextRows;
  // A display that refuses the taller layout stays at 25 rows.
  if (!d.setTextRows(s.textRows)) {
    s.textRows = 25;
    d.setTextRows(25);
  }
  s.rowHeight = RowHeightFor(s, s.textRows);
  if (s.maxTextRows == 43) {
    ComputeScreenLayout(app);
    s.mapRedrawNeeded = true;
  }
}

}  // namespace toka
