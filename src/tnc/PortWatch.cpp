#include "tnc/PortWatch.h"

#include <cstdio>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kWarningColour = 12;

int NoticeRow(const App& app) {
  return app.screen.textRows - 3;
}

std::string NoticeText(const App& app) {
  return Fit(" " + app.tnc.portNotice, 80);
}

void DrawNotice(App& app) {
  Display& d = app.plat.display();
  d.locate(NoticeRow(app), 1);
  d.print(NoticeText(app), false);
  BoxTextRows(app, NoticeRow(app), NoticeRow(app), kWarningColour);
}

// False once a redraw has covered the notice.
bool NoticeVisible(App& app) {
  const Display& d = app.plat.display();
  std::string text = NoticeText(app);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (d.charAt(NoticeRow(app), static_cast<int>(i) + 1) != static_cast<unsigned char>(text[i]))
      return false;
  }
  return true;
}

void ClearNotice(App& app) {
  if (app.tnc.portNotice.empty()) return;
  app.tnc.portNotice.clear();
  Display& d = app.plat.display();
  d.locate(NoticeRow(app), 1);
  d.print(Space(80), false);
  BoxTextRows(app, NoticeRow(app), NoticeRow(app), 0);
}

// True when the port went away or came back since the last pass.
bool Changed(SerialPort* port, bool& away) {
  if (!port) return false;
  bool missing = !port->attached();
  if (missing == away) return false;
  away = missing;
  return true;
}

void Watch(App& app, SerialPort* port, bool& away, const std::string& name, bool tnc) {
  if (!Changed(port, away)) return;
  if (away) {
    ShowPortTrouble(app, name + " " + port->linkError() + " - trying again");
  } else {
    ClearNotice(app);
    if (tnc && app.settings.tncInUse) {
      InitialiseTnc(app);  // a TNC that was off or replaced has lost its settings
      FlushTnc(app);
    }
  }
  if (tnc) DrawStatusLine(app);
}

}  // namespace

void ShowPortTrouble(App& app, const std::string& text) {
  app.tnc.portNotice = text;
  std::fprintf(stderr, "toka: %s\n", text.c_str());
  DrawNotice(app);
}

void PortWatchStep(App& app) {
  TncState& t = app.tnc;
  Watch(app, t.tncPort.get(), t.tncAway, app.settings.tncPort, true);
  Watch(app, t.devicePort.get(), t.deviceAway, app.settings.devicePort, false);
  if (t.portNotice.empty()) return;
  if (app.loop.commandRan) {
    t.portNotice.clear();  // seen; the screen the key asked for stays as it is
  } else if (!NoticeVisible(app)) {
    DrawNotice(app);
  }
}

}  // namespace toka
