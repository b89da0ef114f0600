// Opening and closing the two ports, and the write paths to the TNC.
#include <algorithm>

#include "control/App.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "control/Prompt.h"
#include "tnc/PortWatch.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

// Devices past the ninth are not listed, but their path can still be typed.
constexpr int kShownCandidates = 9;
// Room for a kiss-serial: target on a /dev/serial/by-id/ name and its baud.
constexpr std::size_t kLongestDevice = 255;

bool AnyDevice(const Settings& s) {
  return s.gps || s.wxStation || s.dfFlag != 0 || s.baud600 || s.mouse;
}

// away: set when the port has no device now (not opened, or not attached).
std::unique_ptr<SerialPort> OpenOne(App& app, const std::string& name, const std::string& baud,
                                    int buffer, bool& away) {
  // Set before the first return, so a port for which no device was chosen also counts as away.
  away = true;
  if (!ChoosePortDevice(app, name)) return nullptr;
  std::string error;
  auto port = app.plat.ports().open(name, static_cast<int>(Val(baud)), buffer, error);
  // A port without its device is still returned, so that PortWatchStep can notice it coming back;
  // a null port is passed over there.
  away = !port || !port->attached();
  if (away) {
    if (error.empty() && port) error = port->linkError();
    app.tnc.openError = name + " " + error;
    ShowPortTrouble(app, app.tnc.openError);
  }
  return port;
}

}  // namespace

bool ChoosePortDevice(App& app, const std::string& port) {
  Ports& ports = app.plat.ports();
  if (ports.mapped(port)) return true;
  std::vector<std::string> found = ports.candidates();
  Display& d = app.plat.display();
  int rows = std::min<int>(static_cast<int>(found.size()), kShownCandidates);
  // The heading goes on row top - 1. With 25 text rows and 3 devices, top is 18: heading on row
  // 17, list on 18 to 20. The lower limit of 2 keeps the heading on the screen.
  int top = std::max(2, app.screen.textRows - 4 - rows);
  d.locate(top - 1, 2);
  d.print(Fit("Serial devices for " + port +
                  (rows ? "  answer a list number, a device path or CR for none"
                        : "  none found; answer a device path or CR for none"),
              78),
          false);
  for (int i = 0; i < rows; ++i) {
    d.locate(top + i, 2);
    d.print(Fit(Str(i + 1) + "  " + found[static_cast<size_t>(i)], 78), false);
  }
  PromptBox(app);
  d.print("Device for " + port + " ", false);
  std::string answer = Trim(ReadLongTypedLine(app, kLongestDevice));
  for (int i = top - 1; i < top + rows; ++i) {
    d.locate(i, 2);
    d.print(Space(78), false);
  }
  if (answer.empty()) return false;
  int n = static_cast<int>(Val(answer));
  std::string device = answer;
  // Str puts a blank before a positive number, hence substr(1). The answer must be exactly the
  // number: "2" picks the second device, while "02" or "2x" is taken as a device path.
  if (n >= 1 && n <= rows && answer == Str(n).substr(1)) device = found[static_cast<size_t>(n - 1)];
  // A failed assign is reported but does not decide the result; the port map is asked again for
  // that.
  if (!ports.assign(port, device)) ReportFileFailure(app, "toka.ini");
  return ports.mapped(port);
}

void OpenPorts(App& app) {
  Settings& s = app.settings;
  if (s.tncInUse && s.tncPort != "NONE") {
    app.tnc.tncPort = OpenOne(app, s.tncPort, s.tncBaud, kTncReceiveBuffer, app.tnc.tncAway);
  }
  // Overwrites the configured rate, and must come before OpenOne reads it.
  if (s.baud600) s.deviceBaud = "600";
  if (AnyDevice(s) && s.devicePort != "NONE") {
    app.tnc.devicePort =
        OpenOne(app, s.devicePort, s.deviceBaud, kDeviceReceiveBuffer, app.tnc.deviceAway);
    // A GPS, weather station or DF unit is read for its latest data.
    if (app.tnc.devicePort) app.tnc.devicePort->keepNewest();
  }
}

void ClosePorts(App& app) {
  app.tnc.tncPort.reset();
  app.tnc.devicePort.reset();
}

// Packets held during a command count as waiting, so the next pass decodes them.
int TncBytesWaiting(App& app) {
  if (!app.tnc.heldLines.empty()) return 1 << 16;
  return app.tnc.tncPort ? app.tnc.tncPort->waiting() : 0;
}
int DeviceBytesWaiting(App& app) {
  return app.tnc.devicePort ? app.tnc.devicePort->waiting() : 0;
}

// Without a TNC port the bytes are dropped silently, so callers need no test of their own.
void SendTnc(App& app, std::string_view bytes) {
  if (app.tnc.tncPort) app.tnc.tncPort->write(bytes);
}

void SendTncCommand(App& app, std::string_view command) {
  SendTnc(app, std::string(command) + "\r");
  PauseScaled(app, 0.02f);
}

// Each control character is replaced by one blank, so length and columns stay the same: "A\rB"
// becomes "A B". The unsigned cast matters because bytes from 128 up could be negative as char and
// would then be blanked too.
std::string CleanTncText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return out;
}

void SendTncText(App& app, const AirText& text) {
  SendTnc(app, CleanTncText(text.text()));
}

void SendTncLine(App& app, const AirText& text) {
  SendTnc(app, CleanTncText(text.text()) + "\r");
}

std::string CleanDeviceText(std::string_view text) {
  std::string out = CleanTncText(text);
  for (char& c : out)
    if (c == '$' || c == '!' || c == '+') c = ' ';
  return out;
}

// The CR LF is added after the cleaning, which would otherwise blank it.
void SendDeviceText(App& app, const AirText& text) {
  if (app.tnc.devicePort) app.tnc.devicePort->write(CleanDeviceText(text.text()) + "\r\n");
}

// Nothing is erased first, so a shorter text leaves the end of a longer one standing.
// InitialiseTnc wipes its notice with 21 blanks, columns 60 to 80.
void TopRowNotice(App& app, const std::string& text, int colour) {
  Display& d = app.plat.display();
  d.locate(1, 60);
  d.print(text, false);
  d.box(404, 0, 639, static_cast<int>(app.screen.rowHeight) - 1, colour, false);
}

}  // namespace toka
