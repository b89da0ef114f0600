// Sentences for the GPS decoder tests: the body between "$" and "*" gets
// its checksum, and the station's P-List fields are read back by name.
#pragma once

#include <cstdio>
#include <string>

#include "core/Text.h"

namespace toka::testing {

inline std::string Sentence(const std::string& body) {
  int sum = 0;
  for (char c : body) sum ^= static_cast<unsigned char>(c);
  char hex[4];
  std::snprintf(hex, sizeof hex, "%02X", sum);
  return "$" + body + "*" + hex;
}

inline std::string PositionOf(const std::string& record) {
  return Mid(record, 26, 18);
}
inline std::string CourseSpeedOf(const std::string& record) {
  return Mid(record, 45, 7);
}
inline std::string CommentOf(const std::string& record) {
  return RTrim(Mid(record, 52));
}

}  // namespace toka::testing
