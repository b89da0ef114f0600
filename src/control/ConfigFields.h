// Reads the fields of one configuration line in order. A missing field
// leaves its setting unchanged; text that is not a number reads as 0.
#pragma once

#include <string>
#include <vector>

#include "core/Text.h"

namespace toka {

class ConfigFields {
 public:
  // Comma-separated fields of a line (no line: no fields).
  ConfigFields& Load(const std::string* line);
  // Numbers separated by blanks or commas.
  ConfigFields& LoadNumbers(const std::string* line);

  ConfigFields& Text(std::string& out);
  ConfigFields& Number(Single& out);
  ConfigFields& Whole(int& out);
  ConfigFields& Flag(bool& out);  // non-zero is true

 private:
  bool Take(std::string& field);
  double Value(const std::string& field) const;

  std::vector<std::string> fields_;
  size_t next_ = 0;
};

}  // namespace toka
