// The two terminal modes of COMM: keys straight to the TNC or the device,
// and what they answer straight to the screen.
#include "control/App.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "tnc/PortIo.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

const std::string kEscape = "\x1b";
// Keys without a character arrive as a zero byte and a scan code; 45 is the X key.
const std::string kAltX = std::string(1, '\0') + static_cast<char>(45);
constexpr int kTerminalChunk = 256;

// Received text in the terminal area: a carriage return starts a new row,
// line feeds are dropped.
void ShowReceived(Display& d, std::string_view text) {
  // Text is gathered and printed a row at a time. "AB\r\nC" prints AB and ends the row, then
  // prints C and leaves the row open, so the next chunk carries on behind it.
  std::string run;
  for (char c : text) {
    if (c == '\n') continue;
    if (c == '\r') {
      d.print(run, true);
      run.clear();
    } else {
      run += c;
    }
  }
  if (!run.empty()) d.print(run, false);
}

void ConnectTones(App& app) {
  if (app.settings.beepsOff) return;
  Sound& s = app.plat.sound();
  for (int i = 0; i < 3; ++i)
    for (double hz : {200.0, 700.0, 1500.0}) s.tone(hz, 3);
}

void PrepareTnc(App& app, const std::string& message, bool connected) {
  Display& d = app.plat.display();
  SendTnc(app, "\x03");
  Pause(app, 0.1f);
  d.cls();
  d.locate(1, 1);
  d.print(Left(message, 80), false);
  d.locate(3, 1);
  for (const char* c : {"FLOW on", "BK off", "Echo ON"}) SendTncCommand(app, c);
  if (connected) {
    Pause(app, 0.2f);
    SendTnc(app, "K\r");
  }
  // The cursor is saved around the bottom-row message, so received text goes on where it was and
  // not below the message.
  int row = d.cursorRow(), col = d.cursorColumn();
  d.locate(app.screen.textRows, 1);
  d.print("****** TOKA monitoring is disabled.      To return to TOKA, hit ESCAPE  ******", false);
  d.locate(row, col);
}

// Steps left, overprints that cell and steps back, as printing moves the cursor on: from column 5
// it ends in column 4. In column 1 it stays there.
void Backspace(Display& d) {
  int col = d.cursorColumn();
  int row = d.cursorRow();
  if (col > 1) d.locate(row, col - 1);
  d.print(std::string(1, static_cast<char>(22)), false);
  d.locate(row, col > 1 ? col - 1 : 1);
}

// The terminal loop; returns true when it was left with Alt-X.
bool TerminalLoop(App& app) {
  Display& d = app.plat.display();
  Clock& clock = app.plat.clock();
  // In seconds: a txDelayUnit of 1 gives 240. Only a key restarts the count; received text does
  // not.
  double idleLimit = 120 + 120 * app.loop.txDelayUnit;
  double lastKey = clock.timer();
  bool afterBackspace = false;
  for (;;) {
    SerialPort* port = app.tnc.tncPort.get();
    while (port && port->waiting() > 0) {
      std::string chunk = TakeWaiting(app, *port, kTerminalChunk);
      // TakeWaiting returns "" after an overflow even though bytes may still be waiting; leaving
      // the loop lets the keyboard have its turn.
      if (chunk.empty()) break;
      // After a backspace key, a chunk that is just "\" is taken as the TNC's echo of the deletion
      // and not shown, because Backspace has already corrected the screen. Any other chunk is
      // shown, and either kind ends the wait for that echo.
      if (!(afterBackspace && chunk == "\\")) ShowReceived(d, chunk);
      afterBackspace = false;
    }
    // A stop request, the idle limit and Escape all return false, so TncTerminal puts the TNC's
    // settings back.
    if (app.plat.stopRequested()) return false;
    std::string key = app.plat.keyboard().inkey();
    if (key.empty()) {
      if (Since(app, lastKey) > idleLimit) return false;
      WaitALittle(app);
      continue;
    }
    lastKey = clock.timer();
    if (key == kAltX) return true;
    if (key == kEscape) return false;
    SendTnc(app, key);
    afterBackspace = key == "\b";
    if (afterBackspace) Backspace(d);
  }
}

}  // namespace

