// DX-cluster lines and the telemetry page on arbitrary text. Byte 1 picks
// the band filter, Morse, the frequency flag and whether the lists start
// full; the rest is split at carriage returns into lines, each handed to
// the monitor-line handler in DX-cluster mode (with a cluster header unless
// the line brings its own) and kept as an ALL entry and a traffic line for
// the telemetry page, which is drawn at the end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "control/CommandHandoffs.h"
#include "core/StationLists.h"
#include "decode/DxCluster.h"
#include "decode/MonitorLine.h"
#include "fuzz/FuzzStation.h"

namespace {

constexpr const char* kTable = "#1,42,72\r\n*3,50,85\r\nG,54,3\r\nJA,36,-138\r\nVE,56,100\r\nEND\r\n";

void Fill(toka::App& app) {
  toka::StationLists& l = app.lists;
  for (int i = 1; i < toka::kListCapacity; ++i) {
    const std::string call = "K" + std::to_string(i);
    toka::AddToLatest(l, call, "NEW", true);
    toka::AddToPList(l, call);
    toka::AddToAll(l, "W1TLM     141230 T#" + std::to_string(100 + i) + ",1,2,3,4,10101010");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool written = (toka::fuzz::WriteHomeFile("dxcalls.dat", kTable), true);
  (void)written;
  const std::uint8_t bits = data[0];
  auto app = toka::fuzz::FreshStation();
  toka::Settings& s = app->settings;
  s.dxCluster = true;
  s.dxSpotFilter = bits & 3;
  s.morseDxFreq = bits & 4;
  toka::SetMorseOutput(*app, bits & 8);
  if (bits & 16) Fill(*app);

  int slot = 0;
  for (const std::string& line : toka::fuzz::Split(toka::fuzz::Bytes(data + 1, size - 1), '\r')) {
    const std::string packet = line.find(">") != std::string::npos ? line : "K1TTT>DX:" + line;
    toka::DecodeLineAndPlot(*app, packet);
    toka::AddToAll(app->lists, line);
    slot = slot % toka::kTrafficRing + 1;
    toka::StoreRecord(app->lists.traffic[slot], line, toka::kTrafficWidth);
    if (app->lists.plistCount >= toka::kListCapacity) std::abort();
  }
  toka::ShowTelemetry(*app);
  return 0;
}
