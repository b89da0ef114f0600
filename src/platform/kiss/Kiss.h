// KISS framing between a computer and a TNC: frames between FEND bytes, FEND
// and FESC inside a frame escaped as FESC TFEND and FESC TFESC, a command
// byte first (port in the high nibble, command in the low; 0 = data).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace toka {

inline constexpr unsigned char kFend = 0xC0;
inline constexpr unsigned char kFesc = 0xDB;
inline constexpr unsigned char kTfend = 0xDC;
inline constexpr unsigned char kTfesc = 0xDD;
// Longest frame kept (command byte and AX.25 frame, unescaped); a longer
// one is dropped whole.
inline constexpr std::size_t kMaxKissFrame = 1024;

// A data frame for the port: FEND, command, escaped data, FEND.
std::string KissDataFrame(std::string_view data, int port = 0);

struct KissStats {
  std::uint64_t frames = 0;     // data frames of port 0 handed on
  std::uint64_t tooLong = 0;    // dropped for passing kMaxKissFrame
  std::uint64_t badEscape = 0;  // FESC followed by anything but TFEND or TFESC
  std::uint64_t other = 0;      // other ports and commands, ignored
};

// Cuts a byte stream into frames; whatever arrives, memory stays bounded.
class KissUnframer {
 public:
  // Called with the data of each port-0 data frame (without its command byte).
  explicit KissUnframer(std::function<void(std::string_view)> onFrame)
      : onFrame_(std::move(onFrame)) {}
  void feed(std::string_view bytes);
  // Drops a frame in hand (the link was lost: its end will never come).
  void reset();
  const KissStats& stats() const { return stats_; }

 private:
  void end();

  std::function<void(std::string_view)> onFrame_;
  std::string frame_;
  bool escaped_ = false;
  bool broken_ = false;  // the frame in hand is being dropped
  KissStats stats_;
};

}  // namespace toka
