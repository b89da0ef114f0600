// gpsd's output as the gpsd device port cuts it: arbitrary bytes in pieces
// into the sentence buffer, read out now and then. Byte 1 picks the buffer
// size and how the stream is cut.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzStation.h"
#include "platform/common/GpsdPort.h"

namespace {

// What comes out is whole lines that start with "$" and end in a line feed.
void CheckSentences(const std::string& out) {
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    if (out[start] != '$' || end == std::string::npos || end - start + 1 > 1024) std::abort();
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const unsigned mode = data[0];
  const std::size_t capacity = 1 + (mode & 7) * 300;
  toka::SentenceBuffer buffer(capacity);
  const std::string_view stream = toka::fuzz::Bytes(data + 1, size - 1);
  std::size_t at = 0;
  for (unsigned step = 0; at < stream.size(); ++step) {
    const std::size_t piece = 1 + (mode * 7 + step * 13) % 200;
    buffer.take(stream.substr(at, piece));
    at += piece;
    if (buffer.size() > capacity) std::abort();
    if ((mode & 8) && step % 5 == 4) CheckSentences(buffer.read(buffer.size()));
    if ((mode & 16) && step % 7 == 6) buffer.newLine();
  }
  CheckSentences(buffer.read(capacity));
  if (buffer.size() != 0) std::abort();
  return 0;
}
