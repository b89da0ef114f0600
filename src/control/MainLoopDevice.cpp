// The device-port step of a main-loop pass: GPS fix, street-map output,
// HSP switching, or a weather-station / DF-unit read.
#include "control/App.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "control/MainLoopSteps.h"
#include "map/Stations.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kNmeaThreshold = 40;
constexpr int kWxDfThreshold = 1;

bool GpsStep(App& app, Single now) {
  // With 40 bytes or fewer waiting, nothing is read and they stay for a later pass. Returning
  // false also lets the loop idle.
  if (DeviceBytesWaiting(app) <= kNmeaThreshold) return false;
  if (Elapsed(now, app.loop.lastDeviceService) <= app.settings.devicePeriod) return false;
  ReadNmeaFix(app);
  Housekeeping(app);
  return true;
}

bool StreetMapStep(App& app, Single now) {
  if (Elapsed(now, app.loop.lastDeviceService) <= app.settings.devicePeriod) return false;
  StreetsOutput(app);
  app.loop.lastDeviceService = now;
  return true;
}

bool WxDfStep(App& app, Single now) {
  if (DeviceBytesWaiting(app) <= kWxDfThreshold) return false;
  if (Elapsed(now, app.loop.lastWxDfRead) <= app.settings.devicePeriod) return false;
  // The time is stamped before the read, so even a read that brings nothing waits a full device
  // period before the next one.
  app.loop.lastWxDfRead = now;
  if (app.settings.wxStation)
    ReadWxStation(app);
  else
    ReadDfUnit(app);
  StationLists& l = app.lists;
  // Entry 0 is the own station, so the reading is plotted there. The work record must be copied to
  // the plot buffer before PlotStation runs.
  l.currentPList = 0;
  l.plotBuffer = l.workRecord;
  PlotStation(app);
  return true;
}

}  // namespace

bool DevicePortStep(App& app) {
  const Settings& s = app.settings;
  Single now = static_cast<Single>(app.plat.clock().timer());
  // The first setting that is on takes the port for the whole pass, even when its step is not yet
  // due: with GPS on, the weather station is not read.
  if (s.gps) return GpsStep(app, now);
  if (s.streetMap) return StreetMapStep(app, now);
  if (s.hsp) {
    HspStep(app);
    return false;
  }
  if (s.wxStation || s.dfFlag != 0) return WxDfStep(app, now);
  return false;
}

}  // namespace toka
