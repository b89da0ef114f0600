#include "decode/Header.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "control/App.h"
#include "core/Text.h"
#include "decode/Handoffs.h"
#include "decode/ScreenText.h"
#include "decode/TodaysForms.h"

namespace toka {
namespace {

constexpr char kCompressedMark = 28;

// The own packet came back through a digipeater.
void OwnEcho(App& app) {
  app.lists.packetTag = "My:";
  app.dec.lastOwnEcho = app.plat.clock().timer();
  if (!app.settings.gridSquare) return;
  FramedText(app, app.screen.textRows, 1,
             " CONGRATS!!!   YOUR PACKET WAS DIGIPEATED!!   EVERYONE ELSE SHOULD SEE YOU TOO! ",
             13);
  for (int i = 0; i < 5; ++i) {
    app.plat.sound().tone(800, 3);
    app.plat.sound().tone(1600, 3);
  }
}

// The AEA form prints the path as a chain of ">"; the destination follows
// the last one before the header end.
int AeaSourceEnd(const std::string& line, int sourceEnd, int headerEnd) {
  for (;;) {
    const int next = InStr(line, ">", sourceEnd + 5);
    if (next == 0 || next >= headerEnd) return sourceEnd;
    sourceEnd = next - 1;
  }
}

void DgpsPacket(App& app, const std::string& line, const LineHeader& h, int& verdict) {
  FramedText(app, 1, 60, " DGPS ACTIVE ON FREQ", 11);
  if (app.settings.gps && app.settings.dgps)
    SendToDevicePort(app, AirText(Mid(line, h.headerEnd + 1)));
  if (At(line, h.headerEnd + 20) == '.') verdict = kAccepted;
}

// a == b for texts that are usually two call fields, which are then
// compared in place.
bool SameCallField(std::string_view a, std::string_view b) {
  if (a.size() == 10 && b.size() == 10) return std::memcmp(a.data(), b.data(), 10) == 0;
  return a == b;
}

}  // namespace

bool KnownDestinationPrefix(const std::string& prefix) {
  // Two characters each: TO BE MA ID CQ DF SK QS GP WX SP TE DR.
  static constexpr std::string_view kPrefixes = "TOBEMAIDCQDFSKQSGPWXSPTEDR";
  if (prefix.size() != 2) return false;
  for (size_t i = 0; i < kPrefixes.size(); i += 2)
    if (prefix[0] == kPrefixes[i] && prefix[1] == kPrefixes[i + 1]) return true;
  return false;
}

int ParseHeader(App& app, const std::string& line) {
  LineHeader& h = app.dec.header;
  h.sourceCall.clear();
  h.destPrefix.clear();
  h.pathText.clear();
  h.sourceEnd = h.firstArrow = h.headerEnd = 0;
  h.verdict = kRejected;
  app.lists.packetTag = "To?";
  int verdict = kRejected;

  h.firstArrow = InStr(line, ">", 4);
  h.sourceEnd = h.firstArrow - 1;
  if (h.firstArrow == 0 || h.sourceEnd < 3 || h.sourceEnd > 9) {
    app.lists.packetTag = "No>:";
    return kRejected;
  }
  std::string_view source = MidView(line, 1, h.sourceEnd);
  if (source.back() == '*') source.remove_suffix(1);
  h.sourceCall.assign(source.substr(0, 10));
  h.sourceCall.resize(10, ' ');

  if (!app.settings.slaveMode &&
      SameCallField(h.sourceCall, MidView(std::as_const(app.lists).plist[0], 1, 10))) {
    OwnEcho(app);
    return kRejected;
  }

  const int len = static_cast<int>(line.size());
  h.headerEnd = InStr(line, ":", 7);
  if (h.headerEnd < 7 || h.headerEnd > len - 3) {
    app.lists.packetTag = "Hdr?";
    return kRejected;
  }
  if (app.settings.aea) h.sourceEnd = AeaSourceEnd(line, h.sourceEnd, h.headerEnd);

  const std::string_view dest4 = MidView(line, h.sourceEnd + 2, 4);
  h.destPrefix.assign(dest4.substr(0, 2));
  h.pathText.assign(MidView(line, h.sourceEnd + 2, h.headerEnd - h.sourceEnd - 2));
  const int info = h.headerEnd;  // info column n is line position info + n

  if (dest4 == "DGPS") DgpsPacket(app, line, h, verdict);
  if (KnownDestinationPrefix(h.destPrefix)) verdict = kAccepted;
  if (app.settings.ignore) {
    // Ignore mode decides alone: neither the open filter nor the compressed
    // form lets anything else through.
    verdict = kRejected;
    if (dest4 == "SPCL" || UpperEquals(MidView(line, info + 10, 4), ":ACK")) verdict = kAccepted;
  } else {
    if (!app.settings.beaconLog) verdict = kAccepted;
    if (verdict == kRejected && TodaysFilterPasses(app, line, h)) verdict = kAccepted;
    if (At(line, info + 1) == kCompressedMark && (len - info == 7 || At(line, info + 8) == '*'))
      verdict = kCompressed;
  }

  if (verdict != kRejected) app.lists.packetTag = "Ok>";
  h.verdict = verdict;
  return verdict;
}

}  // namespace toka