void TncTerminal(App& app, const std::string& key, const std::string& message) {
  // Marks the terminal for the error handler, which can then let TakeWaiting go on after an
  // overflow.
  app.err.errorTag = "TNCcomms";
  SerialPort* port = app.tnc.tncPort.get();
  if (!port) return;
  bool gps = key == "G";
  if (gps) {
    // DTR off turns the HSP switch to the GPS; SwitchPortToTnc at the end turns it back.
    port->setDtr(false);
  } else {
    SwitchPortToTnc(*port);
  }
  bool connected = message.starts_with("*** CONN");
  if (connected) ConnectTones(app);
  if (connected || message.starts_with("Entering")) PrepareTnc(app, message, connected);
  PauseScaled(app, 0.01f);
  // The half-read line and the waiting bytes belong to monitoring. Kept, they would show up in the
  // terminal or be joined to a later line.
  app.tnc.partial.clear();
  if (app.tnc.tncPort) app.tnc.tncPort->readAll();
  Display& d = app.plat.display();
  bool ega = app.screen.displayType == "EGA";
  if (ega) d.setTextColour(15, 1);
  bool aborted = TerminalLoop(app);
  if (ega) d.setTextColour(15, 0);
  // Alt-X skips this and leaves the TNC as the user set it. Otherwise Ctrl-C must come first, so
  // that the lines after it are taken as commands, and CONV last.
  if (!aborted) {
    SendTnc(app, "\x03");
    for (const char* c : {"Echo OFF", "FLOW off", "MCON off", "D"}) {
      PauseScaled(app, 0.02f);
      SendTnc(app, std::string(c) + "\r");
    }
    SendTnc(app, "CONV\r");
  }
  d.cls();
  PromptBox(app);
  d.print("TOKA HAS RESUMED PROCESSING... Enter next TOKA command...", false);
  if (gps && app.tnc.tncPort) SwitchPortToTnc(*app.tnc.tncPort);
}

void DeviceTerminal(App& app) {
  Display& d = app.plat.display();
  const Settings& s = app.settings;
  SerialPort* port = app.tnc.devicePort.get();
  if (!(s.gps || s.wxStation || s.dfFlag != 0) || !port) {
    PromptBox(app);
    d.print("COMM port not activated for that device...", false);
    return;
  }
  int last = app.screen.textRows;
  d.cls();
  d.locate(last, 41);
  d.print("[ ***  Hit ESC to return to TOKA *** ]", false);
  int outRow = last - 1;
  int col = 0;  // 0: no line being typed
  d.locate(1, 1);
  for (;;) {
    std::string key = app.plat.keyboard().inkey();
    if (key == kEscape || app.plat.stopRequested()) break;
    if (!key.empty()) {
      if (col == 0) {
        d.locate(last, 1);
        d.print(Space(40), false);
        col = 1;
      }
      // Special keys and Enter go to the device but are not shown.
      bool shown = key[0] != '\0' && key != "\r";
      d.locate(last, col);
      if (shown) d.print(key, false);
      // Stops at 80, so further keys overprint the last column and do not run off the row.
      if (col < 80) ++col;
      port->write(key);
      if (key == "\r") {
        port->write("\n");
        col = 0;
        // Back to the row above the typing line, where the device's answer will appear.
        d.locate(outRow, 1);
      }
      continue;
    }
    // While a line is being typed, received text waits in the port, as printing it would land in
    // the typed line. Enter sets col to 0 and lets it through.
    if (col == 0 && port->waiting() > 0) {
      ShowReceived(d, TakeWaiting(app, *port, kTerminalChunk));
    } else {
      WaitALittle(app);
    }
  }
  d.cls();
  PromptBox(app);
  d.print("Enter next TOKA command...", false);
}

}  // namespace toka
