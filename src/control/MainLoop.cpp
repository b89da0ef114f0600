// The polling main loop: one pass services, in a fixed order, the
// housekeeping, a deferred station plot, the TNC port, the mouse, one
// keyboard command and the device port.
#include <algorithm>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "control/MainLoopSteps.h"
#include "map/Stations.h"
#include "tnc/PortWatch.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr Single kHousekeepingPeriod = 5;
constexpr Single kDeferredPlotDelay = 2;
constexpr int kMouseThreshold = 2;  // more than this many bytes: read reports
// Longest idle wait of a quiet pass: nothing but the timers wakes a quiet
// loop; keys and port input end the platform's wait early.
constexpr double kIdleCap = 5;

Single Now(App& app) {
  return static_cast<Single>(app.plat.clock().timer());
}

bool HousekeepingDue(const App& app, Single now) {
  return Elapsed(now, app.loop.lastHousekeeping) > kHousekeepingPeriod;
}

}  // namespace

bool DeferredPlotDue(const App& app, Single now) {
  // No absolute value here: after midnight the plot waits for the next deferral.
  Single t = app.loop.pendingPlotTime;
  return t != 0 && now - t > kDeferredPlotDelay;
}

void RunDeferredPlot(App& app) {
  LoopState& l = app.loop;
  StationLists& lists = app.lists;
  const std::string call = Left(lists.workRecord, 10);
  const int i = l.pendingPlotIndex;
  // The P-List may have moved since the fix was made (rotation, deletion):
  // the record goes to its own station, wherever that is now.
  const bool moved = i >= 0 && (i > lists.plistCount || Left(lists.plist[i], 10) != call);
  lists.currentPList = moved ? FindInPList(lists, call) : i;
  l.pendingPlotIndex = -1;
  app.lists.plotBuffer = app.lists.workRecord;
  PositionListUpdate(app, " Pos");
  l.pendingPlotTime = 0;
  PlotStation(app);
}

bool TncReadDue(const App& app, int waiting) {
  const Settings& s = app.settings;
  return s.tncInUse && waiting > kTncReadThreshold && s.portMode == "TNC";
}

Single SecondsToNextTimer(const App& app) {
  Single now = static_cast<Single>(app.plat.clock().timer());
  Single next = kHousekeepingPeriod - Elapsed(now, app.loop.lastHousekeeping);
  if (app.loop.pendingPlotTime != 0)
    next = std::min(next, kDeferredPlotDelay - (now - app.loop.pendingPlotTime));
  return std::max<Single>(next, 0);
}

void MainLoopPass(App& app) {
  LoopState& l = app.loop;
  l.commandRan = false;
  bool worked = false;

  app.err.lastError = kErrNone;
  if (HousekeepingDue(app, Now(app))) {
    Housekeeping(app);
    worked = true;
  }
  if (DeferredPlotDue(app, Now(app))) {
    RunDeferredPlot(app);
    worked = true;
  }
  if (TncReadDue(app, TncBytesWaiting(app))) {
    ServiceTnc(app);
    worked = true;
  }
  app.cmd.command.clear();
  if (app.settings.mouse && DeviceBytesWaiting(app) > kMouseThreshold) {
    ReadMouseReports(app);
    worked = true;
  }
  Dispatch(app);
  worked = DevicePortStep(app) || worked || l.commandRan;
  PortWatchStep(app);
  ++l.passes;

  if (!worked && !l.quit && !app.err.fatal)
    app.plat.idle(std::min<double>(SecondsToNextTimer(app), kIdleCap));
}

void MainLoop(App& app) {
  while (!app.loop.quit && !app.err.fatal) {
    if (app.plat.stopRequested()) {
      QuitConfirmed(app);
      break;
    }
    MainLoopPass(app);
  }
}

}  // namespace toka
