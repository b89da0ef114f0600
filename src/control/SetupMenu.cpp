// The SETUP menu (Alt-S) and its sub-menus.
#include <algorithm>
#include <optional>
#include <string_view>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Config.h"
#include "control/Hooks.h"
#include "control/Prompt.h"
#include "control/Setup.h"
#include "core/Text.h"
#include "map/overlays/Overlays.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

// A notice on the typed-input row.
void Notice(App& app, const std::string& text) {
  PromptBox(app);
  app.plat.display().print(Left(text, 78), false);
}

// A number typed at a prompt; an empty answer (Enter alone) is none, so
// that it keeps the value instead of setting 0.
std::optional<double> AskNumber(App& app, std::string_view question) {
  // Trim runs first, so an answer of blanks alone counts as empty as well; a typed 0 is not empty
  // and does set 0.
  std::string a = Trim(InputLine(app, question));
  if (a.empty()) return std::nullopt;
  return Val(a);
}

void AskMagVar(App& app) {
  auto v = AskNumber(app, "Enter your magnetic variation in degrees (W is -)");
  // The clamp comes before the narrowing, so a huge answer still fits an int: 400 is stored as
  // 360.
  if (v) app.settings.magVar = static_cast<int>(Int(std::clamp(*v, -360.0, 360.0)));
  Notice(app, "MagVar only corrects Magnetic DF BEAM HEADINGS to TRUE.  All TOKA is TRUE!");
}

// The key only picks the alias; the steps after it go by the alias that results. On HF the alias
// becomes ECHO whichever key was hit, so the WIDE text is not written into the own record there.
void SetWide(App& app) {
  Settings& s = app.settings;
  ShowTextFile(app, "WIDE.sys");
  std::string a = PromptKey(app, " Hit  W  to set wide,  R  to set RELAY,  hit ENTER to abort.");
  if (a == "W") s.alias = "WIDE";
  if (a == "R") s.alias = "RELAY";
  if (s.hf) s.alias = "ECHO";
  if (!a.empty()) InitialiseTnc(app);
  if (s.alias == "WIDE") {
    std::string& own = app.lists.plist[0];
    // The first 44 characters of the own record stay; whatever followed them gives way to the digi
    // text.
    StoreRecord(own, Left(own, 44) + "WIDE area TOKA digi (manually set) ", kPListWidth);
  }
}

// Leaves "DoPos" as the last command, which SetupMenu hands back to its caller in place of the one
// before.
void ToggleGridSquare(App& app) {
  Settings& s = app.settings;
  s.gridSquare = !s.gridSquare;
  ResetPositionsScroll(app);
  if (s.gridSquare) {
    app.lists.hooked = 0;
    s.beaconLog = false;
  } else {
    s.beaconLog = true;
  }
  GridSquareOwnPosition(app);
  app.cmd.lastCommand = "DoPos";
}

void ToggleIgnore(App& app) {
  Settings& s = app.settings;
  s.ignore = !s.ignore;
  // LoggingField shows *SPCL* only with DX cluster mode off and beaconLog on, so both are arranged
  // here. Switching ignore off leaves beaconLog as it is.
  if (s.ignore) {
    EndDxClusterMode(app);
    s.beaconLog = true;
  }
  InitialiseTnc(app);
  DrawControlsLine(app);
}

}  // namespace

void OtherSettingsMenu(App& app) {
  Settings& s = app.settings;
  std::string a = PromptKey(app, "OTHER SETTINGS:  Beeps,  MagVar,  ScreenSaver,  Zone");
  if (a == "B") s.beepsOff = !s.beepsOff;
  if (a == "S") s.screenSaver = !s.screenSaver;
  if (a == "M") AskMagVar(app);
  if (a == "Z") {
    auto zone = AskNumber(app, "Enter new time zone (-5 = EST)");
    // No whole-number step here, unlike MagVar, so a zone such as -3.5 keeps its half hour.
    if (zone) s.timeZone = S(std::clamp(*zone, -1e6, 1e6));
  }
}

void ModeOptionsMenu(App& app) {
  Settings& s = app.settings;
  std::string a = PromptKey(app, "MODE OPTIONS:  Amtor,  Grid-square,  Ignore,  Slave,  WIDE");
  if (a == "A") s.amtor = !s.amtor;
  if (a == "W") SetWide(app);
  if (a == "G") ToggleGridSquare(app);
  if (a == "I") ToggleIgnore(app);
  if (a == "S") s.slaveMode = !s.slaveMode;
  // P works without being listed in the prompt. It only sets the flag, so a second P changes
  // nothing.
  if (a == "P") s.posCorrection = true;
}

void GpsOptionsMenu(App& app) {
  Settings& s = app.settings;
  std::string a =
      PromptKey(app, "GPS OPTIONS:  ARNAV, DGPS, HSP, InfoGGA, Klynas, No-GPS, SPM, Timesync");
  // A and K switch off again too: nothing else does, and both are saved.
  if (a == "A") s.arnav = !s.arnav;
  if (a == "D") s.dgps = !s.dgps;
  // H switches spm on along with hsp, while S below sets spm alone and leaves hsp as it was. N
  // clears both together with gps but not the arnav, dgps, ggaInfo or streetMap toggles.
  if (a == "H") s.hsp = s.spm = true;
  if (a == "I") s.ggaInfo = !s.ggaInfo;
  if (a == "K") s.streetMap = !s.streetMap;
  if (a == "N") s.hsp = s.spm = s.gps = false;
  if (a == "S") s.spm = true;
  if (a == "T") WaitGpsTimeSync(app);
}

// Runs one choice and returns the last command, which is "SAVE" after S, "DoPos" after a
// grid-square toggle, and otherwise whatever the chosen action left there. Both bottom lines are
// redrawn on every path, since DrawStatusLine also draws the controls line, so a changed flag
// shows at once.
std::string SetupMenu(App& app) {
  std::string a = PromptKey(app, "SETUP:  GPS..., Modes..., Other..., POSrate, SAVE, TNC");
  if (a == "T") InitialiseTnc(app);
  if (a == "P") PosRateDialog(app);
  if (a == "O") OtherSettingsMenu(app);
  if (a == "M") ModeOptionsMenu(app);
  if (a == "G") GpsOptionsMenu(app);
  if (a == "S") {
    app.cmd.lastCommand = "SAVE";
    SaveConfig(app);
  }
  ClearMenuRow(app);
  DrawStatusLine(app);
  return app.cmd.lastCommand;
}

}  // namespace toka
