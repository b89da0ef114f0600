/*
 * Wraps data in KISS frames and cuts an incoming byte stream back into them. The unframer keeps
 * its partial frame and escape state between calls, so a frame or an escape pair may be split over
 * several feeds. After an error it skips bytes up to the next FEND and starts afresh there.
 */
#include "platform/kiss/Kiss.h"

namespace toka {

std::string KissDataFrame(std::string_view data, int port) {
  std::string out;
  out.reserve(data.size() + 8);
  out += static_cast<char>(kFend);
  // Port 1 gives 0x10; the low nibble stays 0 for data.
  out += static_cast<char>((port & 0x0F) << 4);
  for (char c : data) {
    auto u = static_cast<unsigned char>(c);
    // A data byte 0xC0 leaves as 0xDB 0xDC, so FEND on the wire can only be a frame boundary.
    if (u == kFend) {
      out += static_cast<char>(kFesc);
      out += static_cast<char>(kTfend);
    } else if (u == kFesc) {
      out += static_cast<char>(kFesc);
      out += static_cast<char>(kTfesc);
    } else {
      out += c;
    }
  }
  out += static_cast<char>(kFend);
  return out;
}

void KissUnframer::feed(std::string_view bytes) {
  for (char c : bytes) {
    auto u = static_cast<unsigned char>(c);
    if (u == kFend) {
      end();
      continue;
    }
    if (broken_) continue;
    if (escaped_) {
      escaped_ = false;
      if (u == kTfend) {
        u = kFend;
      } else if (u == kTfesc) {
        u = kFesc;
      } else {
        ++stats_.badEscape;
        broken_ = true;
        continue;
      }
    } else if (u == kFesc) {
      escaped_ = true;
      continue;
    }
    // Tested before the append, so frame_ never grows past the limit.
    if (frame_.size() >= kMaxKissFrame) {
      ++stats_.tooLong;
      broken_ = true;
      frame_.clear();
      continue;
    }
    frame_ += static_cast<char>(u);
  }
}

void KissUnframer::reset() {
  frame_.clear();
  escaped_ = broken_ = false;
}

// A FEND: the frame in hand is complete (FENDs in a row give empty frames,
// which are only padding).
void KissUnframer::end() {
  bool deliver = !broken_ && !frame_.empty();
  broken_ = escaped_ = false;
  if (!deliver) {
    frame_.clear();
    return;
  }
  auto command = static_cast<unsigned char>(frame_[0]);
  // The whole byte must be 0: data for port 1 (0x10) counts as other.
  if (command == 0x00) {
    ++stats_.frames;
    // The view points into frame_, which is cleared right after, so the callback must copy what it
    // wants to keep.
    onFrame_(std::string_view(frame_).substr(1));
  } else {
    ++stats_.other;
  }
  frame_.clear();
}

}  // namespace toka
