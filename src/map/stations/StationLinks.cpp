/*
 * Each accessor returns a reference into app.stations.links, so callers read and assign through
 * the same call and a change is seen at once by other users of that field. Values are neither
 * checked nor clamped here, and a reference must not outlive the App it came from.
 */
#include "map/stations/StationLinks.h"

#include "control/App.h"

namespace toka {

Single& ViewCentreLat(App& app) {
  return app.stations.links.centreLat;
}
Single& ViewCentreLon(App& app) {
  return app.stations.links.centreLon;
}
Single& ViewRange(App& app) {
  return app.stations.links.range;
}
Single& ViewCosLat(App& app) {
  return app.stations.links.cosLat;
}
Single& CursorLat(App& app) {
  return app.stations.links.cursorLat;
}
Single& CursorLon(App& app) {
  return app.stations.links.cursorLon;
}
bool& ThreeDMode(App& app) {
  return app.stations.links.threeD;
}
bool& CallsSwitch(App& app) {
  return app.stations.links.calls;
}
bool& HeadingsSwitch(App& app) {
  return app.stations.links.headings;
}
bool& TintSwitch(App& app) {
  return app.stations.links.tint;
}
int& PlotMode(App& app) {
  return app.stations.links.plotMode;
}
bool& FirstAlarmShown(App& app) {
  return app.stations.links.firstAlarmShown;
}
double& LastDeviceService(App& app) {
  return app.stations.links.lastDeviceService;
}

}  // namespace toka
