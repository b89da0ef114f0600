// Feeds arbitrary bytes as the stream of a KISS TNC: through the unframer
// and the AX.25 address parser straight, and through the text TNC of a KISS
// port in pieces of 1-64 bytes (byte 1 picks the piece sizes and whether
// digipeating is on). Every decoded frame must encode and decode again to
// the same frame, and its monitor line must stay one line; the start of the
// input is also tried as an address text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/kiss/Ax25.h"
#include "platform/kiss/Kiss.h"
#include "platform/kiss/KissTnc.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void RoundTrip(std::string_view data) {
  toka::Ax25Frame f;
  if (!toka::DecodeAx25(data, f)) return;
  Check(f.digipeaters.size() <= toka::kMaxDigipeaters);
  std::string line = toka::MonitorLine(f);
  Check(line.find_first_of("\r\n") == std::string::npos);
  std::string bytes;
  Check(toka::EncodeAx25(f, bytes));
  toka::Ax25Frame back;
  Check(toka::DecodeAx25(bytes, back));
  Check(back.digipeaters == f.digipeaters && back.info == f.info && back.control == f.control);
  Check(back.source.call == f.source.call && back.source.ssid == f.source.ssid);
  Check(back.destination.call == f.destination.call);
  Check(toka::MonitorLine(back) == line);
}

void AddressText(std::string_view text) {
  toka::Ax25Address a;
  if (!toka::ParseAx25Address(text, a)) return;
  Check(!a.call.empty() && a.call.size() <= 6 && a.ssid >= 0 && a.ssid <= 15);
  toka::Ax25Address again;
  Check(toka::ParseAx25Address(a.text(), again) && again == a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint8_t mode = data[0];
  std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  AddressText(stream.substr(0, 12));

  toka::KissUnframer unframer([](std::string_view frame) {
    Check(frame.size() < toka::kMaxKissFrame);
    RoundTrip(frame);
  });
  unframer.feed(stream);

  std::size_t sent = 0;
  toka::KissTnc tnc([&sent](std::string_view bytes) { sent += bytes.size(); });
  double clock = 0;
  tnc.advance(clock);
  tnc.input(std::string("\x03MYCALL N0CALL-9\rMYA RELAY\rDIGi ") + (mode & 1 ? "on" : "off") +
            "\rconv\r");
  std::size_t out = 0;
  for (std::size_t at = 0; at < stream.size();) {
    std::size_t piece = 1 + (static_cast<unsigned char>(stream[at]) + mode) % 64u;
    tnc.fromLink(stream.substr(at, piece));
    at += piece;
    clock += 0.05;
    tnc.advance(clock);
    out += tnc.takeOutput().size();
    if (mode & 2) tnc.linkLost();
  }
  // Each digipeated frame is one heard frame sent again.
  Check(tnc.stats().digipeated <= tnc.stats().heard + tnc.stats().notUi);
  Check(sent <= 2 * (stream.size() + 8 * tnc.stats().digipeated) + 8);
  (void)out;
  return 0;
}
