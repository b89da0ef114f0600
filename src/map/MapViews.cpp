// Changing the view: zoom, stored views, fitting all stations, following a
// tracked station, and the off-screen note of the browse keys.
#include <cmath>

#include "control/Prompt.h"
#include "core/Position.h"
#include "map/MapGeometry.h"
#include "map/MapView.h"

namespace toka {

namespace {

// Changes the view by writing its centre and range to app.settings. Zooming, recalling and fitting
// then repaint through ShowMap, while FollowStation only moves the centre and returns true,
// leaving the repaint to its caller. StoreView copies the same settings into a slot for RecallView
// to bring back.
bool StorableSlot(int n) {
  return n == 3 || n == 5 || n == 7 || n == 9;
}

Single Sign(Single v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Degrees and minutes of a P-List record's position, as the fit reads them.
Single RecordDegrees(std::string_view rec, int degCol, int degLen) {
  // The five characters after the degrees are the minutes: "47" followed by "30.00" gives 47.5.
  return S(Val(Mid(rec, degCol, degLen)) + Val(Mid(rec, degCol + degLen, 5)) / 60);
}

}  // namespace

void ZoomView(App& app, Single factor) {
  Settings& s = app.settings;
  // The range is not limited here; ShowMapNoSelect does that before painting.
  s.mapRange *= factor;
  s.mapLat = app.map.view.cursorLat;
  s.mapLon = app.map.view.cursorLon;
  ShowMap(app);
}

void RecallView(App& app, int n) {
  const ViewSlot* v = nullptr;
  if (n == 0) v = &app.settings.homeView;
  if (n == 1 || StorableSlot(n)) v = &app.settings.views[n];
  // A latitude of 0 marks an empty slot, and recalling one leaves the view alone.
  if (!v || v->lat == 0) return;
  app.settings.mapLat = v->lat;
  app.settings.mapLon = v->lon;
  app.settings.mapRange = v->range;
  ShowMap(app);
}

void StoreView(App& app, int n) {
  if (!StorableSlot(n)) return;
  const Settings& s = app.settings;
  app.settings.views[n] = {s.mapLat, s.mapLon, s.mapRange};
}

void StoreViewMenu(App& app) {
  std::string reply = PromptKey(app, "(USA is in 1).  SAVE CURRENT MAP IN  3, 5, 7, or 9");
  // Other digits pass this test too, but StoreView ignores them, so view 1 cannot be overwritten
  // from here.
  if (reply.size() == 1 && reply[0] >= '0' && reply[0] <= '9') StoreView(app, reply[0] - '0');
}

void FitAllStations(App& app) {
  Single hiLat = 0, hiLon = 0, loLat = 60, loLon = 99;
  bool any = false;
  const StationLists& l = app.lists;
  for (int i = 1; i <= l.plistCount && i < kPListSlots; ++i) {
    const std::string& rec = l.plist[i];
    Single lat = RecordDegrees(rec, 26, 2);
    Single lon = RecordDegrees(rec, 35, 3);
    if (!(lat > 20 && lon > 63 && lon < 100)) continue;
    any = true;
    hiLat = std::fmax(hiLat, lat);
    hiLon = std::fmax(hiLon, lon);
    loLat = std::fmin(loLat, lat);
    loLon = std::fmin(loLon, lon);
  }
  // With no station in the area the extremes are meaningless: keep the view.
  if (!any) return;
  Single a = std::fabs(hiLat - loLat) / 2;
  Single b = std::fabs(hiLon - loLon) / 2;
  // Half spreads of 2 degrees in latitude and 5 in longitude give 2.6 < 5, so r is 5 * 42 + 1 =
  // 211. The added 1 keeps log2 finite when a single station makes both spreads 0.
  Single r = a * 1.3f < b ? b * 42 + 1 : a * 60 + 1;
  Settings& s = app.settings;
  // The next power of two above r: 211 becomes 256, and an exact 64 becomes 128.
  s.mapRange = std::exp2(std::floor(std::log2(r)) + 1);
  s.mapLat = loLat + a;
  s.mapLon = loLon + b;
  ShowMap(app);
}

bool FollowingCurrent(const App& app) {
  const StationLists& l = app.lists;
  return l.tracked != -1 && l.currentPList == l.tracked;
}

bool FollowStation(App& app, Single lat, Single lon, bool forced) {
  if (!forced && !FollowingCurrent(app)) return false;
  Settings& s = app.settings;
  const Single dn = s.mapLat - lat;
  const Single dw = s.mapLon - lon;
  // The allowed offset in degrees of longitude, which widens as cosLat shrinks.
  const Single w = s.mapRange / (app.map.view.cosLat * 75);
  const Single n = 0.7f * s.mapRange / 75;
  if (std::fabs(dw) > w) {
    // The centre moves past the station, leaving room ahead of it. With w = 1, centre 100 and
    // station 98.5, the new centre is 97.7.
    s.mapLon = lon - Sign(dw) * 0.8f * w;
    s.mapLat = lat;
    return true;
  }
  if (std::fabs(dn) > n) {
    s.mapLat = lat - Sign(dn) * 0.8f * n;
    s.mapLon = lon;
    return true;
  }
  return false;
}

bool OffScreenCheck(App& app, int index) {
  // An index outside the list counts as on screen, so no note is printed.
  if (index < 0 || index >= kPListSlots) return true;
  RecordPosition p = ReadPosition(app.lists.plist[index]);
  const Settings& s = app.settings;
  // At range 110 the station may lie up to 2 degrees of latitude from the centre.
  if (std::fabs(s.mapLon - p.lon) <= s.mapRange / 38 &&
      std::fabs(s.mapLat - p.lat) <= s.mapRange / 55)
    return true;
  const int n = app.screen.textRows;
  PrintAt(app, n, 1,
          " NOTE:  STATION IS OFF SCREEN.   HIT HOME KEY TO RE-CENTER and RE-DRAW MAP     ");
  BoxRows(app, n, n, 14);
  return false;
}

}  // namespace toka
