// State of the station drawing: the SHOW JUST display, the browse index and
// the drawing state shared by all stations between calls.
#pragma once

#include <string>

#include "core/Text.h"
#include "map/stations/StationLinks.h"

namespace toka {

struct StationsState {
  // SHOW JUST: the show-all flag and the selection ("", "DoL", "DoM",
  // "DoW" or one symbol code). The J menu, "#", "*" and Space change them.
  bool showAll = true;
  std::string selection;

  int browse = 0;  // P-List index stepped by + and -

  // Where the last station was drawn and the far end of its course vector
  // (the station position when it had none); a replay erases that vector.
  Single lastX = 0;
  Single lastY = 0;
  Single lastVectorX = 0;
  Single lastVectorY = 0;

  // Values owned elsewhere that the drawing reads (see StationLinks.h).
  StationLinkStandIns links;
};

}  // namespace toka
