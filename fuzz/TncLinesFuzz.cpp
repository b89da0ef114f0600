// TNC line assembly on arbitrary byte streams. Byte 1 picks the settings
// and byte 2 how the stream is cut into arrivals; the rest arrives through
// a fake TNC port in pieces of 1 to 64 bytes (sometimes more than the
// receive buffer holds, so overflows happen). Between arrivals the main
// loop's TNC service runs; now and then a line is read directly with a
// short time-out (the partial-line path) or the port is flushed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/StationLists.h"
#include "fuzz/FuzzPort.h"
#include "fuzz/FuzzStation.h"
#include "tnc/Tnc.h"
#include "tnc/TncState.h"

namespace {

constexpr const char* kOwnRecord = "N0OWN     141200 !******/3930.00N/07715.00W-000/000";

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBounds(const toka::App& app) {
  Check(app.tnc.partial.size() <= static_cast<std::size_t>(toka::kMaxTncLine));
  Check(app.lists.viewNext >= 0 && app.lists.viewNext < toka::kViewRing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto app = toka::fuzz::FreshStation();
  toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  toka::Settings& s = app->settings;
  s.aea = data[0] & 1;
  s.kam = data[0] & 2;
  s.gps = data[0] & 4;
  s.beaconLog = data[0] & 8;
  s.gridSquare = data[0] & 16;
  auto owned = std::make_unique<toka::fuzz::FuzzPort>(toka::kTncReceiveBuffer);
  toka::fuzz::FuzzPort& port = *owned;
  app->tnc.tncPort = std::move(owned);
  const unsigned cut = data[1];

  const std::string_view stream = toka::fuzz::Bytes(data + 2, size - 2);
  std::size_t at = 0;
  for (unsigned step = 0; at < stream.size(); ++step) {
    std::size_t piece = 1 + (cut * 7 + step * 13) % 64;
    if ((cut & 0x80) && step % 16 == 15) piece = toka::kTncReceiveBuffer + 100;  // overflow
    port.arrive(stream.substr(at, piece));
    at += piece;
    switch ((cut + step) % 11) {
      case 3:
        (void)toka::ReadTncLine(*app, 0.02f);
        break;
      case 7:
        if (cut & 0x40) toka::FlushTnc(*app);
        break;
      default:
        toka::ServiceTnc(*app);
    }
    CheckBounds(*app);
  }
  toka::ServiceTnc(*app);
  (void)toka::ReadTncLine(*app, 0.02f);
  CheckBounds(*app);
  Check(app->tnc.partial.empty());
  return 0;
}
