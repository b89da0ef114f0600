// Upper case of plain ASCII text, for names and commands the backends compare
// without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace toka {

// a-z become A-Z; every other byte stays (whatever the C library's locale).
inline char AsciiUpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpperChar(c);
  return out;
}

}  // namespace toka
