// The quit confirmation: explains the backup files, then Q ends the run and
// any other key goes back to the program.
#include "control/App.h"
#include "control/Commands.h"
#include "core/Text.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kBoxColour = 10;
constexpr double kBoxBottom = 117;  // design-grid pixels, scaled by the display
constexpr double kKeyPoll = 0.05;

const char* const kLines[] = {
    "",
    " All current data will be saved in BACKUP.BK for re-Load using the FILE-LOAD",
    " command.  To also save a Track History and Beacon log, you must give a name",
    " other than BACKUP or do a FILE-SAVE before you Quit, so that unique BK, LOG",
    " and HST files are saved.  Filenames include the date/time as follows:",
    "",
    "       BKddhhmm.BK,      BLddhhmm.LOG     and     TKddhhmm.HST",
};

std::string WaitKey(App& app) {
  while (!app.plat.stopRequested()) {
    std::string key = app.plat.keyboard().inkey();
    if (!key.empty()) return key;
    app.plat.idle(kKeyPoll);
  }
  return "";
}

}  // namespace

bool ConfirmQuit(App& app) {
  Display& d = app.plat.display();
  d.cls();
  int row = 1;
  for (const char* line : kLines) {
    d.locate(row++, 1);
    d.print(line, false);
  }
  d.locate(static_cast<int>(Int(0.4 * app.screen.textRows)), 1);
  d.print(" Hit RETURN to go back to program.  Hit Q to quit..", false);
  d.box(0, 0, 639, static_cast<int>(kBoxBottom * app.screen.verticalScale), kBoxColour, false);
  // Shown below the explanation so that it stays visible while the key is awaited.
  PrepareQuitRestore(app);
  if (UCase(WaitKey(app)) == "Q") return true;
  if (app.tnc.restoreFile) app.tnc.restoreFile->close();
  app.tnc.restoreFile.reset();
  return false;
}

}  // namespace toka
