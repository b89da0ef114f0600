// OPERATIONS Q: the station's own position query, for the area around the
// map cursor. The housekeeping sends it twice, 5 s apart.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "decode/Query.h"

namespace toka {

namespace {

constexpr Single kHfRadius = 4096;
constexpr Single kVhfRadius = 64;
constexpr Single kLargestRadius = 9999;  // four columns
constexpr int kQuerySends = 2;

}  // namespace

// The radius has four columns: a four-digit radius goes without its
// leading blank, so that 4096 is not cut to 409.
std::string QueryText(Single lat, Single lon, Single radius, bool lonReversed) {
  Single sent = lonReversed ? -lon : lon;
  std::string miles = Str(radius);
  if (miles.size() > 4) miles = LTrim(miles);
  return "?TOKA?" + Fit(Str(lat), 6) + "," + Fit(Str(sent), 7) + "," + Left(miles, 4);
}

void QueryDialog(App& app) {
  Single radius = app.settings.hf ? kHfRadius : kVhfRadius;
  std::string typed = Trim(InputLine(
      app, "Query stations within how many miles of the cursor (" + Trim(Str(radius)) + ")? "));
  if (!typed.empty()) radius = std::clamp(S(Int(Val(typed))), Single{0}, kLargestRadius);
  const MapView& v = app.map.view;
  app.tnc.tx.queuedQuery = QueryText(v.cursorLat, v.cursorLon, radius, app.tnc.queryLonReversed);
  app.settings.queryRepeat = kQuerySends;
}

}  // namespace toka
