// Comma-separated fields of one line of a map list or map file: leading
// blanks are skipped, a field ends at the next comma or at the line end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : rest_(line) {}

  std::string_view Next() {
    Skip();
    size_t comma = rest_.find(',');
    std::string_view field = rest_.substr(0, comma);
    rest_ = comma == std::string_view::npos ? std::string_view() : rest_.substr(comma + 1);
    return field;
  }
  double Number() { return Val(Next()); }
  // The free text after the fields read so far, leading blanks skipped.
  std::string_view Rest() {
    Skip();
    return rest_;
  }

 private:
  void Skip() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t'))
      rest_.remove_prefix(1);
  }
  std::string_view rest_;
};

// A name field: trailing blanks cut, at most width characters.
inline std::string NameField(std::string_view field, int width) {
  return RTrim(Left(RTrimView(field), width));
}

// A number stored as a 16-bit grid value, rounded, saturated at the ends.
inline std::int16_t GridValue(double v) {
  if (!(v > -32768)) return v > 0 ? 32767 : -32768;  // also NaN -> -32768
  if (v >= 32767) return 32767;
  return static_cast<std::int16_t>(RoundEven(v));
}

// A single-precision number from a field, within +-1e30; NaN counts as 0.
inline Single FiniteValue(double v) {
  Single s = static_cast<Single>(std::clamp(v, -1e30, 1e30));
  return v == v ? s : 0;
}

}  // namespace toka
