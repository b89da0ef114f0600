// Position of a Maidenhead grid square report ("[FM19" or "[FM19JK]"),
// spread inside the square by the sender's call sign.
#pragma once

#include <string>
#include <string_view>

namespace toka {

struct GridSquareResult {
  bool valid = false;
  // "/" latitude "/" longitude with ambiguity blanks; empty when not valid.
  std::string position;
  // '?' six-character square, 'q' four-character square, 'c' no position.
  char marker = 'c';
  // The report text after the square ("]" included for six characters).
  std::string text;
  int plotScale = 128;
  // The four characters to announce in Morse when that is on.
  std::string morse;
};

// text: the report from the character after "[" on; callField: the sender.
GridSquareResult GridSquarePosition(std::string_view text, std::string_view callField);

}  // namespace toka
