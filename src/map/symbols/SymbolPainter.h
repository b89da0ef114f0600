// The symbol painter: the picture of one symbol code at a pixel position.
#pragma once

#include "platform/Platform.h"

namespace toka {

// What the painter reads besides its arguments. Pictures are kept per code
// and mode (KeptSymbols.cpp): a picture that comes to depend on the range,
// the tint or its position must be listed there as not kept.
struct SymbolContext {
  double verticalFactor = 1;  // k: 1 on 350 lines, 0.5714286 on 200
  double range = 64;          // view range in miles (scaled shapes, IOTA, Milepost)
  bool tint = false;          // light map background: scaled shapes in red
};

// Draws the picture of code centred on (x, y) in colour and returns the
// colour in force afterwards. headingOrY2 is the heading in degrees
// clockwise from north (turns the two aircraft); for area objects ("l")
// headingOrY2 and x2 are the second corner and colour holds shape + 10 x
// colour, and the returned value is the colour alone.
int PaintSymbol(Display& display, const SymbolContext& ctx, char code, double headingOrY2,
                double x2, double x, double y, int colour);

// The farthest, on either axis, that a picture reaches from its centre
// pixel, for every code but the area objects ("l") and the shapes that
// scale with the range ("c", "q", "?"). The largest pictures (the
// concentric circles, the tornado) stay within about 45 pixels.
constexpr int kSymbolReach = 64;
// True when code centred on (x, y) lies wholly off the display, by more
// than kSymbolReach: PaintSymbol draws nothing there.
bool SymbolOffScreen(const Display& display, char code, double x, double y);
// PaintSymbol without its shortcuts (off the screen, kept pictures).
int PaintSymbolAnywhere(Display& display, const SymbolContext& ctx, char code, double headingOrY2,
                        double x2, double x, double y, int colour);

// True when PaintSymbol of code centred on (x, y) draws the pixel (px, py)
// before anything else, whatever lay there: the centre dot of a picture.
bool SymbolCentreDotCovers(char code, int px, int py, double x, double y);

// The picture of a code on its own, where no station record gives an area
// object its size and shape (the filter banner, map labels, the symbol
// chart): an area object ("l") shows as a small box outline in the colour
// instead of a shape reaching to the screen corner.
void PaintSymbolMark(Display& display, const SymbolContext& ctx, char code, double x, double y,
                     int colour);

}  // namespace toka
