// The GPS decoder and the ARNAV reader on arbitrary lines. Byte 1 picks
// the settings and the screen; then each line (split at "\n") is handed on
// by its first character: "D" the device port, "S" the shared TNC port,
// "P" a packet from another station (its info field), "A" an ARNAV burst
// (its first packet; the records follow, split at "|", on the TNC port).
// The second character moves the clock by up to 4 s first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/StationLists.h"
#include "decode/Handoffs.h"
#include "decode/MonitorLine.h"
#include "fuzz/FuzzPort.h"
#include "fuzz/FuzzStation.h"
#include "tnc/Tnc.h"
#include "tnc/TncHandoffs.h"
#include "tnc/TncState.h"

namespace {

constexpr const char* kOwnRecord = "N0OWN     141200 !******/3930.00N/07715.00W-000/000";

void Check(const toka::App& app) {
  const toka::StationLists& l = app.lists;
  if (l.plistCount < 0 || l.plistCount >= l.plistCapacity) std::abort();
  for (int i = 0; i <= l.plistCount; ++i)
    if (l.plist[i].size() != static_cast<std::size_t>(toka::kPListWidth)) std::abort();
  const int pending = app.loop.pendingPlotIndex;
  if (pending < -1 || pending > l.plistCount) std::abort();
  if (pending >= 0 && l.workRecord.size() != static_cast<std::size_t>(toka::kPListWidth))
    std::abort();
  if (l.nmea2Station < -1 || l.nmea2Station > l.plistCount) std::abort();
}

void OneLine(toka::App& app, toka::fuzz::FuzzPort& tnc, const std::string& line) {
  const std::string rest = line.size() > 2 ? line.substr(2) : "";
  switch (line[0]) {
    case 'D':
      toka::DecodeNmeaFix(app, rest, toka::Left(app.lists.plist[0], 10));
      break;
    case 'S':
      toka::ClearGpsPlotRequests(app);
      toka::DecodeLineAndPlot(app, rest);
      toka::PlotGpsRequests(app);
      break;
    case 'A': {
      const std::size_t bar = rest.find('|');
      std::string records = bar == std::string::npos ? "" : rest.substr(bar + 1);
      for (char& c : records)
        if (c == '|') c = '\r';
      tnc.arrive(records);
      toka::DecodeLineAndPlot(app, "W1AW-9>GPS:\x02" + rest.substr(0, bar));
      break;
    }
    default:
      toka::ClearGpsPlotRequests(app);
      toka::DecodeLineAndPlot(app, "W1AW-" + std::to_string(line[0] & 15) + ">GPS:" + rest);
      toka::PlotGpsRequests(app);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  auto app = toka::fuzz::FreshStation();
  toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  const unsigned mode = data[0];
  app->settings.hsp = mode & 1;
  app->settings.spm = mode & 2;
  app->settings.posCorrection = mode & 4;
  app->settings.ggaInfo = mode & 8;
  app->dev.timesync = mode & 16;
  app->settings.utcClock = mode & 32;
  app->settings.arnav = true;
  app->settings.refLat = (mode & 64) ? 39.5f : 0;
  app->settings.refLon = (mode & 64) ? 77.25f : 0;
  app->screen.screenMode = (mode & 128) ? "VIEW" : "MAP";
  auto owned = std::make_unique<toka::fuzz::FuzzPort>(toka::kTncReceiveBuffer);
  toka::fuzz::FuzzPort& tnc = *owned;
  app->tnc.tncPort = std::move(owned);
  if (mode & 1) tnc.setDtr(false);  // the shared port is with the receiver

  int lines = 0;
  for (const std::string& line : toka::fuzz::Split(toka::fuzz::Bytes(data + 1, size - 1), '\n')) {
    if (line.empty() || ++lines > 64) continue;
    if (line.size() > 1) app->plat.clock().sleep((static_cast<unsigned char>(line[1]) % 64) / 16.0);
    OneLine(*app, tnc, line);
    Check(*app);
  }
  return 0;
}
