/*
 * Turns each port write into a printable, time-stamped line as it is added; text() then only joins
 * the lines.
 */
#include "platform/common/TxLog.h"

#include <cstdio>

namespace toka {

std::string EscapeBytes(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    // Plain char may be signed; as unsigned, byte 0xE9 compares as 233 and comes out as <xE9>.
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == 13) {
      out += "<CR>";
    } else if (c == 10) {
      out += "<LF>";
    } else if (c == 27) {
      out += "<ESC>";
    } else if (c == 127) {
      out += "<DEL>";
    } else if (c < 32) {
      out += '^';
      // Byte 3 becomes ^C, and byte 0 becomes ^@.
      out += static_cast<char>('@' + c);
    } else if (c > 127) {
      char b[8];
      std::snprintf(b, sizeof b, "<x%02X>", c);
      out += b;
    } else {
      out += ch;
    }
  }
  return out;
}

void TxLog::add(double at, const std::string& port, std::string_view bytes) {
  // A full log keeps its earliest lines and drops later writes.
  if (lines_.size() >= kMaxLines) return;
  char b[32];
  std::snprintf(b, sizeof b, "%.2f ", at);
  lines_.push_back(b + port + " " + EscapeBytes(bytes));
}

std::string TxLog::text() const {
  std::string out;
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

}  // namespace toka
