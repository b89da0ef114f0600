// The device port on arbitrary byte streams: NMEA sentence reading for the
// GPS fix and the serial mouse's three-byte reports, on the map and on a
// list screen. Byte 1 picks the screen and the settings, byte 2 how the
// stream is cut into arrivals through a fake port.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto app = toka::fuzz::FreshStation();
  toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  static const char* const kModes[] = {"MAP", "LSALL", "POSITS", "LSLATEST"};
  app->screen.screenMode = kModes[data[0] & 3];
  app->settings.gps = data[0] & 4;
  app->settings.mouse = data[0] & 8;
  app->settings.mapLat = 39;
  app->settings.mapLon = 77;
  app->settings.mapRange = 32;
  app->map.view.cursorLat = 39;
  app->map.view.cursorLon = 77;
  const bool mouse = data[0] & 16;

  auto owned = std::make_unique<toka::fuzz::FuzzPort>(toka::kDeviceReceiveBuffer);
  toka::fuzz::FuzzPort& port = *owned;
  app->tnc.devicePort = std::move(owned);
  const unsigned cut = data[1];
  const std::string_view stream = toka::fuzz::Bytes(data + 2, size - 2);
  std::size_t at = 0;
  for (unsigned step = 0; at < stream.size(); ++step) {
    std::size_t piece = 1 + (cut * 5 + step * 11) % 96;
    if ((cut & 0x80) && step % 8 == 7) piece = toka::kDeviceReceiveBuffer + 50;  // overflow
    port.arrive(stream.substr(at, piece));
    at += piece;
    if (mouse)
      toka::ReadMouseReports(*app);
    else
      toka::ReadNmeaFix(*app);
    if (port.buffered() > static_cast<std::size_t>(toka::kDeviceReceiveBuffer)) std::abort();
  }
  return 0;
}
