// Giving the TNC back to the user on quit: its own beacon and the
// settings kept in "RESTORE.TNC".
#include "control/App.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

const char kRestoreFile[] = "RESTORE.TNC";
constexpr int kMaxRestoreLines = 1000;
constexpr int kMaxRestoreLine = 255;

void Show(App& app, int row, const std::string& text) {
  Display& d = app.plat.display();
  d.locate(row, 2);
  d.print(Left(text, 79), false);
}

// Ctrl-C goes first to bring the TNC to command mode. The B E line here, and the UN, restore and
// line feed commands that RestoreTncOnQuit sends afterwards, rely on it.
void BeaconQuestion(App& app) {
  int r = app.screen.textRows;
  SendTnc(app, "\x03");
  app.plat.sound().beep();
  Show(app, r - 3, "TOKA has enabled your TNC BEACON (with your position) every 20 mins (B E 120)");
  // The answer is typed at column 74, over the blanks that end the question.
  const std::string question =
      "To SILENCE your BEACON, enter 0.  Or enter a new value (if not 120)          ";
  // A bare CR or blanks trim to "", which becomes 120; an answer of 0 goes out as "B E 0".
  std::string answer = Trim(InputLine(app, Left(question, 72)));
  if (answer.empty()) answer = "120";
  SendTnc(app, "B E " + answer + "\r");
  PauseScaled(app, 0.02f);
}

// With 25 text rows these lines fill rows 13 to 16, above the beacon question on row 22.
void RestoreNotices(App& app) {
  int top = app.screen.textRows - 12;
  Show(app, top,
       " TOKA  has modified the following TNC parameters:  ECHO, MCOM, BK, MSTAMP, FLOW ");
  Show(app, top + 1,
       " HEADERLINE, LFADD, SCRN, and  AUTOLF.   It will restore these to your settings ");
  Show(app, top + 2,
       " as set in the  RESTORE.TNC file.   Use an EDITOR  to modify them  as you like. ");
  Show(app, top + 3,
       " If you have an AEA TNC,  use the N command to see what AEA commands were used. ");
}

void SendRestoreLines(App& app, TextFile& file) {
  std::string line;
  if (!file.readLine(line)) return;  // the first line is a title
  for (int n = 0; n < kMaxRestoreLines && file.readLine(line); ++n) {
    SendTnc(app, Left(line, kMaxRestoreLine) + "\r");
    // Gives the TNC time to act on one command before the next arrives.
    PauseScaled(app, 0.02f);
  }
}

}  // namespace

// The open file waits in app.tnc.restoreFile until RestoreTncOnQuit reads and closes it.
void PrepareQuitRestore(App& app) {
  app.tnc.restoreFile = app.plat.files().open(kRestoreFile, FileMode::Read);
  if (!app.tnc.restoreFile) Show(app, app.screen.textRows - 4, "File RESTORE.TNC not found!...");
}

void RestoreTncOnQuit(App& app) {
  // Second try, for a file that was not there at the first one.
  if (!app.tnc.restoreFile)
    app.tnc.restoreFile = app.plat.files().open(kRestoreFile, FileMode::Read);
  if (app.tnc.tncPort) {
    BeaconQuestion(app);
    if (InStr(UCase(app.settings.unprotoPath), "GATE") > 0) SendTnc(app, "UN TOKA VIA RELAY\r");
    RestoreNotices(app);
    if (app.tnc.restoreFile) SendRestoreLines(app, *app.tnc.restoreFile);
    // Sent after the file's lines, so it has the last word on line feeds; InitialiseTnc had turned
    // them off in the same dialect.
    SendTnc(app, app.settings.aea ? "ALFD ON\r\n" : "AUTOLF ON\r\n");
  }
  // Outside the port test, since the file is opened whether or not there is a TNC port.
  if (app.tnc.restoreFile) app.tnc.restoreFile->close();
  app.tnc.restoreFile.reset();
}

}  // namespace toka
