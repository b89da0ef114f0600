// Feeds arbitrary bytes to the message handler and the commands on the
// message lists. Byte 1 picks the settings and the screen; byte 2 whether
// the lists start full (20 incoming and 10 outgoing messages, 23 bulletins,
// a full traffic ring) and the clock step; the rest is split at carriage
// returns, and the first byte of each piece says what it is: a raw monitor
// line, a message to this station, one between others, a bulletin, an
// acknowledgement, or a command (E, K, T, X, scheduler pass, time tick,
// MAIL screen, query, midnight).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "core/StationLists.h"
#include "decode/Handoffs.h"
#include "decode/Messages.h"
#include "decode/MonitorLine.h"
#include "fuzz/FuzzStation.h"
#include "map/MapHandoffs.h"
#include "screens/MessageHandoffs.h"
#include "screens/Messages.h"

namespace {

constexpr const char* kOwnRecord = "N0OWN     141200 !******/3930.00N/07715.00W-000/000";

// Every write is a packet text without control characters, or its CR,
// except while a raw line is handled (a "*** CONN" line opens the terminal,
// which sends TNC commands).
class CheckedPort : public toka::SerialPort {
 public:
  bool checking = true;
  int waiting() override { return 0; }
  std::string read(int) override { return {}; }
  std::string readAll() override { return {}; }
  void write(std::string_view bytes) override {
    if (!checking || bytes == "\r") return;
    for (char c : bytes) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 32 || u == 127) std::abort();
    }
  }
  bool dtr() const override { return true; }
  bool rts() const override { return true; }
  void setDtr(bool) override {}
  void setRts(bool) override {}
  bool takeOverflow() override { return false; }
};

struct Full {
  toka::StationLists lists;
  toka::MessagesState msgs;
};

const Full& FullLists() {
  static const Full full = [] {
    auto app = toka::fuzz::FreshStation();
    toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
    toka::MessagesState& m = app->msgs;
    for (int i = 1; i <= 10; ++i) {
      const std::string to =
          i % 3 == 0 ? "BLN" + std::to_string(i % 10) : "K" + std::to_string(i) + "AA";
      m.out[i] = toka::Fit(to, 9) + ":outgoing number " + std::to_string(i) + "{" +
                 std::to_string(i % 9 + 1);
      if (i % 4 == 0) toka::SetMid(m.out[i], 10, "*ACK* ");
      m.nextSend[i] = static_cast<toka::Single>(i * 37);
      m.interval[i] = static_cast<toka::Single>(8 + i * 30);
    }
    m.outCount = 10;
    m.number = 9;
    for (int i = 1; i <= 12; ++i)
      toka::DecodeLineAndPlot(*app, "W" + std::to_string(i) + "XYZ>TOKA::N0OWN    :message " +
                                        std::to_string(i) + "{" + std::to_string(i % 10));
    for (int i = 0; i < 26; ++i)
      toka::DecodeLineAndPlot(*app, "K" + std::to_string(i) + "BB>TOKA:BLN" +
                                        std::string(1, char('A' + i)) + "     :bulletin text");
    for (int i = 0; i < 30; ++i)
      toka::DecodeLineAndPlot(
          *app, "K" + std::to_string(i) + "CC>TOKA:W1ABC    :traffic " + std::to_string(i));
    return Full{app->lists, app->msgs};
  }();
  return full;
}

void Command(toka::App& app, char c, const std::string& rest) {
  switch (static_cast<unsigned char>(c) % 10) {
    case 0:
      return toka::EraseToMessage(app);
    case 1:
      return toka::KillFromMessage(app);
    case 2:
      return toka::TrafficCommand(app);
    case 3:
      return toka::RunMessageQueue(app, "X");
    case 4:
      return toka::MessageScheduler(app);
    case 5:
      return toka::TimeTick(app);
    case 6:
      return toka::ShowMailScreen(app);
    case 7:
      return toka::BringMessagesForward(app, static_cast<toka::Single>(rest.size() * 13), 2);
    case 8:
      return toka::ResetMessageTimesAtMidnight(app);
    default:
      return toka::DrawMessageMarks(app);
  }
}

void Piece(toka::App& app, CheckedPort& port, const std::string& piece) {
  if (piece.empty()) return;
  const std::string rest = piece.substr(1);
  const int kind = static_cast<unsigned char>(piece[0]) % 7;
  port.checking = kind != 0;
  switch (kind) {
    case 0:
      return toka::DecodeLineAndPlot(app, rest);
    case 1:
      return toka::DecodeLineAndPlot(app, "W1ABC>TOKA:N0OWN    :" + rest);
    case 2:
      return toka::DecodeLineAndPlot(app, "W1ABC>TOKA,RELAY*:" + rest);
    case 3:
      return toka::DecodeLineAndPlot(app, "K2DEF>TOKA:BLN" + rest);
    case 4:
      return toka::AcknowledgementReceived(app, toka::Left(rest, 10), toka::Mid(rest, 11, 1));
    case 5:
      return toka::DecodeLineAndPlot(app, "K1AA>TOKA:N0OWN    :ack" + rest);
    default:
      return Command(app, rest.empty() ? 0 : rest[0], rest);
  }
}

void Check(const toka::App& app) {
  const toka::StationLists& l = app.lists;
  const toka::MessagesState& m = app.msgs;
  bool ok = m.outCount >= 0 && m.outCount <= toka::kOutgoingMax && l.incomingCount >= 0 &&
            l.incomingCount + m.outCount <= toka::kIncomingMax && l.bulletinCount >= 0 &&
            l.bulletinCount <= 23 && l.trafficNewest >= 0 &&
            l.trafficNewest <= toka::kTrafficRing && m.number >= 0 && m.number <= 9;
  for (int i = 1; i <= l.incomingCount && ok; ++i)
    ok = static_cast<int>(l.incoming[i].size()) <= toka::kIncomingWidth;
  for (int i = 1; i < toka::kBulletinSlots && ok; ++i)
    ok = static_cast<int>(l.bulletins[i].size()) == toka::kBulletinWidth;
  for (int i = 1; i <= toka::kTrafficRing && ok; ++i)
    ok = static_cast<int>(l.traffic[i].size()) == toka::kTrafficWidth;
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Full& full = FullLists();
  auto app = toka::fuzz::FreshStation();
  auto port = std::make_unique<CheckedPort>();
  CheckedPort& checked = *port;
  app->tnc.tncPort = std::move(port);
  if (data[1] & 1) {
    app->lists = full.lists;
    app->msgs = full.msgs;
  } else {
    toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  }
  const std::uint8_t bits = data[0];
  app->settings.transmitOn = bits & 1;
  app->settings.dxCluster = bits & 2;
  app->settings.beepsOff = bits & 4;
  const char* modes[] = {"MAP", "VIEW", "MAIL", "BLTNS"};
  app->screen.screenMode = modes[(bits >> 3) & 3];
  if (bits & 32) app->screen.textRows = 43;
  const double step = (data[1] >> 1) * 7.0;
  for (const std::string& piece : toka::fuzz::Split(toka::fuzz::Bytes(data + 2, size - 2), '\r')) {
    Piece(*app, checked, piece);
    Check(*app);
    app->plat.clock().sleep(step);
  }
  return 0;
}
