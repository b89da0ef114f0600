// The DX prefix table: read once from "dxcalls.dat", searched for the last
// entry at or before a call's prefix.
#include <cctype>

#include "control/App.h"
#include "control/Control.h"
#include "core/Position.h"
#include "decode/DxCluster.h"

namespace toka {

namespace {

constexpr int kMaxFields = 3 * (kDxPrefixMax + 1);

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string DxPrefixKey(std::string_view call) {
  const char a = At(call, 1), b = At(call, 2);
  // "VE3ABC" gives "*3" and "KA1XYZ" gives "#1", while "W1ABC" stays whole because its second
  // character is a digit.
  const char district = IsDigit(At(call, 3)) ? At(call, 3) : At(call, 2);
  if ((a == 'V' && b == 'E') || (a == 'V' && b == 'A')) return std::string("*") + district;
  if ((a == 'A' || a == 'K' || a == 'N' || a == 'W') && b >= 'A' && b <= 'G')
    return std::string("#") + district;
  return Left(call, 9);
}

void ReadDxPrefixes(App& app) {
  DxState& dx = app.dec.dx;
  // Set before the open, so a missing file is not tried again at each lookup.
  dx.tableRead = true;
  dx.count = 0;
  auto file = app.plat.files().open("dxcalls.dat", FileMode::Read);
  if (!file) {
    app.err.fileContext = "dxcalls.dat";
    RaiseError(app, kErrFileNotFound);
    return;
  }
  std::string prefix, lat, lon;
  for (int fields = 0; fields < kMaxFields && dx.count < kDxPrefixMax; fields += 3) {
    if (!file->readField(prefix) || UCase(prefix) == "END") break;
    // A record cut short ends the table before count is raised, so no half-filled entry is
    // searched.
    if (!file->readField(lat) || !file->readField(lon)) break;
    DxPrefix& e = dx.table[++dx.count];
    e.prefix = Left(prefix, 3);
    e.lat = S(Val(lat));
    e.lon = S(Val(lon));
  }
  file->close();
}

std::string DxPrefixPosition(App& app, std::string_view key) {
  DxState& dx = app.dec.dx;
  if (!dx.tableRead) ReadDxPrefixes(app);
  Single lat = 0, lon = 0;
  // The table must be in ascending order, since the first prefix beyond the key ends the search
  // and the entry before it stands.
  for (int i = 1; i <= dx.count; ++i) {
    const std::string& p = dx.table[i].prefix;
    const size_t blank = p.find(' ');
    // A blank shortens the comparison: "K " is compared on one character only.
    const int n = blank == std::string::npos ? 3 : static_cast<int>(blank);
    if (Left(p, n) > Left(key, n)) break;
    lat = dx.table[i].lat;
    lon = dx.table[i].lon;
  }
  // Still 0 when no entry was accepted; Spot then places nothing.
  if (lat == 0) return {};
  Clock& clock = app.plat.clock();
  // Shifts by whole degrees, up to 2 in latitude and 3 in longitude, so calls sharing a prefix can
  // land apart.
  lat += S(Int(clock.rnd() * 5) - 2);
  clock.randomize(clock.timer());
  lon += S(Int(clock.rnd() * 7) - 3);
  lat = std::clamp(lat, -89.0f, 89.0f);
  // A shift across the date line wraps, as 182 becomes -178.
  if (lon > 180) lon -= 360;
  if (lon < -180) lon += 360;
  const PositionTexts t = WritePosition(lat, lon);
  std::string text = "/" + t.lat + "/" + t.lon;
  SetMid(text, 6, "   ");
  SetMid(text, 16, "   ");
  return text;
}

// The two bands overlap: 28 MHz passes both filter 1 and filter 2.
bool DxBandPasses(Single filter, Single megahertz) {
  if (filter == 1) return megahertz < 30;
  if (filter == 2) return megahertz > 26;
  return true;
}

}  // namespace toka
