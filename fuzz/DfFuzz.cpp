// DF units and PHG codes on arbitrary input. Byte 1 picks the unit (Doppler
// or VRNDA), relative mode, the refresh period and the plot mode; byte 2
// how the stream after it is cut into arrivals on the device port, read by
// ReadDfUnit. The stream's lines are also taken as P-List records (from
// column 44: symbol, then code or course and speed, bearing and NRQ) for
// the PHG code, radius, coverage circle, bearing line and own-code writer.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/StationLists.h"
#include "df/DfPlots.h"
#include "df/DfUnit.h"
#include "df/Phg.h"
#include "fuzz/FuzzPort.h"
#include "fuzz/FuzzStation.h"
#include "map/stations/StationHandoffs.h"
#include "tnc/TncState.h"

namespace {

constexpr const char* kOwnRecord = "N0OWN     141200 @141200/3930.00N/07715.00W>300/020 DF";

void Check(bool ok) {
  if (!ok) std::abort();
}

void Unit(toka::App& app, std::string_view stream, unsigned cut) {
  auto owned = std::make_unique<toka::fuzz::FuzzPort>(toka::kDeviceReceiveBuffer);
  toka::fuzz::FuzzPort& port = *owned;
  app.tnc.devicePort = std::move(owned);
  std::size_t at = 0;
  for (unsigned step = 0; at < stream.size(); ++step) {
    std::size_t piece = 1 + (cut * 7 + step * 13) % 120;
    if ((cut & 0x80) && step % 8 == 7) piece = toka::kDeviceReceiveBuffer + 50;
    port.arrive(stream.substr(at, piece));
    at += piece;
    toka::ReadDfUnit(app);
    const std::string& w = app.lists.workRecord;
    Check(w.size() == toka::kPListWidth);
    if (w != app.lists.plist[0]) {
      const int b = static_cast<int>(toka::Val(toka::Mid(w, 53, 3)));
      Check(toka::Mid(w, 52, 1) == "/" && b >= 0 && b <= 359);
      Check(toka::At(w, 57) >= '0' && toka::At(w, 57) <= '8' && toka::At(w, 58) == '0');
      Check(toka::At(w, 59) >= '0' && toka::At(w, 59) <= '8');
    }
  }
}

void Record(toka::App& app, const std::string& line, int plotMode) {
  std::string r = toka::Fit(std::string(kOwnRecord).substr(0, 43) + line, toka::kPListWidth);
  const toka::RecordCode rc = toka::CodeForRecord(r, toka::At(r, 44));
  Check(rc.code.size() == 7 && (rc.commentColumn == 45 || rc.commentColumn == 53));
  const double miles = toka::PhgRadiusMiles(rc.code, plotMode);
  Check(std::isfinite(miles) && miles > 0);
  app.map.plotMode = plotMode;
  toka::DrawCoverageCircle(app, r, 320, 175, 12, line.empty() ? 0 : line[0] % 11);
  toka::DrawDfBearingLine(app, r, 320, 175);
  toka::DfLinePattern(static_cast<int>(std::clamp(toka::Val(toka::Mid(r, 57, 3)), 0.0, 999.0)));
  toka::WriteOwnCode(r, rc.code);
  Check(r.size() == toka::kPListWidth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto app = toka::fuzz::FreshStation();
  toka::StoreRecord(app->lists.plist[0], kOwnRecord, toka::kPListWidth);
  app->settings.dfFlag = (data[0] & 1) ? 99 : -1;
  app->df.relativeMode = data[0] & 2;
  static const float kPeriods[] = {1, 2, 7.5f, 30};
  app->settings.devicePeriod = kPeriods[(data[0] >> 2) & 3];
  static const int kPlotModes[] = {-1, 0, 2, 3};
  const int plotMode = kPlotModes[(data[0] >> 4) & 3];
  app->settings.mapLat = 39.5f;
  app->settings.mapLon = 77.25f;
  app->settings.mapRange = (data[0] & 64) ? 0.125f : 8192;
  app->map.view.cosLat = std::cos(39.5f / 57.296f);
  app->map.view.pixelsPerDegree = 10000 / app->settings.mapRange;
  app->screen.screenMode = "MAP";
  const std::string_view stream = toka::fuzz::Bytes(data + 2, size - 2);
  Unit(*app, stream, data[1]);
  std::size_t at = 0;
  while (at < stream.size()) {
    std::size_t end = stream.find('\r', at);
    if (end == std::string_view::npos) end = stream.size();
    Record(*app, std::string(stream.substr(at, std::min<std::size_t>(end - at, 80))), plotMode);
    at = end + 1;
  }
  return 0;
}
