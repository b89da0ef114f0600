/*
 * Turns a text file into a timeline of lines and plays it against the run clock. setText() gives
 * each line a due time no earlier than the one before it, and pump() hands over the lines that
 * have come due, with next_ marking the first one still waiting.
 */
#include "platform/common/LinesPort.h"

#include <algorithm>
#include <cstdlib>

#include "platform/common/HostFile.h"

namespace toka {
namespace {
constexpr std::size_t kMaxFile = 16 * 1024 * 1024;
constexpr std::size_t kMaxLine = 64 * 1024;
}  // namespace

LinesPort::LinesPort(int receiveBuffer, std::function<double()> now)
    : BufferedPort(receiveBuffer), now_(std::move(now)), opened_(now_()) {}

bool LinesPort::load(const std::string& path, std::string& error) {
  std::string text;
  // One byte more than allowed is asked for, so that a file of exactly 16 MB passes and a longer
  // one shows.
  if (!ReadHostFile(path, kMaxFile + 1, text)) {
    error = "cannot read " + path;
    return false;
  }
  if (text.size() > kMaxFile) {
    error = path + " is larger than 16 MB";
    return false;
  }
  setText(text);
  return true;
}

void LinesPort::setText(const std::string& text) {
  lines_.clear();
  next_ = 0;
  double at = opened_;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, std::min(end - start, kMaxLine));
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
      ++start;
    double when = at + kStep;
    // With the port opened at 2.0, the lines "A", "@5 B" and "C" fall due at 2.1, 5.0 and 5.1. A
    // prefix that is not wholly a number in range stays in the text.
    if (line.size() > 1 && line[0] == '@') {
      std::size_t space = line.find(' ');
      char* stop = nullptr;
      std::string num = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
      double s = std::strtod(num.c_str(), &stop);
      if (stop != num.c_str() && *stop == '\0' && s >= 0 && s < 1e9) {
        when = std::max(s, at);  // lines keep their file order
        line = space == std::string::npos ? "" : line.substr(space + 1);
      }
    }
    at = when;
    lines_.push_back({when, line});
  }
}

void LinesPort::pump() {
  double now = now_();
  while (next_ < lines_.size() && lines_[next_].at <= now + 1e-9) {
    receive(lines_[next_].text + "\r");
    ++next_;
  }
}

}  // namespace toka
