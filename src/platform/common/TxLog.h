// Everything written to the ports, one line per write:
//   "12.34 COM1 conv<CR>"  (seconds since the run started, 2 decimals)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toka {

class TxLog {
 public:
  static constexpr std::size_t kMaxLines = 1000000;
  void add(double at, const std::string& port, std::string_view bytes);
  const std::vector<std::string>& lines() const { return lines_; }
  std::string text() const;

 private:
  std::vector<std::string> lines_;
};

// Control characters as <CR>, <LF>, <ESC>, <DEL> or ^X; bytes above 127 as <xHH>.
std::string EscapeBytes(std::string_view bytes);

}  // namespace toka
