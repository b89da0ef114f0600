/*
 * Converts between call sign text, address structures, raw AX.25 frames and monitor lines.
 * Encoding writes destination, source and digipeaters in that order, then control, PID for UI
 * frames and information; decoding walks the same order and finds the end of the addresses by the
 * end bit. The parsers fill a local object and copy it out at the end, so a refused text or frame
 * leaves the caller's output untouched.
 */
#include "platform/kiss/Ax25.h"

namespace toka {
namespace {

constexpr std::size_t kAddressBytes = 7;
constexpr std::size_t kMaxAddresses = 2 + kMaxDigipeaters;

bool CallChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// last: the end-of-address bit; high: bit 7 (H or C bit).
void PutAddress(const Ax25Address& a, bool high, bool last, std::string& out) {
  // Short calls are padded with blanks. Shifting left frees bit 0 for the end mark: "A" (0x41)
  // goes out as 0x82 and a blank as 0x40.
  for (std::size_t i = 0; i < 6; ++i) {
    char c = i < a.call.size() ? a.call[i] : ' ';
    out += static_cast<char>(static_cast<unsigned char>(c) << 1);
  }
  // 0x60 sets the two reserved bits. SSID 9 gives 0x72, or 0xF3 with both the high and the last
  // bit.
  unsigned ssid = 0x60 | ((static_cast<unsigned>(a.ssid) & 0x0F) << 1);
  if (high) ssid |= 0x80;
  if (last) ssid |= 0x01;
  out += static_cast<char>(ssid);
}

// Reads seven bytes without a length check; the caller must pass a full address.
bool GetAddress(std::string_view bytes, Ax25Address& a, bool& last) {
  a.call.clear();
  bool blank = false;
  for (std::size_t i = 0; i < 6; ++i) {
    auto u = static_cast<unsigned char>(bytes[i]);
    if (u & 0x01) return false;  // only the SSID byte may end the field
    char c = static_cast<char>(u >> 1);
    if (c == ' ') {
      blank = true;
      continue;
    }
    if (blank || !CallChar(c)) return false;  // padding only at the end
    a.call += c;
  }
  if (a.call.empty()) return false;
  auto ssid = static_cast<unsigned char>(bytes[6]);
  a.ssid = (ssid >> 1) & 0x0F;
  a.repeated = (ssid & 0x80) != 0;
  last = (ssid & 0x01) != 0;
  return true;
}

}  // namespace

std::string Ax25Address::text() const {
  return ssid == 0 ? call : call + "-" + std::to_string(ssid);
}

bool ParseAx25Address(std::string_view text, Ax25Address& out) {
  // Without a dash, find returns npos and substr takes the whole text as the call.
  std::size_t dash = text.find('-');
  std::string_view call = text.substr(0, dash);
  if (call.empty() || call.size() > 6) return false;
  Ax25Address a;
  for (char c : call) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!CallChar(c)) return false;
    a.call += c;
  }
  if (dash != std::string_view::npos) {
    std::string_view digits = text.substr(dash + 1);
    if (digits.empty() || digits.size() > 2) return false;
    int n = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    if (n > 15) return false;
    a.ssid = n;
  }
  out = a;
  return true;
}

bool EncodeAx25(const Ax25Frame& f, std::string& out) {
  if (f.digipeaters.size() > kMaxDigipeaters) return false;
  out.clear();
  // A command frame: C bit set in the destination, clear in the source.
  PutAddress(f.destination, true, false, out);
  // The end bit goes on the source when no digipeater follows and otherwise on the last
  // digipeater, so exactly one address carries it.
  PutAddress(f.source, false, f.digipeaters.empty(), out);
  for (std::size_t i = 0; i < f.digipeaters.size(); ++i) {
    const Ax25Address& d = f.digipeaters[i];
    PutAddress(d, d.repeated, i + 1 == f.digipeaters.size(), out);
  }
  out += static_cast<char>(f.control);
  if (f.ui()) out += static_cast<char>(f.pid);
  out += f.info;
  return true;
}

bool DecodeAx25(std::string_view bytes, Ax25Frame& out) {
  Ax25Frame f;
  std::size_t at = 0;
  bool last = false;
  // The end bit stops the loop, not a count in the frame. The check on n refuses an eleventh
  // address, which bounds the walk over bad input.
  for (std::size_t n = 0; !last; ++n) {
    if (n == kMaxAddresses || bytes.size() < at + kAddressBytes) return false;
    Ax25Address a;
    if (!GetAddress(bytes.substr(at, kAddressBytes), a, last)) return false;
    at += kAddressBytes;
    if (n == 0) {
      f.destination = a;
    } else if (n == 1) {
      f.source = a;
    } else {
      f.digipeaters.push_back(a);
    }
    // An end bit on the destination would leave the frame without a source.
    if (last && n == 0) return false;  // no source
  }
  if (at >= bytes.size()) return false;
  f.control = static_cast<unsigned char>(bytes[at++]);
  // Frames other than UI have no PID taken off here, so everything after their control byte lands
  // in info.
  if (f.ui()) {
    if (at >= bytes.size()) return false;
    f.pid = static_cast<unsigned char>(bytes[at++]);
  }
  f.info = std::string(bytes.substr(at));
  out = std::move(f);
  return true;
}

std::string MonitorLine(const Ax25Frame& f) {
  std::string line = f.source.text() + ">" + f.destination.text();
  // The size matches no index, so it means that none has repeated the frame.
  std::size_t lastRepeated = f.digipeaters.size();
  for (std::size_t i = 0; i < f.digipeaters.size(); ++i)
    if (f.digipeaters[i].repeated) lastRepeated = i;
  for (std::size_t i = 0; i < f.digipeaters.size(); ++i) {
    line += "," + f.digipeaters[i].text();
    if (i == lastRepeated) line += "*";
  }
  line += ":";
  for (char c : f.info) line += c == '\r' || c == '\n' ? ' ' : c;
  return line;
}

}  // namespace toka
