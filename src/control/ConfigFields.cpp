/*
 * Splits one line of settings text into fields and hands them out in order, converted to text,
 * numbers or flags. Load or LoadNumbers replaces the field list and restarts at its first field.
 * Each typed reader then consumes one field through Take and returns the object, so chained calls
 * must follow the order of the fields. Once the fields run out, a reader leaves its output as it
 * was.
 */
#include "control/ConfigFields.h"

#include <algorithm>

namespace toka {

namespace {

constexpr double kSingleMax = 3.4e38;
// Bounds a value before the cast in Whole, so that a huge number in the text cannot exceed what an
// int holds.
constexpr double kWholeMax = 1e6;

std::vector<std::string> Split(const std::string& line, bool blanksToo) {
  std::vector<std::string> out;
  if (line.empty()) return out;
  std::string cur;
  for (char c : line) {
    bool sep = c == ',' || (blanksToo && (c == ' ' || c == '\t'));
    if (!sep) {
      cur.push_back(c);
      continue;
    }
    // In comma mode an empty field counts, so "a,,b" gives three fields and later ones keep their
    // position. With blanks as separators, runs collapse: "1, 2" gives two.
    if (!blanksToo || !cur.empty()) out.push_back(cur);
    cur.clear();
  }
  if (!blanksToo || !cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

ConfigFields& ConfigFields::Load(const std::string* line) {
  fields_ = line ? Split(*line, false) : std::vector<std::string>{};
  next_ = 0;
  return *this;
}

ConfigFields& ConfigFields::LoadNumbers(const std::string* line) {
  fields_ = line ? Split(*line, true) : std::vector<std::string>{};
  next_ = 0;
  return *this;
}

bool ConfigFields::Take(std::string& field) {
  if (next_ >= fields_.size()) return false;
  field = fields_[next_++];
  return true;
}

// The number at the start of the field; blanks end it as they end a
// number in the file.
double ConfigFields::Value(const std::string& field) const {
  std::string t = LTrim(field);
  size_t end = t.find_first_of(" \t");
  return Val(end == std::string::npos ? t : t.substr(0, end));
}

ConfigFields& ConfigFields::Text(std::string& out) {
  std::string f;
  if (Take(f)) out = Trim(f);
  return *this;
}

ConfigFields& ConfigFields::Number(Single& out) {
  std::string f;
  if (Take(f)) out = static_cast<Single>(std::clamp(Value(f), -kSingleMax, kSingleMax));
  return *this;
}

ConfigFields& ConfigFields::Whole(int& out) {
  std::string f;
  if (Take(f)) out = static_cast<int>(RoundEven(std::clamp(Value(f), -kWholeMax, kWholeMax)));
  return *this;
}

ConfigFields& ConfigFields::Flag(bool& out) {
  std::string f;
  if (Take(f)) out = Value(f) != 0;
  return *this;
}

}  // namespace toka
