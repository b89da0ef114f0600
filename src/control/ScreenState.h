// Screen geometry and what the screen shows, fixed by the display probe at
// start-up and by the text-row toggle.
#pragma once

#include <array>
#include <string>

#include "platform/Platform.h"

namespace toka {

struct ScreenState {
  std::string displayType = "EGA";  // `DisplayType`: "EGA" or "CGA"
  int textRows = 25;                // `TextRows`
  int maxTextRows = 25;             // `MaxTextRows`
  double yCentre = 175;             // half the graphics height
  double verticalScale = 1;         // 350-line design grid -> real screen
  double rowHeight = 14;            // pixel height of one text row
  bool twoPages = false;            // `TwoPages`
  int shownPage = 0;                // `ShownPage`
  std::string screenMode = "OTHR";  // "MAP", "POSITS", "VIEW", "BLTNS", ...
  std::string mapListName = "MAPLIST.TOK";
  double borderThreshold = 256;
  double cursorStepScale = 1;
  int morseSpeed = 15;
  std::string version = "6.7";
  // `MapCentreUnset`: the configuration gave no map centre (both zero).
  bool mapCentreUnset = true;
  // The map page must be repainted in full (after the text-row toggle).
  bool mapRedrawNeeded = false;
  // The top-row refresh left the special-mode word (row 4) or the
  // AUTO-TRACK notice (row 1) on the map.
  bool modeWordShown = false;
  bool trackNoticeShown = false;

  // Projection constants computed after the display probe.
  double projA = 175;
  double projB = 0;
  double projC = 0;
  double projD = 0;

  // Pixel rows used by the prompt and status lines, from the top:
  // (r-7)h, (r-6)h, (r-4)h, (r-3)h, (r-2)h, (r-1)h, (r-1)h-1, r*h-1.
  std::array<int, 8> layoutRows{};
  int textColumns = 80;

  // The map cursor image, captured at start-up (`CursorSprite`).
  PixelBlock cursorSprite;
};

}  // namespace toka
