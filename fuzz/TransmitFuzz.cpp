// The own transmissions fed with garbage records and queries: the own
// P-List and LATEST records, heard and own objects (NETCON sends heard
// ones), and query fields from the air, through the scheduler, X, NETCON,
// the query answer and the channel load. Every write to the TNC is either
// one of the program's own control sequences or text without control
// characters.
#include <cstdint>
#include <cstring>
#include <memory>

#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "decode/Handoffs.h"
#include "decode/Query.h"
#include "fuzz/FuzzStation.h"
#include "tnc/Transmit.h"

namespace toka::fuzz {
namespace {

void Configure(App& app, std::uint8_t b) {
  Settings& s = app.settings;
  s.hf = b & 1;
  s.amtor = b & 2;
  s.gridSquare = b & 4;
  s.transmitOn = b & 8;
  s.uplinksOn = b & 16;
  s.gps = b & 32;
  app.tnc.queryLonReversed = b & 64;
  s.unprotoPath = (b & 128) ? "RELAY,GATE,ECHO" : "RELAY";
}

}  // namespace
}  // namespace toka::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace toka;
  using namespace toka::fuzz;
  if (size < 2) return 0;
  std::unique_ptr<App> app = FreshStation();
  HeadlessPlatform& p = SharedPlatform();
  App& a = *app;
  a.tnc.tncPort = std::make_unique<CheckedTncPort>();
  Configure(a, data[0]);
  std::vector<std::string> lines = Split(Bytes(data + 2, size - 2), '\n');
  StationLists& l = a.lists;
  if (!lines.empty()) StoreRecord(l.plist[0], lines[0], kPListWidth);
  if (lines.size() > 1) StoreRecord(l.latest[0], lines[1], kLatestWidth);
  ScheduleFirstBeacons(a, static_cast<Single>(p.clock().timer()));
  int step = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '?') {
      AnswerGeneralQuery(a, "Q1>TOKA:" + line, 7);
    } else if (l.plistCount < kListCapacity) {
      int k = ++l.plistCount;
      StoreRecord(l.plist[k], line, kPListWidth);
      l.plistUplinkInterval[k] = static_cast<Single>(data[1] % 40);
    }
    // Clock steps of 0 to 1270 s, across midnight now and then.
    p.simClock().advance(((data[1] >> (step % 4)) & 0x7f) * 10.0);
    ++step;
    if (data[1] & 1) TransmitNowCommand(a);
    TransmitScheduler(a);
    NetconStep(a);
    a.tnc.packetsReceived = static_cast<long>(line.size()) * 1000;
    ChannelLoadSample(a);
  }
  AnswerDirectedQuery(a);
  TransmitScheduler(a);
  return 0;
}
