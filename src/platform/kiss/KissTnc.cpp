/*
 * Joins a text TNC to a KISS link in both directions. Packets from the text side are turned into
 * AX.25 frames, encoded, wrapped and written to the link; bytes from the link are unframed,
 * decoded and handed to the text side as monitor lines. A heard frame may also go straight back to
 * the link as a digipeated copy.
 */
#include "platform/kiss/KissTnc.h"

namespace toka {
namespace {

SimTncOptions TextTncOptions() {
  SimTncOptions o;
  o.bytesPerSecond = 100000;  // the program's side is a fast local link
  o.echoChance = 0;
  return o;
}

// "RELAY,WIDE2-2" -> digipeater addresses; "NONE" stands for none.
bool PathAddresses(const std::string& path, std::vector<Ax25Address>& out) {
  std::size_t at = 0;
  while (at <= path.size()) {
    std::size_t comma = path.find(',', at);
    std::string word = path.substr(at, comma - at);
    // Moving to size + 1 ends the loop after the last word, while a trailing comma still gives one
    // empty word, which is skipped.
    at = comma == std::string::npos ? path.size() + 1 : comma + 1;
    if (word.empty() || word == "NONE") continue;
    Ax25Address a;
    if (!ParseAx25Address(word, a) || out.size() == kMaxDigipeaters) return false;
    out.push_back(a);
  }
  return true;
}

}  // namespace

bool PacketFrame(const SentPacket& packet, Ax25Frame& frame) {
  // The fresh frame brings the UI control byte and the no-layer-3 PID. On failure it may be left
  // partly filled.
  frame = Ax25Frame{};
  frame.info = packet.text;
  return ParseAx25Address(packet.source, frame.source) &&
         ParseAx25Address(packet.destination, frame.destination) &&
         PathAddresses(packet.path, frame.digipeaters);
}

KissTnc::KissTnc(std::function<void(std::string_view)> link)
    : link_(std::move(link)),
      text_(TextTncOptions()),
      unframer_([this](std::string_view frame) { heard(frame); }) {
  text_.setRadio([this](const SentPacket& p) { send(p); });
}

void KissTnc::send(const SentPacket& packet) {
  Ax25Frame frame;
  std::string bytes;
  if (!PacketFrame(packet, frame) || !EncodeAx25(frame, bytes)) {
    ++stats_.unsendable;
    return;
  }
  ++stats_.sent;
  link_(KissDataFrame(bytes));
}

bool KissTnc::ours(const Ax25Address& a) const {
  Ax25Address own;
  for (const std::string& name : {text_.myCall(), text_.myAlias()}) {
    // A name that does not parse as an address matches nothing. The repeated flag is left out of
    // the comparison.
    if (ParseAx25Address(name, own) && own.call == a.call && own.ssid == a.ssid) return true;
  }
  return false;
}

void KissTnc::heard(std::string_view bytes) {
  Ax25Frame frame;
  if (!DecodeAx25(bytes, frame)) {
    ++stats_.badAddress;
    return;
  }
  if (frame.ui() && frame.pid == kNoLayer3) {
    ++stats_.heard;
    text_.hear(MonitorLine(frame));
  } else {
    ++stats_.notUi;
  }
  std::string digi = text_.setting("DIGIPEAT");
  // Any other value of the setting counts as on.
  if (digi == "OFF" || digi == "0" || digi == "NO") return;
  for (std::size_t i = 0; i < frame.digipeaters.size(); ++i) {
    // Hops are used in order, so the first one not yet marked decides: if it is not ours, the
    // frame is left alone even when we appear later in the path.
    if (frame.digipeaters[i].repeated) continue;
    if (!ours(frame.digipeaters[i])) return;
    // The received bytes are copied and one bit is set, so the rest goes out unchanged. For the
    // first digipeater the offset is 20.
    std::string again(bytes);
    again[DigipeaterSsidOffset(i)] = static_cast<char>(again[DigipeaterSsidOffset(i)] | 0x80);
    ++stats_.digipeated;
    link_(KissDataFrame(again));
    return;
  }
}

}  // namespace toka
