// The pen-and-turtle drawing language of the symbol pictures.
#pragma once

#include <string_view>

#include "platform/Platform.h"

namespace toka {

// Where the next drawing starts and in which colour. Plotting a point sets
// both; lines and boxes leave the pen at their far end, circles at their
// centre and fills at their start point.
struct Pen {
  double x = 0;
  double y = 0;
  int colour = 15;
  double angle = 0;  // degrees counter-clockwise applied to relative moves
  double scale = 1;  // relative moves are multiplied by this
};

// Runs a drawing string from the pen, updating it. Letters may be in either
// case; a missing number counts as 1.
//   U D L R n     move up, down, left, right, drawing
//   E F G H n     diagonal moves up-right, down-right, down-left, up-left
//   M x,y         relative move when x has a sign, else absolute
//   B / N prefix  next move blank / next move returns the pen afterwards
//   C n           pen colour
//   TA n, A n     turn following relative moves by n degrees (A: n quarters)
//   S n           scale following relative moves by n / 4
//   P f,b         flood fill in f up to border colour b at the pen
// Anything else is skipped, so garbage draws at most some lines.
void RunDrawString(Display& display, Pen& pen, std::string_view commands);

}  // namespace toka
