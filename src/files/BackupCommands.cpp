// FILE Load, Append and Save, the quit save and ZeroMem.
#include <cstdio>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Prompt.h"
#include "files/FileErrors.h"
#include "files/Files.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"
#include "screens/Messages.h"

namespace toka {

namespace {

constexpr const char* kQuitName = "BACKUP.BK";
constexpr Single kBackupAgeSeconds = 3600;

const char* const kLoadIntro[] = {
    "The following backup files are available.  Typically you save files for special",
    "events and for each frequency you monitor.  To facilitate reloading frequency ",
    "files, you only need to type the numeric digits (for the band you are on).",
};

// LoadBackup remembers names with these beginnings in lastFreqName, which SaveBackup proposes
// later.
bool IsFreqName(const std::string& name) {
  return name.starts_with("FREQ") || name.starts_with("HF");
}

void BlankRow(App& app, int row) {
  app.plat.display().locate(row, 1);
  app.plat.display().print(Space(80), false);
}

// Rows R-1 and R in an outline box of the colour.
void BoxBottomRows(App& app, int colour) {
  // Rows count from 1 and pixels from 0: with 25 rows of 14 pixels the box runs from y 322 to y
  // 349.
  const int r = app.screen.textRows;
  const double h = app.screen.rowHeight;
  app.plat.display().box(0, static_cast<int>((r - 2) * h), 639, static_cast<int>(r * h) - 1, colour,
                         false);
}

// Step 2 of Save: the name the user confirms or types ("" never).
std::string AskSaveName(App& app, const std::string& proposal) {
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  ClearMenuRow(app);
  BlankRow(app, r - 1);
  d.locate(r - 1, 2);
  d.print("Consider using the format FREQxxxx or HFxxxxx for saving stations on this freq", false);
  BoxBottomRows(app, 11);
  std::string answer =
      UCase(Trim(InputLine(app, "Enter NONE or filename if other than (" + proposal + ")")));
  // Plain Enter accepts the proposal, so the caller gets a name in every case.
  if (answer.empty()) return proposal;
  // The search starts at the third character, so the dots of a leading "..\" do not pass for an
  // extension. NONE becomes NONE.BK, the form SaveAs tests for.
  if (InStr(Mid(answer, 3), ".") == 0) answer += ".BK";
  return answer;
}

// Steps 3 to 6 of Save for a chosen name; false when the backup could not
// be written.
bool SaveAs(App& app, const std::string& name) {
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  BlankRow(app, r - 1);
  if (name != "NONE.BK") {
    d.locate(r - 1, 1);
    d.print("SAVING BACKUP=" + name, false);
  }
  const std::string full = PlaceInDir(name, "BAKS");
  // Declining the save counts as success, so QuitSave prints no error. The test is on the full
  // path: NONE.BK typed with a drive, such as C:NONE.BK, is written like any other file.
  if (full == "BAKS\\NONE.BK") return true;
  if (!WriteLinesAtomically(app, full, BackupLines(app))) return false;
  app.plat.sound().beep();
  BoxBottomRows(app, 14);
  // A backup under the quit name stops here, without the track history and beacon log, also when
  // the name was typed with a drive or folder in front.
  if (name.ends_with(kQuitName)) return true;
  WriteTrackHistoryNow(app);
  WriteBeaconLogNow(app);
  return true;
}

}  // namespace

void LoadBackup(App& app, bool append) {
  Display& d = app.plat.display();
  ClearListScreen(app);
  app.screen.screenMode = "OTHR";
  d.print("", true);
  for (const char* line : kLoadIntro) d.print(line, true);
  d.print("", true);
  ListFilesOnScreen(app, "BAKS\\*.*");
  d.print("", true);
  const std::string answer =
      UCase(Trim(InputLine(app, "Enter file for reload (B for BACKUP or CR for none):")));
  // Nothing has been changed in the lists yet, so an empty answer leaves the stations as they
  // were.
  if (answer.empty()) {
    d.print("load aborted... ", false);
    return;
  }
  const std::string name = ReloadName(answer, app.settings.hf);
  // Other names leave the remembered one alone, so a load of an event file does not change what
  // the next save proposes.
  if (IsFreqName(name)) app.files.lastFreqName = name;
  const std::string full = PlaceInDir(name, "BAKS");
  auto file = app.plat.files().open(full, FileMode::Read);
  // The file is opened before ReadBackup clears anything, so a name that cannot be opened costs no
  // stations.
  if (!file) {
    ReportFileError(app, full, app.plat.files().lastError());
    return;
  }
  // Loading a file other than the quit backup clears the age flag and notes the time, from which
  // BackupAgeStep counts the hour. The path is upper-cased first because a name can reach here in
  // the case it was stored in.
  if (UCase(full) != "BAKS\\BACKUP.BK") {
    app.files.backupAge = false;
    app.files.backupLoadTime = S(app.plat.clock().timer());
  }
  ReadBackup(app, *file, append);
  file->close();
  MarkMapForRedraw(app);
  ShowLatest(app);
  ShowTrafficBlock(app);
}

void SaveBackup(App& app) {
  // Without a remembered frequency name the first six characters of the receipt stamp make one:
  // 011204 gives BK011204.BK.
  const std::string proposal = !app.files.lastFreqName.empty()
                                   ? app.files.lastFreqName
                                   : "BK" + Left(app.lists.receiptStamp, 6) + ".BK";
  (void)SaveAs(app, AskSaveName(app, proposal));
}

void QuitSave(App& app, bool ask) {
  // Without ask there is no prompt, so this path never waits for a key.
  const std::string name = ask ? AskSaveName(app, kQuitName) : std::string(kQuitName);
  // The program ends next, so the error on the top row is gone at once:
  // say it where it stays.
  if (!SaveAs(app, name))
    std::fprintf(stderr, "toka: %s could not be written: the stations of this run are not saved\n",
                 PlaceInDir(name, "BAKS").c_str());
}

void ZeroMemCommand(App& app) {
  ZeroMem(app.lists);
  app.cmd.lastCommand = "L";
  // The lists have changed under the screen, so the map is marked and LATEST is drawn again.
  MarkMapForRedraw(app);
  ShowLatest(app);
}

void BackupAgeStep(App& app) {
  if (app.files.backupAge) return;
  const Single now = S(app.plat.clock().timer());
  // The absolute value also covers a clock that reads lower than at the load: a load at 86000 and
  // a reading of 100 differ by 85900, which sets the flag at once.
  if (std::abs(now - app.files.backupLoadTime) > kBackupAgeSeconds) app.files.backupAge = true;
}

}  // namespace toka
