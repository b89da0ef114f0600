// DX-cluster lines: spots, announcements, weather, user locations and talk
// lines, and the prefix table that places spotted calls on the map.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

inline constexpr int kDxPrefixMax = 450;

struct DxPrefix {
  std::string prefix;  // up to 3 characters
  Single lat = 0;
  Single lon = 0;  // west-positive
};

struct DxState {
  std::string userCall = "xxxx";  // the call of the last "User" line
  bool tableRead = false;
  std::array<DxPrefix, kDxPrefixMax + 1> table;  // entries 1..count
  int count = 0;
};

// The prefix key of a DX call (columns 1.. of the call as it stands in a
// spot): "*" + district for VE and VA, "#" + district for A, K, N and W
// calls with a second letter A-G, else the call's first 9 characters.
std::string DxPrefixKey(std::string_view call);
// The position text "/lat/lon" (hundredths blanked, spread by a random few
// degrees) of the last table entry that does not sort after the key, or ""
// when there is none.
std::string DxPrefixPosition(App& app, std::string_view key);
// Reads the prefix table from "dxcalls.dat" (bounded, up to "END").
void ReadDxPrefixes(App& app);

// The spot's frequency field passes the band filter (0 all, 1 HF, 2 VHF).
bool DxBandPasses(Single filter, Single megahertz);

}  // namespace toka
