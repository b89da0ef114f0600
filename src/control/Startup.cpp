// Start-up: from launch to the first main-loop pass.
#include <cmath>
#include <string>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Config.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "control/Setup.h"
#include "map/MapFiles.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kWarningColour = 12;
// Exit status for both ways start-up can give up: no map list, or a quit raised while the map was
// drawn.
constexpr int kStopStatus = 1;

// Sets the 25-row EGA values: 25 rows of 14 pixels make 350, with the centre at 175. It must run
// before ProbeDisplay, which overwrites them only when the display turns out to be CGA.
void ResetScreenState(App& app) {
  ScreenState& s = app.screen;
  app.plat.display().cls();
  s.screenMode = "OTHR";
  s.mapListName = "MAPLIST.TOK";
  s.textRows = 25;
  s.displayType = "EGA";
  s.yCentre = 175;
  s.verticalScale = 1;
  s.rowHeight = 14;
}

void SuspendedNotice(App& app) {
  Display& d = app.plat.display();
  int r = app.screen.textRows;
  d.locate(r, 1);
  d.print(" **|  Packet Processing is SUSPENDED while YELLOW-boxed PROMPTS are visible |**", false);
  BoxTextRows(app, r, r, kWarningColour);
}

void ShowAlone(App& app, const std::string& text) {
  Display& d = app.plat.display();
  d.cls();
  d.locate(1, 1);
  d.print(text, true);
}

// False when the program cannot run without the map list.
bool LoadMaps(App& app) {
  Settings& st = app.settings;
  // A centre of exactly 0/0 stands for "none configured". The flag is set before the load because
  // LoadMapList takes it as an argument.
  app.screen.mapCentreUnset = st.mapLat == 0 && st.mapLon == 0;
  // Cleared so that the test after the load does not see an error left by an earlier step.
  app.err.lastError = kErrNone;
  LoadMapList(app, app.screen.mapListName, app.screen.mapCentreUnset);
  bool missing =
      app.err.lastError == kErrFileNotFound || !app.plat.files().exists(app.screen.mapListName);
  if (!missing) return true;
  app.err.lastError = kErrNone;
  // A missing list is tolerated when the settings hold a usable centre. Rounding makes a centre
  // close to 0/0 count as none: 0.4/0.3 stops the program, 0.6/0.3 goes on.
  if (RoundEven(st.mapLat) != 0 || RoundEven(st.mapLon) != 0) {
    ShowAlone(app, "FILE NOT FOUND");
    app.screen.mapListName = "MAPLIST.TOK";
    return true;
  }
  const std::string stop = "Can't run without " + app.screen.mapListName + " file!";
  ShowAlone(app, stop);
  app.err.stopMessage = stop + "\n";
  app.loop.exitStatus = kStopStatus;
  return false;
}

// Ports are opened before the TNC is set up through them. The home view is copied from the
// settings as they stand after LoadMaps.
void OpenLinks(App& app) {
  Settings& st = app.settings;
  st.homeView = ViewSlot{st.mapLat, st.mapLon, st.mapRange};
  OpenPorts(app);
  if (st.tncInUse) InitialiseTnc(app);
  ScheduleFirstBeacons(app, static_cast<Single>(app.plat.clock().timer() + 2));
  if (app.screen.displayType == "EGA") app.plat.display().setTextColour(15, 0);
}

// The first-run notice takes text rows r - 2 and r - 1, the same rows as the status and controls
// lines, so only one of the two is drawn.
void FirstScreen(App& app) {
  if (app.settings.firstRun) {
    ShowMapDefaultNotice(app);
    return;
  }
  DrawStatusLine(app);
  DrawControlsLine(app);
}

}  // namespace

void ShowMapDefaultNotice(App& app) {
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  int top = r - 2;
  if (app.map.defaultList) {
    top = r - 3;
    d.locate(top, 1);
    // 28 characters, 50 blanks and the closing stars fill all 80 columns of the row.
    d.print("** Using Default MAPLIST.usa" + std::string(50, ' ') + "**", false);
  }
  d.locate(r - 2, 1);
  d.print("** MAP is defaulted to Lat/Long/Rng given on 1st 3 lines of MAPLIST.tok file **", false);
  d.locate(r - 1, 1);
  d.print("** Non-US stations should use text editor to center this map on your country **", false);
  BoxTextRows(app, top, r - 1, kWarningColour);
}

// Returns false when the program must end, with the exit status already set. The order matters:
// the probe settles row height and centre for the projection and layout, and the configuration
// supplies the map centre and TNC settings that LoadMaps and OpenLinks read.
bool Startup(App& app) {
  app.screen.version = "6.7";
  app.settings.todaysForms = app.plat.switches().todaysForms;
  ResetScreenState(app);
  ProbeDisplay(app);
  ComputeProjection(app);
  CaptureCursorSprite(app);

  app.settings.configFileName = ConfigFileName(app.plat.commandLine());
  ComputeScreenLayout(app);
  ShowTitleScreen(app);
  SuspendedNotice(app);

  ScreenState& s = app.screen;
  s.borderThreshold = 256;
  s.cursorStepScale = 1;
  s.morseSpeed = 15;
  app.err.lastError = kErrNone;

  const bool configLoaded = LoadConfig(app);
  // Only a missing file leads to first-run setup. A file that exists but fails to load lets
  // start-up go on, and the failure is reported once the first screen is up.
  const bool configUnreadable = !configLoaded && app.err.lastError != kErrFileNotFound;
  if (!configLoaded && !configUnreadable) {
    app.err.lastError = kErrNone;
    FirstRunSetup(app);
  }
  if (!LoadMaps(app)) return false;
  // The map redraw found no map file at all and stopped the program: its
  // notice stays on the screen alone.
  if (app.loop.quit) {
    app.loop.exitStatus = kStopStatus;
    return false;
  }

  app.lists.hooked = -1;
  OpenLinks(app);
  FirstScreen(app);
  // Shown over the first screen; the file is left as it is.
  if (configUnreadable) ReportFileFailure(app, app.settings.configFileName);
  if (app.settings.tncInUse) {
    PauseScaled(app, 0.02f);
    FlushTnc(app);
  }
  app.err.fileContext = "COMM";
  // The screen saver counts from the end of start-up.
  app.loop.lastKeyTime = static_cast<Single>(app.plat.clock().timer());
  return true;
}

}  // namespace toka
