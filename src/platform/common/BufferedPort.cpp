/*
 * Each query pumps the source first, so its answer includes bytes that have just arrived, while
 * receive() keeps the buffer within capacity_.
 */
#include "platform/common/BufferedPort.h"

#include <algorithm>

namespace toka {

int BufferedPort::waiting() {
  pump();
  return static_cast<int>(buffer_.size());
}

std::string BufferedPort::read(int n) {
  pump();
  // A negative n counts as 0; cast directly, it would become a huge size and drain the buffer.
  std::size_t take = std::min(buffer_.size(), static_cast<std::size_t>(std::max(n, 0)));
  std::string out(buffer_.begin(), buffer_.begin() + take);
  buffer_.erase(buffer_.begin(), buffer_.begin() + take);
  return out;
}

std::string BufferedPort::readAll() {
  return read(static_cast<int>(capacity_));
}

bool BufferedPort::takeOverflow() {
  pump();
  bool was = overflow_;
  overflow_ = false;
  return was;
}

void BufferedPort::receive(std::string_view bytes) {
  if (keepNewest_ && bytes.size() > room()) {
    overflow_ = true;
    if (bytes.size() >= capacity_) {
      buffer_.clear();
      bytes = bytes.substr(bytes.size() - capacity_);
    } else {
      // With capacity 8, 6 bytes held and 5 arriving, room() is 2, so the 3 oldest go and all 5
      // fit.
      buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(bytes.size() - room()));
    }
  }
  std::size_t fit = std::min(bytes.size(), room());
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.begin() + fit);
  if (fit < bytes.size()) overflow_ = true;
}

}  // namespace toka
