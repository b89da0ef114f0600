// The one-key menu and the typed-input prompt. Both wait on the keyboard
// with the main loop stopped, letting the platform idle between polls.
#include "control/Prompt.h"

#include <algorithm>

#include "control/App.h"
#include "control/Hooks.h"
#include "control/TextOut.h"
#include "core/Text.h"

namespace toka {

namespace {

constexpr int kPromptColour = 14;
constexpr double kMenuWait = 20;
constexpr double kPollIdle = 0.05;
// A prompt waits for a key; the platform's wait ends at one, so the wait
// need not end sooner than this on its own.
constexpr double kKeyWait = 5;
constexpr double kDaySeconds = 86400;
const std::string kHome = std::string(1, '\0') + static_cast<char>(71);

void BoxRow(App& app, int r) {
  app.plat.display().box(0, RowPixel(app, r - 1), 639, RowPixel(app, r) - 1, kPromptColour, false);
}

// Seconds since start; a clock that passed midnight is counted on.
double Elapsed(double start, double now) {
  double d = now - start;
  return d < 0 ? d + kDaySeconds : d;
}

}  // namespace

std::string WaitMenuKey(App& app) {
  Clock& clock = app.plat.clock();
  double start = clock.timer();
  for (;;) {
    std::string key = app.plat.keyboard().inkey();
    if (key.empty()) key = MouseMenuKey(app);
    if (!key.empty()) return key;
    const double waited = Elapsed(start, clock.timer());
    if (waited > kMenuWait || app.plat.stopRequested()) return "";
    app.plat.idle(std::clamp(kMenuWait - waited, kPollIdle, kKeyWait));
  }
}

std::string PromptKey(App& app, std::string_view menuText) {
  Display& d = app.plat.display();
  int r = app.screen.textRows;
  d.locate(r, 1);
  d.print(Fit(" " + std::string(menuText) + " ? _", 80), false);
  BoxRow(app, r);

  std::string key = WaitMenuKey(app);
  std::string answer;
  if (key == kHome) {
    answer = "S";
  } else if (key != "\r") {
    answer = UCase(key);
  }
  app.cmd.lastCommand = answer;
  ClearMenuRow(app);
  return answer;
}

void ClearMenuRow(App& app) {
  Display& d = app.plat.display();
  d.locate(app.screen.textRows, 1);
  d.print(Space(80), false);
}

void PromptBox(App& app) {
  Display& d = app.plat.display();
  int r = app.screen.textRows - 2;
  d.locate(r, 1);
  d.print(Space(79), false);
  BoxRow(app, r);
  d.locate(r, 2);
}

std::string InputLine(App& app, std::string_view question) {
  Display& d = app.plat.display();
  PromptBox(app);
  d.print(question, false);
  return ReadTypedLine(app);
}

namespace {

// The next plain key typed (function and arrow keys do nothing here); false
// when the program is asked to end, so every question takes its empty answer.
bool NextTypedChar(App& app, char& c) {
  for (;;) {
    if (app.plat.stopRequested()) return false;
    std::string key = app.plat.keyboard().inkey();
    if (key.empty()) {
      app.plat.idle(kKeyWait);
      continue;
    }
    if (key.size() != 1) continue;
    c = key[0];
    return true;
  }
}

bool Printable(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 32 && u != 127;
}

// A line longer than the room left on its row shows its last part, so the
// end being typed stays in view.
void ShowLineTail(Display& d, int row, int first, const std::string& line) {
  const std::size_t room = static_cast<std::size_t>(80 - first);
  std::string shown = line.size() < room ? line : line.substr(line.size() - (room - 1));
  d.locate(row, first);
  d.print(Fit(shown, static_cast<int>(room)), false);
  d.locate(row, first + static_cast<int>(shown.size()));
}

}  // namespace

namespace {

// One typed line at the cursor, Backspace editing it. Without `longest` the
// line may fill its row and each key is echoed where it is typed; with it,
// up to that many characters and the row shows the line's end.
std::string EditLine(App& app, std::size_t longest) {
  Display& d = app.plat.display();
  const int row = d.cursorRow();
  const bool tail = longest > 0;
  const int first = tail ? std::min(d.cursorColumn(), 79) : d.cursorColumn();
  const std::size_t limit = tail ? longest : static_cast<std::size_t>(std::max(0, 80 - first));
  std::string line;
  char c = 0;
  while (NextTypedChar(app, c)) {
    if (c == '\r') return line;
    if (c == '\b') {
      if (line.empty()) continue;
      line.pop_back();
    } else if (!Printable(c) || line.size() >= limit) {
      continue;
    } else {
      line.push_back(c);
    }
    if (tail) {
      ShowLineTail(d, row, first, line);
      continue;
    }
    // The column of the character typed or rubbed out.
    const int col = first + static_cast<int>(line.size()) - (c == '\b' ? 0 : 1);
    d.locate(row, col);
    d.print(c == '\b' ? " " : std::string(1, c), false);
    if (c == '\b') d.locate(row, col);
  }
  return "";
}

}  // namespace

std::string ReadLongTypedLine(App& app, std::size_t longest) {
  return EditLine(app, std::max<std::size_t>(longest, 1));
}

std::string ReadTypedLine(App& app) {
  return EditLine(app, 0);
}

}  // namespace toka
