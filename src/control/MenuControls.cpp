// The CONTROLS menu and its CW COMMANDS sub-menu.
#include <algorithm>
#include <array>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Menus.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr Single kDxCentreLat = 15;
constexpr Single kWorldRange = 8192;
constexpr double kMinWpm = 1;  // the Morse timing divides by the speed
constexpr double kMaxWpm = 99;

void BeaconsOnly(App& app) {
  // The log flag is set first, but both logging choices also end DX-cluster mode, so neither can
  // be combined with it.
  app.settings.beaconLog = true;
  EndDxClusterMode(app);
}

void OtherLogging(App& app) {
  app.settings.beaconLog = false;
  EndDxClusterMode(app);
}

void ToggleDxCluster(App& app) {
  Settings& s = app.settings;
  // Leaving goes through EndDxClusterMode, while entering just sets the flag. The lines below read
  // the flag again to tell which way the switch went, so this step must stay ahead of them.
  if (s.dxCluster)
    EndDxClusterMode(app);
  else
    s.dxCluster = true;
  SetMorseOutput(app, s.dxCluster);
  // Beacon logging is the opposite of cluster mode: it stops on entry and is switched on when the
  // mode ends, whatever it was before.
  s.beaconLog = !s.dxCluster;
  if (s.dxCluster) {
    s.mapLat = kDxCentreLat;
    s.mapLon = 0;
    s.mapRange = kWorldRange;
    return;
  }
  s.mapLat = s.homeView.lat;
  s.mapLon = s.homeView.lon;
  s.mapRange = s.homeView.range;
  StationLists& l = app.lists;
  // Both the station count and the last latest-list slot limit the loop. Entry 0, the own station,
  // keeps its raw header.
  int last = std::min(l.plistCount, kLatestSlots - 1);
  for (int i = 1; i <= last; ++i) StoreRecord(l.rawHeaders[i], "", kRawHeaderWidth);
}

void ToggleFade(App& app) {
  app.settings.fadeOn = !app.settings.fadeOn;
  // The time is noted only on the change to off, as it marks when Fade ended.
  if (!app.settings.fadeOn) NoteFadeOff(app);
}

void ToggleAutoLog(App& app) {
  app.settings.autoLog = !app.settings.autoLog;
}
void TogglePosFilter(App& app) {
  app.settings.posFilter30ft = !app.settings.posFilter30ft;
}
void ToggleDeadReckoning(App& app) {
  app.settings.deadReckoning = !app.settings.deadReckoning;
}
void ToggleUplinks(App& app) {
  app.settings.uplinksOn = !app.settings.uplinksOn;
}
void ToggleTransmit(App& app) {
  app.settings.transmitOn = !app.settings.transmitOn;
}

// H and V: the band, the path that goes with it and the TNC set up again.
void SetBand(App& app, bool hf) {
  Settings& s = app.settings;
  s.hf = hf;
  bool changed = false;
  // Only a path that begins with the other band's default is swapped; one typed in by the user is
  // kept. "RELAY,WIDE" becomes "NONE" on HF, and going back to VHF gives plain "RELAY", not the
  // longer path.
  if (hf && s.unprotoPath.starts_with("RELAY")) {
    s.unprotoPath = "NONE";
    changed = true;
  }
  if (!hf && s.unprotoPath.starts_with("NONE")) {
    s.unprotoPath = "RELAY";
    changed = true;
  }
  // A KAM is set up again on each band choice, even if the path stayed the same. Other TNCs are
  // left alone unless the path changed.
  if (changed || s.kam) InitialiseTnc(app);
}

void Hf(App& app) {
  SetBand(app, true);
}
void Vhf(App& app) {
  SetBand(app, false);
}

void MorseOn(App& app) {
  SetMorseOutput(app, true);
}
void MorseOff(App& app) {
  SetMorseOutput(app, false);
}

void ToggleDxFreq(App& app) {
  // Outside cluster mode the key does nothing, and the setting keeps its value.
  if (app.settings.dxCluster) app.settings.morseDxFreq = !app.settings.morseDxFreq;
}

void MorseTest(App& app) {
  // The call comes from the first 9 characters of the own record, without the padding: "N0CALL   "
  // sends "test de N0CALL".
  SendMorse(app, "test de " + RTrim(Left(app.lists.plist[0], 9)));
}

void MorseSpeed(App& app) {
  double wpm = Int(Val(InputLine(app, "Speed in WPM")));
  // The fraction is dropped before the range test: 12.7 sets 12, while 0.5 becomes 0 and is
  // refused. A refused entry leaves the old speed in place.
  if (wpm >= kMinWpm && wpm <= kMaxWpm) app.screen.morseSpeed = static_cast<int>(wpm);
}

// Keys are compared exactly with the answer, so each must agree with the capital shown in the menu
// text.
constexpr std::array kControls = {
    MenuItem{'B', BeaconsOnly},
    MenuItem{'D', ToggleDxCluster},
    MenuItem{'F', ToggleFade},
    MenuItem{'G', ToggleAutoLog},
    MenuItem{'H', Hf},
    MenuItem{'O', OtherLogging},
    MenuItem{'P', TogglePosFilter},
    MenuItem{'R', ToggleDeadReckoning},
    MenuItem{'U', ToggleUplinks},
    MenuItem{'V', Vhf},
    MenuItem{'X', ToggleTransmit},
    MenuItem{'W', CwMenu},
};

constexpr std::array kCw = {
    MenuItem{'E', MorseOn},   MenuItem{'D', MorseOff},   MenuItem{'F', ToggleDxFreq},
    MenuItem{'T', MorseTest}, MenuItem{'S', MorseSpeed},
};

}  // namespace

const Menu& ControlsMenuTable() {
  static const Menu m{"CONTROLS:   Bcns, DX, Fade, HF, loG, Othr, PosFil, dR, Xmt, Uplnks, VHF, cW",
                      kControls};
  return m;
}

const Menu& CwMenuTable() {
  static const Menu m{"CW COMMANDS:  Enable,  Disable,  FREQ(dx), Setspeed, Test", kCw};
  return m;
}

// Both bottom lines: CW S changes the speed shown on the status line, and its
// typed-input prompt sits on that row.
std::string ControlsMenu(App& app) {
  // The answer is held while the status line is redrawn, so that the redraw also follows a CW
  // sub-menu run from inside this call.
  std::string answer = RunMenu(app, ControlsMenuTable());
  DrawStatusLine(app);
  return answer;
}

void CwMenu(App& app) {
  RunMenu(app, CwMenuTable());
}

}  // namespace toka
