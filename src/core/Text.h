// Text and number rules shared by every subsystem: fixed-width records with
// 1-based columns, safe substrings, reading numbers from text and writing
// them in the program's one number form.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace toka {

// Positions, times and periods are single precision.
using Single = float;

// --- substrings (1-based, safe past the end) ---------------------------------
// Characters start..start+len-1 of s; whatever of that range exists.
std::string Mid(std::string_view s, int start, int len);
// Characters from start to the end of s.
std::string Mid(std::string_view s, int start);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// The character at column col, or ' ' when the text is shorter.
inline char At(std::string_view s, int col) {
  if (col < 1 || col > static_cast<int>(s.size())) return ' ';
  return s[static_cast<size_t>(col - 1)];
}
// Overwrites columns start.. of s with value, never growing s.
inline void SetMid(std::string& s, int start, std::string_view value) {
  if (start < 1 || static_cast<size_t>(start) > s.size()) return;
  char* to = s.data() + (start - 1);
  const size_t n = std::min(value.size(), s.size() - static_cast<size_t>(start - 1));
  if (n == 0) return;
  const auto a = reinterpret_cast<std::uintptr_t>(to);
  const auto b = reinterpret_cast<std::uintptr_t>(value.data());
  if (b + n <= a || a + n <= b) {
    std::memcpy(to, value.data(), n);
  } else {
    for (size_t i = 0; i < n; ++i) to[i] = value[i];  // a part of s itself, left to right
  }
}
// InStr for a find text of other than one character.
int InStrText(std::string_view s, std::string_view find, int start);
// 1-based position of find in s at or after start; 0 when absent.
inline int InStr(std::string_view s, std::string_view find, int start = 1) {
  if (find.size() != 1) return InStrText(s, find, start);
  const size_t from = start < 1 ? 0 : static_cast<size_t>(start - 1);
  if (from >= s.size()) return 0;
  const void* at = std::memchr(s.data() + from, find[0], s.size() - from);
  return at ? static_cast<int>(static_cast<const char*>(at) - s.data()) + 1 : 0;
}

// s == text compared as views: a std::string compared with a literal calls
// the library's memcmp, a view compares a short literal in place.
inline bool SameText(std::string_view s, std::string_view text) {
  return s == text;
}

// --- fixed width -------------------------------------------------------------
// Pads with blanks on the right or cuts to exactly width characters.
std::string Fit(std::string_view s, int width);
// A call field: the call padded or cut to 10 characters.
std::string CallField(std::string_view call);

std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
std::string Trim(std::string_view s);
// Letters a-z upper-cased (the C locale's toupper, which the program uses).
inline char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string UCase(std::string_view s);
// UCase(s) == upper, without building the upper-cased copy.
bool UpperEquals(std::string_view s, std::string_view upper);
std::string Space(int n);
std::string Repeat(int n, char c);

// --- views: the same rules without a copy, for the per-line hot path -------
inline std::string_view MidView(std::string_view s, int start, int len) {
  if (start < 1) start = 1;
  if (len <= 0 || start > static_cast<int>(s.size())) return {};
  return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(len));
}
// Columns start.. of s (empty past the end).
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
// RTrim without a copy: s without its trailing blanks. Records are mostly
// blank at the end, so the blanks are skipped sixteen at a time, and the
// last word holding a non-blank gives the count of its blanks at once.
inline std::string_view RTrimView(std::string_view s) {
  size_t n = s.size();
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  const char* const p = s.data();
  auto word = [p](std::size_t at) {
    std::uint64_t w;
    std::memcpy(&w, p + at, 8);
    return w ^ kBlanks;
  };
  while (n >= 16 && (word(n - 16) | word(n - 8)) == 0) n -= 16;
  while (n >= 8) {
    const std::uint64_t x = word(n - 8);
    if (x != 0) {
      // The bytes of x that are zero are blanks; the trailing ones are the
      // last in memory.
      if constexpr (std::endian::native == std::endian::little)
        return s.substr(0, n - static_cast<std::size_t>(std::countl_zero(x) / 8));
      else if constexpr (std::endian::native == std::endian::big)
        return s.substr(0, n - static_cast<std::size_t>(std::countr_zero(x) / 8));
      break;
    }
    n -= 8;
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// --- numbers -----------------------------------------------------------------
// The library reading every faster form of Val must agree with, bit for bit
// (kept for the tests).
double ValByLibrary(std::string_view s);
// Reads the number at the start of the text: blanks are ignored, a sign,
// digits, a point and an exponent are taken; anything else ends it. Text
// that is not a number counts as 0.
double Val(std::string_view s);
// Val of a field of `whole` digits, a point and two digits (the form of
// the position fields, "3853.17"), as the whole number of hundredths: Val
// gives exactly hundredths / 100.0. False for any other text.
inline bool ReadHundredths(std::string_view s, std::size_t whole, std::uint32_t& hundredths) {
  if (whole > 6 || s.size() != whole + 3 || s[whole] != '.') return false;
  std::uint32_t v = 0;
  bool digits = true;
  auto take = [&](char c) {
    const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
    digits &= d <= 9;
    v = v * 10 + d;
  };
  for (std::size_t i = 0; i < whole; ++i) take(s[i]);
  take(s[whole + 1]);
  take(s[whole + 2]);
  hundredths = v;
  return digits;
}
// The number text form: a blank or "-" in front, the shortest decimal form
// of the single-precision value (up to 7 significant digits) and one blank
// behind: 750 -> " 750 ", -5 -> "-5 ", 0.5 -> " .5 ".
std::string NumText(double x);
// As NumText without the blank behind: 750 -> " 750".
std::string Str(double x);
// Whole number written with at least digits characters, leading zeros.
std::string ZeroPad(long long n, int digits);

// INT: largest whole number not above x.
double Int(double x);
// FIX: fraction cut off.
double Fix(double x);
// Nearest whole number, halves to the even neighbour.
long long RoundEven(double x);
// Single-precision rounding of an intermediate result.
inline Single S(double x) {
  return static_cast<Single>(x);
}

}  // namespace toka
