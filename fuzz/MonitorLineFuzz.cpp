// Feeds arbitrary bytes through the monitor-line handler and the position
// readers as a sequence of packets. Byte 1 picks the settings; byte 2 picks
// whether the lists start full (so every new station rotates the P-List,
// LATEST and ALL) and how far the clock moves between lines; the rest is
// split at carriage returns into monitor lines. After every line, each
// P-List and LATEST lookup of a listed call (and of the line's start) must
// give what a plain scan of the records gives. Every input starts from a
// fresh station, so a crash reproduces from its input alone.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "core/GridSquare.h"
#include "core/Position.h"
#include "core/StationLists.h"
#include "decode/DefaultSymbol.h"
#include "decode/DxMail.h"
#include "decode/MonitorLine.h"
#include "fuzz/FuzzStation.h"

namespace {

constexpr const char* kOwnRecord = "N0OWN     141200 !******/3930.00N/07715.00W-000/000";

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

// Lists filled to capacity by stations, objects and a message, made once.
const toka::StationLists& FullLists() {
  static const toka::StationLists lists = [] {
    auto app = toka::fuzz::FreshStation();
    toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
    for (int i = 0; i < 90; ++i) {
      const std::string n = std::to_string(100 + i);
      const std::string lat = "39" + std::to_string(10 + i % 50) + ".00N";
      if (i % 3 == 0)
        toka::DecodeLineAndPlot(
            *app, "K" + n + "Q>APRS:;OBJ" + n + "   *141200z" + lat + "/07700.00W-object");
      else
        toka::DecodeLineAndPlot(*app, "K" + n + "Q-" + std::to_string(i % 16) + ">APRS,WIDE*:!" +
                                          lat + "/07700.00W>station " + n);
      app->plat.clock().sleep(7);
    }
    toka::DecodeLineAndPlot(*app, "K100Q>APRS::N0OWN    :hello{7");
    return app->lists;
  }();
  return lists;
}

// The indexed lookups agree with a scan for every call the lists hold.
template <class List>
void CheckLookups(const List& list, int count, std::string_view extra) {
  const std::size_t last = static_cast<std::size_t>(std::clamp(count, 0, 80));
  std::array<toka::CallKey, List::size()> keys;
  for (std::size_t i = 0; i < list.size(); ++i) keys[i] = toka::CallKey::OfRecord(list[i]);
  auto check = [&](const toka::CallKey& key) {
    int first = -1;
    for (std::size_t i = 0; i <= last && first < 0; ++i)
      if (keys[i].Matches(key)) first = static_cast<int>(i);
    if (list.FindFirst(last, key) != first) std::abort();
  };
  for (const toka::CallKey& key : keys) check(key);
  check(toka::CallKey::OfCall(extra.substr(0, std::min<std::size_t>(extra.size(), 10))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const toka::StationLists& full = FullLists();
  auto app = toka::fuzz::FreshStation();
  if (data[1] & 1)
    app->lists = full;
  else
    toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  ApplySettings(*app, data[0]);
  const double step = (data[1] >> 1) * 5.0;  // 0 to 635 s between packets

  for (const std::string& line : toka::fuzz::Split(toka::fuzz::Bytes(data + 2, size - 2), '\r')) {
    toka::DecodeLineAndPlot(*app, line);
    CheckLookups(std::as_const(app->lists).plist, app->lists.plistCount, line);
    CheckLookups(std::as_const(app->lists).latest, app->lists.latestCount, line);
    (void)toka::ReadPosition(line);
    (void)toka::GridSquarePosition(line, "N0CALL    ");
    (void)toka::SsidSymbol(line, app->dec.ssidSymbols);
    app->plat.clock().sleep(step);
  }
  (void)toka::DefaultSymbol(*app);
  toka::SortDxMailWhenDue(*app);
  return 0;
}
