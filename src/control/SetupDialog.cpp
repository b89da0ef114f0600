// The first-run setup dialog: call sign, TNC port and type, clock and time
// zone, and the device on the second port.
#include <cctype>

#include "control/App.h"
#include "control/Config.h"
#include "control/Control.h"
#include "control/Hooks.h"
#include "control/Prompt.h"
#include "control/Setup.h"
#include "core/Text.h"
#include "map/MapView.h"

namespace toka {

namespace {

// The first letter of an answer, upper-cased (0 for an empty answer).
char First(const std::string& answer) {
  return answer.empty() ? 0
                        : static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
}

std::string Ask(App& app, const std::string& question) {
  return Trim(InputLine(app, question));
}

// The port number of an answer "1" to "4" (also "COM2", "com3:"), else empty.
std::string PortNumber(const std::string& answer) {
  std::string a = UCase(answer);
  if (Left(a, 3) == "COM") a = Mid(a, 4);
  if (!a.empty() && a.back() == ':') a.pop_back();
  return a.size() == 1 && a[0] >= '1' && a[0] <= '4' ? a : "";
}

// Asks a port question until the answer is empty, "N..." or a port 1 to 4;
// anything else (a device path, "5") would name a port that does not exist.
// Returns the empty answer, "N" or the port number.
std::string AskPort(App& app, const std::string& question) {
  for (;;) {
    std::string a = Ask(app, question);
    if (a.empty() || app.plat.stopRequested()) return "";
    if (First(a) == 'N') return "N";
    std::string n = PortNumber(a);
    if (!n.empty()) return n;
  }
}

void AskCallSign(App& app) {
  std::string call = Ask(app, "Enter your  CALLSIGN or USERID ?  ");
  if (call.size() < 3) call = "NOCALL";
  app.settings.ownCall = Fit(UCase(call), 9);
}

// Returns the port answer ("N..." for none).
std::string AskTnc(App& app) {
  Settings& s = app.settings;
  std::string port = AskPort(app, "Enter TNC COM port (1,2,3,4 or None) [1]");
  if (port.empty()) port = "1";
  if (First(port) == 'N') {
    s.tncInUse = false;
    s.tncPort = "NONE";
    s.transmitOn = false;
    return port;
  }
  s.tncInUse = true;
  s.tncPort = "COM" + port + ":";
  std::string baud = Ask(app, "TNC baud rate (9600)");
  if (!baud.empty()) s.tncBaud = baud;
  if (First(Ask(app, "Band HF or VHF (VHF)")) == 'H') {
    s.hf = true;
    s.unprotoPath = "NONE";
  }
  char type = First(Ask(app, "Type of TNC (AEA, KAM or TAPR)"));
  if (type == 'A') s.aea = true;
  if (type == 'K') s.kam = true;
  return port;
}

void AskClock(App& app) {
  Settings& s = app.settings;
  s.timeZone = -5;
  s.utcClock = false;
  if (First(Ask(app, "PC clock in (Z)ulu or (L)ocal? (L)")) == 'Z') s.utcClock = true;
  // An empty answer keeps the zone as it stands.
  const std::string answer = Trim(Ask(app, "Enter Time Zone (-5 if EST, -8 if PST etc)"));
  const double zone = Val(answer);
  if (!answer.empty() && zone > -12 && zone < 12) s.timeZone = S(zone);
}

// Device ports that share an interrupt with the TNC port.
bool PortConflict(const Settings& s, const std::string& dev, const std::string& tnc) {
  if (s.devicePort == s.tncPort) return true;
  return (dev == "3" && tnc == "1") || (dev == "4" && tnc == "2") || (dev == "1" && tnc == "3") ||
         (dev == "2" && tnc == "4");
}

void AskDeviceType(App& app) {
  Settings& s = app.settings;
  char type = First(Ask(app, "Type of device on " + s.devicePort + " (Wx, Df, Gps, Loran, Mouse)"));
  switch (type) {
    case 'W': {
      s.wxStation = true;
      s.deviceBaud = "2400";
      s.devicePeriod = 20;
      std::string units = Ask(app, "RainGuage in 100ths, 10ths or none (100,10, or 0)");
      s.rainUnits = units == "100" ? 100 : units == "10" ? 10 : 0;
      break;
    }
    case 'D':
      s.dfFlag = -1;
      s.deviceBaud = "2400";
      s.devicePeriod = 10;
      if (First(Ask(app, "(D)oppler Systems or VRNDA design")) == 'D') {
        s.deviceBaud = "300";
        s.dfFlag = 99;
      }
      break;
    case 'G':
    case 'L': {
      s.gps = true;
      s.deviceTxPeriod = 300;
      std::string baud = Ask(app, " NMEA-0183 baudrate (4800)");
      s.deviceBaud = baud.empty() ? "4800" : baud;
      break;
    }
    case 'M':
      s.mouse = true;
      s.deviceBaud = "1200";
      break;
    default:
      s.devicePort = "NONE";
  }
  if (!s.mouse) PosRateDialog(app);
}

void Warn(App& app, int row, const std::string& text) {
  Display& d = app.plat.display();
  double h = app.screen.rowHeight;
  d.locate(row, 1);
  d.print(Fit(" " + text, 79), false);
  d.box(0, static_cast<int>((row - 1) * h), 639, static_cast<int>(row * h) - 1, 14, false);
}

void AskDevice(App& app, const std::string& tncAnswer) {
  Settings& s = app.settings;
  std::string dev =
      AskPort(app, "Which port is GPS/LORAN/DF/WX/MOUSE on?  COM (1,2,3,4 or None) [N]");
  if (dev.empty() || First(dev) == 'N') return;
  s.devicePort = "COM" + dev + ":";
  bool conflict = PortConflict(s, dev, tncAnswer);
  if (!conflict) AskDeviceType(app);
  bool high = Val(dev) > 2 || (s.tncInUse && Val(tncAnswer) > 2);
  int r = app.screen.textRows;
  if (conflict) Warn(app, r - 2, "*** COMM PORT CONFLICT.  GPS/LORAN/WX/DF IGNORED!");
  if (high)
    Warn(app, r - 1, "WARNING!  COM3/4 MUST use the same interrupts as 1/2 for this to work!!!!!!");
  if (conflict || high) {
    Sound& snd = app.plat.sound();
    snd.beep();
    Pause(app, 1);
    snd.beep();
    Pause(app, 3);
  }
}

void BuildOwnRecords(App& app) {
  StationLists& l = app.lists;
  MakeOwnStamps(app);
  std::string head = app.settings.ownCall + " " + l.receiptStamp + l.positionStamp;
  StoreRecord(l.plist[0], head + "0000.00N/00000.00W/NewUser", kPListWidth);
  StoreRecord(l.latest[0], head + "TOKA " + app.screen.version + " on line.", kLatestWidth);
}

}  // namespace

void FirstRunSetup(App& app) {
  Settings& s = app.settings;
  Display& d = app.plat.display();
  d.locate(1, 60);
  d.print(Space(21), false);
  int foot = static_cast<int>((app.screen.textRows - 4) * app.screen.rowHeight) - 1;
  d.box(0, 0, 639, foot, 14, false);

  AskCallSign(app);
  s.tncBaud = "9600";
  s.portMode = "TNC";
  s.unprotoPath = "RELAY";
  std::string tncAnswer = AskTnc(app);
  AskClock(app);
  AskDevice(app, tncAnswer);

  app.screen.screenMode = "MAP";
  PlotCur(app);
  BuildOwnRecords(app);
  s.mapLat = 0;
  s.mapLon = 0;
  s.mapRange = 8192;
  s.firstRun = true;
  s.autoLog = false;
  s.queryRepeat = 2;
  // Keep the answers: the next start reads them instead of asking again.
  WriteConfigFile(app, s.configFileName);
}

}  // namespace toka
