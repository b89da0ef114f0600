// The pager for the help texts in SYSTEM and the documents in README: 23
// lines at a time, PgDn / Enter / blank for the next page, Down for one
// more line, Q to quit; it gives up after 75 s without a key.
#include "control/App.h"
#include "control/Control.h"
#include "control/Hooks.h"
#include "control/Keys.h"
#include "screens/Help.h"
#include "screens/ListFrame.h"

namespace toka {

namespace {

constexpr int kPageLines = 23;
constexpr double kGiveUp = 75;
constexpr double kKeyPoll = 0.05;
constexpr int kBannerColour = 11;
constexpr const char* kBanner =
    " F1(HELP)-FILES:   Use Down arrow key and PgDN to scroll.  Q to QUIT.          ";

void Banner(App& app) {
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  const double h = app.screen.rowHeight;
  d.locate(r, 1);
  d.print(kBanner, false);
  d.box(0, static_cast<int>((r - 1) * h), 639, static_cast<int>(r * h) - 1, kBannerColour, false);
}

// Prints a line on the next row; on the banner row the screen scrolls up
// under a fresh banner.
void PrintLine(App& app, const std::string& line) {
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  const bool onBanner = d.cursorRow() >= r;
  if (onBanner) {
    d.locate(r, 1);
    d.print(Space(80), false);
    d.locate(r, 1);
  }
  d.print(Fit(line, 80), true);
  if (onBanner) {
    Banner(app);
    d.locate(r, 1);
  }
}

}  // namespace

void ViewTextFile(App& app, const std::string& given, bool inReadme) {
  Display& d = app.plat.display();
  std::string name = given;
  if (InStr(Right(name, 4), ".") == 0) name += ".TXT";
  const std::string file = std::string(inReadme ? "README\\" : "SYSTEM\\") + name;
  auto text = app.plat.files().open(file, FileMode::Read);
  if (!text) {
    app.err.fileContext = file;
    RaiseError(app, app.plat.files().lastError() == FileError::PathNotFound ? kErrPathNotFound
                                                                            : kErrFileNotFound);
    return;
  }
  ClearListScreen(app);
  d.print("Loading " + file + "...", false);
  Banner(app);
  d.locate(1, 1);
  int counter = 0;
  double lastKey = app.plat.clock().timer();
  std::string line;
  bool more = true;
  // Ends with the file: a last full page does not wait for a key.
  while (more && !text->eof()) {
    if (counter < kPageLines) {
      if (!text->readLine(line)) break;
      PrintLine(app, line);
      ++counter;
    }
    const std::string key = NormaliseKey(app.plat.keyboard().inkey());
    const double now = app.plat.clock().timer();
    if (key.empty()) {
      if (std::abs(now - lastKey) > kGiveUp) break;
      if (counter >= kPageLines) app.plat.idle(kKeyPoll);
      continue;
    }
    lastKey = now;
    if (key == "Q")
      more = false;
    else if (key == "\r" || key == " " || key == std::string{'\0', scan::kPgDn})
      counter = 0;
    else if (key == std::string{'\0', scan::kDown})
      counter = kPageLines - 1;
  }
  text->close();
  d.locate(app.screen.textRows, 1);
  d.print(Space(80), false);
}

void ShowTextFile(App& app, const std::string& name) {
  ViewTextFile(app, name, false);
}

}  // namespace toka
