/*
 * Cuts, pads, trims and compares text by 1-based columns, and converts between text and numbers.
 * Column and width arguments are tested as int before they become size_t, so a negative one never
 * turns into a huge offset. Reading falls through three stages that must agree: Val takes short
 * plain fields, PlainVal takes up to 15 digits with blanks or a sign, and ValByLibrary takes
 * exponents and longer numbers. Writing rounds to single precision in Str, and Styled then lays
 * out the digits found by ShortestDigits. No state is kept between calls.
 */
#include "core/Text.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace toka {

std::string Mid(std::string_view s, int start, int len) {
  // A start below 1 moves to column 1 without shortening len: Mid("ABCD", -1, 2) gives "AB".
  if (start < 1) start = 1;
  if (len <= 0 || start > static_cast<int>(s.size())) return {};
  return std::string(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(len)));
}

std::string Mid(std::string_view s, int start) {
  if (start < 1) start = 1;
  if (start > static_cast<int>(s.size())) return {};
  return std::string(s.substr(static_cast<size_t>(start - 1)));
}

std::string Left(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view s, int n) {
  if (n <= 0) return {};
  // Without this test an n beyond the length would wrap the subtraction below, and substr would
  // throw.
  if (n >= static_cast<int>(s.size())) return std::string(s);
  return std::string(s.substr(s.size() - static_cast<size_t>(n)));
}

int InStrText(std::string_view s, std::string_view find, int start) {
  if (start < 1) start = 1;
  // One past the end is still a valid start, so an empty find text is found there: with three
  // characters, start 4 gives 4 and start 5 gives 0.
  if (start > static_cast<int>(s.size()) + 1) return 0;
  const size_t from = static_cast<size_t>(start - 1);
  size_t p = s.find(find, from);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Fit(std::string_view s, int width) {
  if (width <= 0) return {};
  std::string r(s.substr(0, std::min(s.size(), static_cast<size_t>(width))));
  r.resize(static_cast<size_t>(width), ' ');
  return r;
}

std::string CallField(std::string_view call) {
  return Fit(call, 10);
}

std::string RTrim(std::string_view s) {
  return std::string(RTrimView(s));
}

std::string LTrim(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string Trim(std::string_view s) {
  // The temporary from RTrim lives until LTrim has made its own copy, so no view is left dangling.
  // Only blanks are removed; tabs and line feeds stay.
  return LTrim(RTrim(s));
}

std::string UCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpperChar(c);
  return r;
}

// The second text must already be in upper case: a lower-case letter in it never matches, because
// only s is raised.
bool UpperEquals(std::string_view s, std::string_view upper) {
  if (s.size() != upper.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (UpperChar(s[i]) != upper[i]) return false;
  return true;
}

std::string Space(int n) {
  return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}
std::string Repeat(int n, char c) {
  return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string();
}

namespace {

bool Skipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// Val of a plain number without exponent and of at most 15 digits, the
// common case: the digits as a whole number divided by a power of ten, both
// exact, so the quotient is the correctly rounded value strtod gives.
// False when the text needs the general path.
bool PlainVal(std::string_view s, double& v) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* p = s.data();
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n && Skipped(p[i])) ++i;
  bool negative = false;
  if (i < n && (p[i] == '+' || p[i] == '-')) negative = p[i++] == '-';
  std::uint64_t mantissa = 0;
  int digits = 0, fraction = 0;
  bool point = false;
  for (; i < n; ++i) {
    // The unsigned subtraction wraps for characters below '0', so the single test d <= 9 checks
    // both ends of the range.
    const unsigned d = static_cast<unsigned char>(p[i]) - unsigned{'0'};
    if (d <= 9) {
      // Leading zeros count too. Fifteen digits stay below 2^53, so the mantissa is exact as a
      // double, and fraction cannot run past the end of kTens.
      if (++digits > 15) return false;
      mantissa = mantissa * 10 + d;
      fraction += point;
    } else if (p[i] == '.' && !point) {
      point = true;
    } else if (!Skipped(p[i])) {
      break;
    }
  }
  const char c = i < n ? p[i] : '\0';
  // The letter alone is enough to refuse; whether digits follow it is left to ValByLibrary.
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
  v = digits == 0 ? 0 : static_cast<double>(mantissa) / kTens[fraction];
  // A lone "-" must give plain 0 as the library path does, not negative zero, hence the test on
  // digits.
  if (negative && digits > 0) v = -v;
  return true;
}

double ValOther(std::string_view s) {
  double plain;
  if (PlainVal(s, plain)) return plain;
  return ValByLibrary(s);
}

}  // namespace

