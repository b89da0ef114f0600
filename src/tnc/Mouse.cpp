// The serial mouse on the device port: three-byte reports of the two-button
// protocol, read through 8 data bits (a first byte reads 192-255, the other
// two 128-191).
#include "control/App.h"
#include "control/Hooks.h"
#include "control/LoopHandoffs.h"
#include "map/MapView.h"
#include "screens/ListScreens.h"
#include "tnc/PortIo.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

// Turns mouse bytes into cursor movement and key commands. ReadMouseReport works through the
// waiting reports; ReadMouseReports applies the result to the map or a list, while MouseMenuKey
// passes on just the command. A button press sets a flag that makes the next read discard the
// waiting bytes instead of decoding them, so the rest of a click is not acted on again.
const std::string kHomeKey = std::string(1, '\0') + "G";
const std::string kPgDnKey = std::string(1, '\0') + "Q";

int ReadByte(App& app, SerialPort& port) {
  std::string b = TakeWaiting(app, port, 1);
  // The -1 for no byte fails the range tests in ReadMouseReport, so it is never taken as data.
  return b.empty() ? -1 : static_cast<unsigned char>(b[0]);
}

int Signed(int movement) {
  // Reads the value as eight-bit two's complement: 250 becomes -6.
  return movement > 127 ? movement - 256 : movement;
}

bool InTopLeftCorner(App& app) {
  const int x = static_cast<int>(app.map.view.cursorX);
  const int y = static_cast<int>(app.map.view.cursorY);
  return x < 104 && y < 42 * app.screen.verticalScale;
}

// The button bits of a first byte; returns what is left (0-15).
int Buttons(App& app, int v, MouseReport& r) {
  bool onMap = app.screen.screenMode == "MAP";
  if (v >= 32) {
    v -= 32;
    r.command = "\r";
    app.tnc.mouseButtonHandled = true;
    // An open zoom bar takes the click before the corner test does.
    if (app.map.zoomBarOpen) {
      PickZoomBar(app);
      r.command = kHomeKey;
    } else if (onMap && InTopLeftCorner(app)) {
      r.command = "P";
    }
  }
  if (v >= 16) {
    v -= 16;
    app.tnc.mouseButtonHandled = true;
    if (onMap)
      OpenZoomBar(app);
    else
      r.command = kHomeKey;
  }
  return v;
}

}  // namespace

MouseReport ReadMouseReport(App& app) {
  MouseReport r;
  SerialPort* port = app.tnc.devicePort.get();
  if (!port) return r;
  if (app.tnc.mouseButtonHandled) {
    port->readAll();
    app.tnc.mouseButtonHandled = false;
    return r;
  }
  while (port->waiting() > 2) {
    int b1 = ReadByte(app, *port);
    // Skips stray bytes until a first byte turns up, which brings the reader back into step.
    if (b1 < 192) continue;
    int v = Buttons(app, b1 - 192, r);
    // Movement is not summed: the last report read sets it, while a command from an earlier report
    // is kept.
    r.dx = r.dy = 0;
    int yHigh = 0;
    // The top two bits of y come first, then those of x: 13 gives yHigh 192 and xHigh 64.
    if (v >= 8) v -= 8, yHigh = 128;
    if (v >= 4) v -= 4, yHigh += 64;
    int xHigh = v * 64;
    int b2 = ReadByte(app, *port);
    if (b2 >= 128) r.dx = Signed(b2 - 128 + xHigh);
    int b3 = ReadByte(app, *port);
    if (b3 >= 128) r.dy = Signed(b3 - 128 + yHigh);
    // A click that gives a command must not move the cursor as well.
    if (!r.command.empty()) r.dx = r.dy = 0;
  }
  return r;
}

void ReadMouseReports(App& app) {
  MouseReport r = ReadMouseReport(app);
  const std::string& mode = app.screen.screenMode;
  bool list = mode.starts_with("LS") || mode == "POSITS";
  if (mode == "MAP" && (r.dx != 0 || r.dy != 0)) MoveCursor(app, r.dx, r.dy);
  // One row per call, however large the movement.
  if (list && r.dy != 0) MoveHookCursor(app, r.dy > 0 ? 1 : -1);
  // In a list the second button pages down instead.
  if (list && r.command == kHomeKey) r.command = kPgDnKey;
  if (!r.command.empty()) app.cmd.command = r.command;
}

std::string MouseMenuKey(App& app) {
  if (!app.settings.mouse || DeviceBytesWaiting(app) <= 2) return "";
  return ReadMouseReport(app).command;
}

}  // namespace toka
