// List screens state: which part of each list is showing, the hook cursor,
// the bulletin bookkeeping and the result of the last Find.
#pragma once

namespace toka {

struct ScreensState {
  // First and last entries shown. The LATEST, HEARD LOG and DIGIPEATERS
  // screens share one pair (LATEST indices).
  int firstL = 0;
  int lastL = 0;
  int firstP = 0;  // POSITIONS (P-List indices)
  int lastP = 0;
  int firstAll = 0;
  int firstDx = 0;  // DX mail; its count is app.lists.dxMailCount

  int hookedL = -1;  // LATEST index picked on an L screen
  int foundP = -1;   // P-List entry of the station picked there, -1 none

  // Hook cursor: a small circle in the left margin of the hookable screens.
  double hookX = 131;
  double hookY = 0;
  bool hookShown = false;

  // Set by Find before it shows a list screen: result 1 LATEST, 2 HEARD LOG,
  // 3 DIGIPEATERS, 4 POSITIONS (others are map results), and the text row
  // of the match. The screen runs the hooked command on it and clears it.
  int findResult = 0;
  int hookRow = 4;

  // Direction of the last Up (-1) or Down (+1) on a list, 0 before any:
  // Right and Left repeat it.
  int lastListStep = 0;

  int bulletinSeparators = 0;  // blank rows written by the last bulletin screen
  bool newBulletin = false;    // set when a bulletin arrives

  // Help and Morse.
  int helpPosition = 0;  // first slot of the on-screen help shown, 0 off
  bool morseOn = false;  // announcements in Morse
};

}  // namespace toka
