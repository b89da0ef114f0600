// Feeds arbitrary bytes through the monitor-line handler and the position
// readers. The first byte picks the settings; the rest is split at carriage
// returns into lines, so one input can build up list state over several
// packets. One station is kept across inputs (as in a long run) and is
// cleared now and then so that full-list rotation is exercised too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "control/App.h"
#include "core/GridSquare.h"
#include "core/Position.h"
#include "core/StationLists.h"
#include "decode/DefaultSymbol.h"
#include "decode/DxMail.h"
#include "decode/MonitorLine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

toka::App& Station() {
  static toka::HeadlessPlatform platform;
  static toka::App app(platform);
  static bool ready = false;
  if (!ready) {
    toka::StoreRecord(app.lists.plist[0], "N0OWN     141200 !******/3930.00N/07715.00W-000/000",
                      toka::kPListWidth);
    app.settings.beepsOff = true;
    ready = true;
  }
  return app;
}

void ApplySettings(toka::App& app, std::uint8_t bits) {
  toka::Settings& s = app.settings;
  s.beaconLog = bits & 1;
  s.ignore = (bits & 2) && (bits & 4);
  s.aea = bits & 8;
  s.dxCluster = (bits & 16) && (bits & 32);
  s.gridSquare = bits & 64;
  s.slaveMode = bits & 128;
  s.hsp = bits & 32;
  s.arnav = bits & 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static unsigned runs = 0;
  toka::App& app = Station();
  if (++runs % 4096 == 0) toka::ZeroMem(app.lists);
  if (size == 0) return 0;
  ApplySettings(app, data[0]);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  size_t start = 0;
  while (start <= bytes.size()) {
    size_t end = bytes.find('\r', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    toka::DecodeLineAndPlot(app, line);
    (void)toka::ReadPosition(line);
    (void)toka::GridSquarePosition(line, "N0CALL    ");
    (void)toka::SsidSymbol(line, app.dec.ssidSymbols);
    start = end + 1;
  }
  (void)toka::DefaultSymbol(app);
  toka::SortDxMailWhenDue(app);
  return 0;
}
