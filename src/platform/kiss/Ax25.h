// AX.25 frames as the KISS TNC sends and hears them: addresses of six
// characters shifted left by one bit and an SSID byte (bit 7: has been
// repeated, or command/response in the first two; bit 0: last address),
// then control, PID and information for UI frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toka {

inline constexpr std::size_t kMaxDigipeaters = 8;
inline constexpr unsigned char kUiControl = 0x03;
inline constexpr unsigned char kNoLayer3 = 0xF0;

struct Ax25Address {
  std::string call;       // 1 to 6 capital letters and digits
  int ssid = 0;           // 0 to 15
  bool repeated = false;  // the H bit of a digipeater (C bit of the others)
  // "CALL" or "CALL-n".
  std::string text() const;
  bool operator==(const Ax25Address&) const = default;
};

struct Ax25Frame {
  Ax25Address destination, source;
  std::vector<Ax25Address> digipeaters;  // at most kMaxDigipeaters
  unsigned char control = kUiControl;
  unsigned char pid = kNoLayer3;  // UI (and I) frames only
  std::string info;
  bool ui() const { return (control & ~0x10) == kUiControl; }  // the P/F bit aside
};

// "N0CALL", "n0call-9" -> the address; false for anything else (more than
// six characters, an SSID beyond 15, characters that are not letters or digits).
bool ParseAx25Address(std::string_view text, Ax25Address& out);

// The frame's bytes; false when the frame has more than kMaxDigipeaters.
bool EncodeAx25(const Ax25Frame& frame, std::string& out);
// The frame from its bytes; false for a malformed address field (too
// short, no end bit within ten addresses, bad characters) or a frame too
// short for its control and PID bytes.
bool DecodeAx25(std::string_view bytes, Ax25Frame& out);

// The frame as a text TNC's monitor prints it: "SRC>DEST,DIGI1,DIGI2*:info",
// "*" after the last digipeater that repeated it. Carriage returns and line
// feeds in the information become blanks, so one frame stays one line.
std::string MonitorLine(const Ax25Frame& frame);

// Offset of the SSID byte of digipeater i in an encoded frame.
inline std::size_t DigipeaterSsidOffset(std::size_t i) {
  return 14 + 7 * i + 6;
}

}  // namespace toka
