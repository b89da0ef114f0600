// Drawing state shared by all stations between calls of the station drawing.
#pragma once

#include "core/Text.h"

namespace toka {

struct StationsState {
  // Where the last station was drawn and the far end of its course vector
  // (the station position when it had none); a replay erases that vector
  // before it draws the next point.
  Single lastX = 0;
  Single lastY = 0;
  Single lastVectorX = 0;
  Single lastVectorY = 0;
  // The circle around the station the hooked-station display shows, erased
  // before the next one is drawn.
  Single hookCircleX = 0;
  Single hookCircleY = 0;
  bool hookCircleShown = false;
};

}  // namespace toka
