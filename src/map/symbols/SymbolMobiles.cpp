// Vehicles, aircraft, balloons and boats.
#include <cmath>

#include "map/symbols/SymbolCanvas.h"

namespace toka {
namespace {

constexpr int kBlack = 0;

// The turn of the aircraft pictures: the heading is clockwise from north,
// the drawing turn counter-clockwise; anything outside one turn is upright.
// Setting the pen's turn is what a "TA" prefix of that whole number does.
double AircraftTurn(double heading) {
  // The negated heading is rounded down, so a part of a degree moves to the next whole one
  // clockwise: 90.5 gives -91, and 90 gives -90.
  double a = std::floor(-heading);
  // Written as a negated range test so that a NaN, which fails both comparisons, also ends upright
  // instead of reaching the cast.
  if (!(a <= 0 && a >= -360)) a = 0;
  return static_cast<int>(a);
}

void PaintRoadVehicle(SymbolCanvas& s, char code) {
  s.Circle(-4, 3, 1);
  s.Circle(4, 3, 1);
  if (code == 'b') {
    s.Draw("u6l2r2d2l9h1r2fg3r5e3"_draw);
  } else {
    s.FilledBox(-7, 0, 7, 2);
  }
  switch (code) {
    case '>':
      s.Draw("m-12,-3e2r3d3u3r3f3"_draw);
      break;
    case 'P':
      s.Draw("m-12,-3e2r3d3u3r3f3"_draw);
      // This string has no pen placement of its own and runs on from the end of the one before it,
      // so the two must stay in this order.
      s.Draw("c9l12dr12dl12"_draw);
      break;
    case 'v':
    case 'a':
      s.Draw("m-14,-2u3rd3u3r4d3u3r4d3u3r2f3"_draw);
      if (code == 'a') s.Draw("c12bll11dr11"_draw);
      break;
    case '=':
      s.Draw("m-14,-3u3l2r6d3r6u3r2d3"_draw);
      break;
    case 'j':
      s.Draw("m-14,-3u3r5f3"_draw);
      break;
    case 'k':
    case 'f':
      s.Draw("ru4r2f2d2l4u2"_draw);
      s.Circle(10, 3, 1);
      if (code == 'f') s.Draw("c12bm-4,-4l13dr13dl13"_draw);
      break;
    default:
      break;
  }
}

// Only the two codes that set pen.angle turn with the heading; the third shape is drawn upright
// whatever the heading is.
void PaintAircraft(SymbolCanvas& s, char code, double heading) {
  if (code == '\'') {
    s.pen.angle = AircraftTurn(heading);
    s.Draw("bgd5l2dr6ul2u5r6uh2l4u3hgd3l4g2dr6"_draw);
  } else if (code == '^') {
    s.pen.angle = AircraftTurn(heading);
    s.Draw("bg2d5g2m+4,-2m+4,2h2u5f4u3h5u2h1g1d2g5d3e4"_draw);
  } else {
    s.Draw("bdl2u4r4d4l2"_draw);
  }
  // The centre dot already has the picture's colour, and a fill cannot start on its own border
  // colour, so it starts one pixel higher.
  s.Fill(0, -1);
  // Takes the turn off again, so that a later string on this canvas is drawn upright.
  s.Draw("TA0"_draw);
}

void PaintBusOrRv(SymbolCanvas& s, char code) {
  s.Circle(-8, 3, 1);
  s.Circle(8, 3, 1);
  s.FilledBox(-11, -1, 11, 2);
  s.Draw("l22u6r4d3u3r4d3u3r4d3u3r4d3u3r3f3"_draw);
  if (code == 'R') {
    s.FilledBox(-3, -4, 7, -1);
    // Black cuts a slot through rows -3 to 1, out of both the box above and the body, so it must
    // follow both.
    s.FilledBox(1, -3, 2, 1, kBlack);
  }
}

}  // namespace

bool PaintMobile(SymbolCanvas& s, char code, double heading) {
  switch (code) {
    case '=':
    case '>':
    case 'b':
    case 'v':
    case 'f':
    case 'j':
    case 'a':
    case 'k':
    case 'P':
      PaintRoadVehicle(s, code);
      return true;
    case '\'':
    case '^':
    case 'Z':
      PaintAircraft(s, code, heading);
      return true;
    case 'U':
    case 'R':
      PaintBusOrRv(s, code);
      return true;
    case 'O':  // balloon
      s.Circle(0, -8, 8);
      s.FilledBox(-3, 0, 3, 3);
      s.Fill(0, -10);
      // Must follow the fill, which stops only at the picture's colour and would paint over black.
      s.Circle(0, -8, 7, kBlack, 2);
      return true;
    case 'X':  // helicopter
      s.Circle(5, -3, 5);
      s.FilledBox(0, 0, 10, 1);
      s.Draw("l10u2m-9,-2l2ng2ne2nh2nf2r2m+9,-2u4l10r22"_draw);
      return true;
    case 'Y':
    case 's':
      s.Draw("l6d2r13e2l8"_draw);
      // The hull outline covers rows 0 to 2, so row 1 is its only inside row.
      s.Fill(0, 1);
      s.Draw(code == 'Y' ? "r3u11m-8,8r13m-4,-4"_draw : "l4u4r8f3h6"_draw);
      return true;
    default:
      return false;
  }
}

}  // namespace toka
