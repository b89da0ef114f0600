// Screen geometry and what the screen shows, fixed by the display probe at
// start-up and by the text-row toggle.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace toka {

struct ScreenState {
  std::string displayType = "EGA";  // "EGA" or "CGA"
  int textRows = 25;                 // `TextRows`
  int maxTextRows = 25;              // `MaxTextRows`
  double yCentre = 175;              // half the graphics height
  double verticalScale = 1;          // 350-line design grid -> real screen
  double rowHeight = 14;             // pixel height of one text row
  bool twoPages = false;             // `TwoPages`
  int shownPage = 0;                 // `ShownPage`
  std::string screenMode = "OTHR";   // "MAP", "POSITS", "VIEW", "BLTNS", ...
  std::string mapListName = "MAPLIST.TOK";
  double borderThreshold = 256;
  double cursorStepScale = 1;
  int morseSpeed = 15;
  std::string version = "6.7";

  // Projection constants computed after the display probe.
  double projA = 175;
  double projB = 0;
  double projC = 0;
  double projD = 0;

  // Pixel rows used by the prompt and status lines (screen layout).
  int layoutRows[8] = {};

  // The map cursor image, captured at start-up.
  PixelBlock cursorSprite;
};

}  // namespace toka
