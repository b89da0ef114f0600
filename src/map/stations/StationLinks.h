// What station drawing reads and changes outside its own state: the map
// view (centre, range, cursor, cosine of the centre latitude, 3-D mode),
// the FEATURES switches, the coverage plot mode and two main-loop values.
// Their owners have not published them yet, so they are held in
// StationLinkStandIns for now; every use goes through the accessors below,
// and only these bodies change when the owners' fields arrive.
#pragma once

#include "core/Text.h"

namespace toka {

struct App;

struct StationLinkStandIns {
  // Map view.
  Single centreLat = 0;
  Single centreLon = 0;
  Single range = 64;
  Single cosLat = 1;  // cosine of the centre latitude
  Single cursorLat = 0;
  Single cursorLon = 0;
  bool threeD = false;
  // FEATURES switches.
  bool calls = true;
  bool headings = true;
  bool tint = false;
  // Coverage plot mode: 0 none, -1 PHG plot, 2 DF signal plot, 3 after it.
  int plotMode = 0;
  // Main loop: the first alarm display was made; when the device port was
  // last serviced (seconds since midnight).
  bool firstAlarmShown = false;
  double lastDeviceService = 0;
};

Single& ViewCentreLat(App& app);
Single& ViewCentreLon(App& app);
Single& ViewRange(App& app);
Single& ViewCosLat(App& app);
Single& CursorLat(App& app);
Single& CursorLon(App& app);
bool& ThreeDMode(App& app);
bool& CallsSwitch(App& app);
bool& HeadingsSwitch(App& app);
bool& TintSwitch(App& app);
int& PlotMode(App& app);
bool& FirstAlarmShown(App& app);
double& LastDeviceService(App& app);

}  // namespace toka
