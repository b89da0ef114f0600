// The weather decoders and the weather-service files on arbitrary bytes.
// Byte 1 picks what the rest is: 0 remote weather packets and station
// records (every rain mode, odd clocks), 1 a weather-station byte stream on
// the device port, 2 the service positions file then (after a NUL) the
// observations file, 3 P-List records for the weather line and the alarms.
// Byte 2 varies the settings (rain units, map centre and range, metric).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "core/StationLists.h"
#include "decode/MonitorLine.h"
#include "decode/WeatherLine.h"
#include "decode/WeatherService.h"
#include "decode/WeatherText.h"
#include "fuzz/FuzzPort.h"
#include "fuzz/FuzzStation.h"
#include "map/stations/StationHandoffs.h"
#include "tnc/TncState.h"

namespace {

using toka::App;

// Well-formed records for P-List entries 0 and 1, so the decoders meet an own station and one
// other station before any input text. RemotePackets sends its packets under the call of the
// second one.
constexpr const char* kOwnRecord = "N0OWN     141200 @141200/3930.00N/07715.00W_000/000";
constexpr const char* kWxRecord = "W3WX      141200 @141200/3900.00N/07700.00W_090/005/T050";

// Entry 0 is not included in either count, so the loops run up to and including the count: a count
// of 1 means entries 0 and 1. The counts are checked first because the loops index with them.
void CheckLists(const App& app) {
  const toka::StationLists& l = app.lists;
  if (l.plistCount < 0 || l.plistCount > toka::kListCapacity) std::abort();
  if (l.latestCount < 0 || l.latestCount > toka::kListCapacity) std::abort();
  for (int k = 0; k <= l.plistCount; ++k)
    if (l.plist[k].size() > static_cast<std::size_t>(toka::kPListWidth)) std::abort();
  for (int k = 0; k <= l.latestCount; ++k)
    if (l.latest[k].size() > static_cast<std::size_t>(toka::kLatestWidth)) std::abort();
}

void RemotePackets(App& app, std::string_view bytes) {
  // One history serves the whole input, so what one line leaves in it is there for the next, even
  // though the rain mode changes with each step.
  toka::RainHistory h;
  int step = 0;
  for (const std::string& part : toka::fuzz::Split(bytes, '\n')) {
    // Minutes advance by 7 and wrap at 60, while hours run up to 29: step 9 gives 09:03 and step
    // 24 gives 24:48, so times past the end of the day are covered too.
    const std::string clock = toka::ZeroPad(step % 30, 2) + ":" + toka::ZeroPad(step * 7 % 60, 2);
    static const int kModes[] = {0, 10, 100, 99, 7};
    const std::string text =
        toka::WeatherRecordText(part, kModes[step % 5], h, toka::RainClockOf(clock + ":00"));
    if (text.size() > 60) std::abort();
    toka::DecodeLineAndPlot(app, "W3WX>APRS:" + part);
    ++step;
  }
}

void StationStream(App& app, std::string_view bytes, unsigned cut) {
  // The app takes ownership of the port. The reference stays valid after the move, since only the
  // pointer changes hands and the object stays where it is.
  auto owned = std::make_unique<toka::fuzz::FuzzPort>(toka::kDeviceReceiveBuffer);
  toka::fuzz::FuzzPort& port = *owned;
  app.tnc.devicePort = std::move(owned);
  std::size_t at = 0;
  for (unsigned step = 0; at < bytes.size(); ++step) {
    // Pieces are 1 to 80 bytes long, so the stream breaks at arbitrary places. With cut 0 the
    // first sizes are 1, 14 and 27, and step 7 wraps round to 12. The last piece may be shorter,
    // as substr stops at the end of the input.
    const std::size_t piece = 1 + (cut * 7 + step * 13) % 80;
    port.arrive(bytes.substr(at, piece));
    at += piece;
    toka::ReadWxStation(app);
    if (app.lists.workRecord.size() != static_cast<std::size_t>(toka::kPListWidth)) std::abort();
    if (port.buffered() > static_cast<std::size_t>(toka::kDeviceReceiveBuffer)) std::abort();
  }
}

void ServiceFiles(App& app, std::string_view bytes) {
  const std::size_t nul = bytes.find('\0');
  toka::fuzz::WriteHomeFile("SYSTEM/NWSposns.dat", bytes.substr(0, nul));
  // Without a NUL this file is empty. The test is needed because npos + 1 wraps to 0, which would
  // put the whole input here a second time.
  toka::fuzz::WriteHomeFile("NWSDATA.TXT",
                            nul == std::string_view::npos ? "" : bytes.substr(nul + 1));
  toka::LoadNwsSites(app);
  if (app.settings.mapRange < toka::kNwsMinRange || app.settings.mapRange > toka::kNwsMaxRange)
    std::abort();
  toka::LoadNwsData(app, "NWSDATA.TXT");
  // The split covers the whole input, so lines of the positions part reach the field decoder as
  // well.
  for (const std::string& line : toka::fuzz::Split(bytes, '\n'))
    if (toka::NwsWeatherFields(line).size() > 36) std::abort();
}

void Records(App& app, std::string_view bytes) {
  for (const std::string& part : toka::fuzz::Split(bytes, '\n')) {
    // The alarm check and the weather line get a record of P-List width; WeatherLineText below
    // takes the part at its raw length.
    const std::string record = toka::Fit(part, toka::kPListWidth);
    const int verdict = toka::CheckWeatherAlarms(app, record);
    if (verdict != 0 && verdict != 12) std::abort();
    toka::ShowWeatherLine(app, record);
    if (toka::WeatherLineText(part, true).size() > 80) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto app = toka::fuzz::FreshStation();
  toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  toka::StoreRecord(app->lists.plist[1], kWxRecord, toka::kPListWidth);
  toka::StoreRecord(app->lists.latest[1], "W3WX      141200 weather", toka::kLatestWidth);
  app->lists.plistCount = 1;
  app->lists.latestCount = 1;
  app->screen.screenMode = "MAP";
  // Each bit or bit pair picks one setting. For example 0x15 gives rain units 10, metric on, grid
  // square off, latitude 89.9, longitude 77, map range 0.125 and alarm range 1024. StationStream
  // derives its piece sizes from the same byte.
  const unsigned s = data[1];
  static const int kUnits[] = {0, 10, 100, 99};
  app->settings.rainUnits = kUnits[s & 3];
  app->settings.wxAlarm.metric = s & 4;
  app->settings.gridSquare = s & 8;
  app->settings.mapLat = (s & 16) ? 89.9f : 39;
  app->settings.mapLon = (s & 32) ? -179.9f : 77;
  app->settings.mapRange = (s & 64) ? 8192 : 0.125f;
  app->map.view.cursorLat = app->settings.mapLat;
  app->map.view.cursorLon = app->settings.mapLon;
  app->settings.wxAlarm.range = (s & 128) ? 1e9f : 1024;
  const std::string_view rest = toka::fuzz::Bytes(data + 2, size - 2);
  switch (data[0] & 3) {
    case 0:
      RemotePackets(*app, rest);
      break;
    case 1:
      StationStream(*app, rest, s);
      break;
    case 2:
      ServiceFiles(*app, rest);
      break;
    default:
      Records(*app, rest);
      break;
  }
  CheckLists(*app);
  return 0;
}
