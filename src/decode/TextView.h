// Views into fixed-width text with the same 1-based, safe-past-the-end
// rules as core/Text.h, for the per-line hot path (no copies).
#pragma once

#include <string_view>

namespace toka {

// Characters start..start+len-1 of s; whatever of that range exists.
inline std::string_view MidView(std::string_view s, int start, int len) {
  if (start < 1) start = 1;
  if (len <= 0 || start > static_cast<int>(s.size())) return {};
  return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(len));
}
inline std::string_view MidView(std::string_view s, int start) {
  if (start < 1) start = 1;
  if (start > static_cast<int>(s.size())) return {};
  return s.substr(static_cast<size_t>(start - 1));
}
inline std::string_view RightView(std::string_view s, int n) {
  if (n <= 0) return {};
  if (n >= static_cast<int>(s.size())) return s;
  return s.substr(s.size() - static_cast<size_t>(n));
}
inline std::string_view RTrimView(std::string_view s) {
  const size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
}
inline bool StartsWith(std::string_view s, std::string_view p) {
  return s.substr(0, p.size()) == p;
}
inline bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

}  // namespace toka