double Val(std::string_view s) {
  // The usual field, one to nine digits with at most one point and nothing
  // else, is read first, without a stack frame: the digits as a whole
  // number over a power of ten, both exact, so the quotient is the
  // correctly rounded value.
  static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  const std::size_t n = s.size();
  // For empty text n - 1 wraps to a huge value, so that case also goes to ValOther and yields 0.
  // Nine digits are at most 999999999, which fits in 32 bits.
  if (n - 1 >= 9) return ValOther(s);
  const char* p = s.data();
  const char* const end = p + n;
  std::uint32_t digits = 0;
  for (; p < end; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (d > 9) break;
    digits = digits * 10 + d;
  }
  if (p == end) return digits;
  if (*p != '.') return ValOther(s);
  const char* const fraction = ++p;
  for (; p < end; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (d > 9) return ValOther(s);
    digits = digits * 10 + d;
  }
  // "3853.17" arrives here as digits 385317 with two characters after the point, giving 385317 /
  // 100.
  return static_cast<double>(digits) / kTens[end - fraction];
}

double ValByLibrary(std::string_view s) {
  // Blanks, tabs and line feeds are ignored wherever they stand.
  std::string t;
  t.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\n') t.push_back(c);
  size_t i = 0;
  std::string num;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) num.push_back(t[i++]);
  bool digits = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
    num.push_back(t[i++]);
    digits = true;
  }
  if (i < t.size() && t[i] == '.') {
    num.push_back(t[i++]);
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
      num.push_back(t[i++]);
      digits = true;
    }
  }
  if (!digits) return 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    size_t j = i + 1;
    std::string ex = "e";
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex.push_back(t[j++]);
    bool exDigits = false;
    // At most five characters after the letter are taken, a sign included. "1D3" becomes "1e3",
    // while "2E+" has no exponent digits and stays 2.
    while (j < t.size() && j - i < 6 && std::isdigit(static_cast<unsigned char>(t[j]))) {
      ex.push_back(t[j++]);
      exDigits = true;
    }
    if (exDigits) num += ex;
  }
  double v = std::strtod(num.c_str(), nullptr);
  // A number too large for a double, such as "1E999", comes back from strtod as infinity and
  // counts as 0.
  if (!std::isfinite(v)) return 0;
  return v;
}

namespace {

// Digits and decimal exponent of the shortest text (1..7 significant digits)
// that reads back as the same float: f = 0.d1d2d3... x 10^(exp+1).
void ShortestDigits(float f, std::string& digits, int& exp) {
  char buf[64];
  // Tries one significant digit, then two, and so on until the text reads back as f; at seven it
  // stops regardless. For 750, "8e+02" fails and "7.5e+02" matches, so digits becomes "75" and exp
  // 2, the power of ten of the first digit.
  for (int p = 1; p <= 7; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(f));
    if (std::strtof(buf, nullptr) == f || p == 7) break;
  }
  digits.clear();
  const char* c = buf;
  for (; *c && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') digits.push_back(*c);
  exp = *c == 'e' ? std::atoi(c + 1) : 0;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Fixed notation while it needs no more than 7 digit places; otherwise
// the exponent form "1.5E+07".
std::string Styled(float f) {
  std::string d;
  int e = 0;
  ShortestDigits(f, d, e);
  int n = static_cast<int>(d.size());
  if (e >= 0 && e < 7) {
    // With e + 1 places before the point, "75" and e = 2 give "750", while "125" and e = 1 give
    // "12.5" on the next line.
    if (n <= e + 1) return d + std::string(static_cast<size_t>(e + 1 - n), '0');
    return d.substr(0, static_cast<size_t>(e + 1)) + "." + d.substr(static_cast<size_t>(e + 1));
  }
  // The places after the point are -e - 1 zeros plus n digits. For 0.05, "5" and e = -2 give
  // ".05"; 1E-08 would need eight places and takes the exponent form.
  if (e < 0 && n - e - 1 <= 7) return "." + std::string(static_cast<size_t>(-e - 1), '0') + d;
  std::string mant = d.substr(0, 1);
  if (n > 1) mant += "." + d.substr(1);
  char buf[16];
  std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  return mant + buf;
}

}  // namespace

std::string Str(double x) {
  // Narrowing comes before the tests, so a double too small for single precision is written as "
  // 0".
  float f = static_cast<float>(x);
  if (!std::isfinite(f)) f = 0;
  if (f == 0) return " 0";
  std::string body = Styled(std::fabs(f));
  return (f < 0 ? "-" : " ") + body;
}

std::string NumText(double x) {
  return Str(x) + " ";
}

std::string ZeroPad(long long n, int digits) {
  std::string s = std::to_string(n < 0 ? -n : n);
  // The sign is not counted in digits: ZeroPad(-5, 3) gives "-005".
  if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
  return n < 0 ? "-" + s : s;
}

double Int(double x) {
  return std::floor(x);
}
double Fix(double x) {
  return std::trunc(x);
}
long long RoundEven(double x) {
  // nearbyint follows the current rounding mode; halves go to even only while the default mode is
  // set: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<long long>(std::nearbyint(x));
}

}  // namespace toka
