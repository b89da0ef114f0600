// Upper case of plain ASCII text, for names and commands the backends compare
// without regard to case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace toka {

inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace toka
