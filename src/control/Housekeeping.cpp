// The 5-second housekeeping: stamps, seed, the periodic steps of the other
// parts, the hourly tick, alarms and the screen saver.
#include "control/App.h"
#include "control/Commands.h"
#include "control/Config.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "files/Files.h"
#include "map/Stations.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

namespace {

constexpr Single kScreenSaverDelay = 300;
constexpr Single kChannelSamplePeriod = 15;
constexpr Single kFadeOffLimit = 3600;
constexpr int kAlarmBeeps = 8;
constexpr double kAlarmHertz = 2000;

void HourlyTick(App& app) {
  StationLists& l = app.lists;
  // Housekeeping rebuilds the stamps before this step, so the hour read here is current.
  int hour = static_cast<int>(Val(Mid(l.receiptStamp, 3, 2)));
  // The newest slot holds the hour it was opened for. The tick therefore follows a change of the
  // clock hour, not 60 elapsed minutes.
  if (hour == l.heard[l.heardSlots][0]) return;
  OpenNewHourSlot(l);
  ExpireDfBearing(app);
  TimeTick(app);
}

void SoundAlarm(App& app) {
  StationLists& l = app.lists;
  if (!l.alarmFlag) {
    // Rearms the display, so that the next alarm shows its station again.
    app.loop.alarmShown = false;
    return;
  }
  if (!app.settings.beepsOff) {
    // The beeps block the loop: the pauses alone take 8 times 0.1 s on each pass while the alarm
    // lasts.
    for (int i = 0; i < kAlarmBeeps; ++i) {
      app.plat.sound().tone(kAlarmHertz, 1);
      Pause(app, 0.1f);
    }
  }
  // The sound repeats on every pass, but the station is brought up once per alarm, leaving the
  // operator free to move on.
  if (!app.loop.alarmShown) {
    app.loop.alarmShown = true;
    ShowStation(app, l.alarm);
  }
}

void ScreenSaver(App& app, Single now) {
  if (!app.settings.screenSaver) return;
  if (Elapsed(now, app.loop.lastKeyTime) <= kScreenSaverDelay) return;
  Display& d = app.plat.display();
  d.cls();
  d.locate(12, 35);
  d.print("ScrnSaved...", false);
  // RunCommandKey tests this flag and redraws the map and status line before the next key acts.
  app.loop.screenSaved = true;
}

}  // namespace

void Housekeeping(App& app) {
  LoopState& loop = app.loop;
  Settings& s = app.settings;
  Single now = static_cast<Single>(app.plat.clock().timer());
  // Stamped at the start, so the time the steps below take counts towards the next interval.
  loop.lastHousekeeping = now;
  MakeOwnStamps(app);
  app.plat.clock().randomize(now);

  if (s.dxCluster) {
    DxClusterStep(app);
    loop.dxBusy = false;
  }
  if (loop.netcon && Elapsed(now, loop.lastNetconStep) > loop.netconPeriod) {
    NetconStep(app);
    loop.lastNetconStep = now;
  }
  HourlyTick(app);
  SoundAlarm(app);
  ScreenSaver(app, now);
  TransmitScheduler(app);
  TopRowNotices(app);
  loop.txDelayUnit = s.hf ? 2 : 1;
  if (app.lists.beaconLogDue) {
    // Cleared before the write, so a request raised during it is kept for the next pass.
    app.lists.beaconLogDue = false;
    WriteBeaconLog(app);
  }
  if (Elapsed(now, loop.lastChannelSample) > kChannelSamplePeriod) {
    ChannelLoadSample(app);
    loop.lastChannelSample = now;
  }
  // Fading that was switched off comes back by itself after more than 3600 seconds.
  if (!s.fadeOn && Elapsed(now, loop.fadeOffTime) > kFadeOffLimit) s.fadeOn = true;
  BackupAgeStep(app);
}

// While the alarm flag is still set, this makes the next SoundAlarm show the station once more.
void ClearFirstAlarmDisplay(App& app) {
  app.loop.alarmShown = false;
}

}  // namespace toka
