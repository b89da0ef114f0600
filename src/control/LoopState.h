// Main-loop timers and pending work. Every timer is the clock value (seconds
// since midnight) of the last time its task ran; elapsed times are taken by
// absolute difference so that each task runs once when the clock wraps.
#pragma once

#include "core/Text.h"

namespace toka {

struct LoopState {
  Single lastHousekeeping = 0;
  // A station update deferred by the GPS decoder: 0 / -1 when none.
  Single pendingPlotTime = 0;
  int pendingPlotIndex = -1;
  Single lastKeyTime = 0;        // last processed command
  Single lastDeviceService = 0;  // GPS read, street-map output, HSP switch-back
  Single lastWxDfRead = 0;
  Single lastChannelSample = 0;
  Single lastBulletinNotice = 0;
  Single fadeOffTime = 0;  // when the Fade control was switched off

  // NETCON: one station of the net controlled per cycle.
  bool netcon = false;
  Single netconPeriod = 0;
  Single lastNetconStep = 0;

  bool dxBusy = false;       // DX-cluster step running; cleared by the housekeeping
  bool alarmShown = false;   // the alarm station was shown since the flag was raised
  bool screenSaved = false;  // "ScrnSaved..." is on the screen
  bool newBulletin = false;  // announced after the next command
  int txDelayUnit = 1;       // 2 on HF: multiplies the transmit pauses

  // Set by the quit command; the loop ends after the pass.
  bool quit = false;
  // Set by AfterCommand: the pass processed a command.
  bool commandRan = false;
  // Exit status of the run when it stopped (quit 0, fatal or refused start 1).
  int exitStatus = 0;
  long long passes = 0;
};

}  // namespace toka
