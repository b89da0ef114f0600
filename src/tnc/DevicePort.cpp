// The GPS steps of the main loop: the NMEA fix read on the device port and
// the HSP switch that lends the TNC port to the GPS.
#include "control/App.h"
#include "control/Control.h"
#include "tnc/PortIo.h"
#include "tnc/Tnc.h"
#include "tnc/TncHandoffs.h"

namespace toka {

namespace {

constexpr int kNmeaMinWaiting = 40;
constexpr int kStaleLimit = 500;
constexpr int kStaleStep = 250;
constexpr double kNmeaReadLimit = 3;
constexpr double kHspWindow = 2;
constexpr int kMaxNmeaLine = 128;

// One sentence from the device port, up to a carriage return or line feed;
// gives up when nothing more arrives before the deadline.
std::string ReadDeviceLine(App& app, SerialPort& port, double start) {
  std::string line;
  while (static_cast<int>(line.size()) < kMaxNmeaLine) {
    if (port.waiting() == 0) {
      if (Since(app, start) > kNmeaReadLimit) break;
      WaitALittle(app);
      continue;
    }
    std::string c = TakeWaiting(app, port, 1);
    if (c.empty()) continue;
    if (c[0] == '\r' || (c[0] == '\n' && !line.empty())) break;
    line += c;
  }
  return line;
}

}  // namespace

void ReadNmeaFix(App& app) {
  TopRowNotice(app, " Getting NMEA fix... ", 10);
  if (SerialPort* port = app.tnc.devicePort.get()) {
    while (port->waiting() > kStaleLimit) port->read(kStaleStep);
    // A good fix is a fix of this read: what an earlier read or another
    // station's GPS packet left in the decoder's flags does not count.
    ClearNmeaFlags(app);
    bool fix = false;
    double start = app.plat.clock().timer();
    while (!fix && Since(app, start) <= kNmeaReadLimit && port->waiting() >= kNmeaMinWaiting &&
           !app.plat.stopRequested()) {
      std::string line = ReadDeviceLine(app, *port, start);
      if (!line.empty() && static_cast<unsigned char>(line[0]) < 32) line.erase(0, 1);
      app.lists.currentPList = 0;
      fix = DecodeNmeaFix(app, line, Left(app.lists.plist[0], 10));
    }
  }
  // The read counts as the device's service even when nothing in it could
  // be decoded: a receiver sending binary or at the wrong baud rate would
  // otherwise be read, and the housekeeping run after it, on every pass.
  app.loop.lastDeviceService = S(app.plat.clock().timer());
}

void HspStep(App& app) {
  SerialPort* port = app.tnc.tncPort.get();
  if (!port) return;
  bool dtrHigh = port->dtr();
  double now = app.plat.clock().timer();
  if (dtrHigh && Since(app, app.loop.lastDeviceService) > app.settings.devicePeriod) {
    TopRowNotice(app, " Toggling for NMEA...", 10);
    ClearNmeaFlags(app);
    port->setDtr(false);
    app.tnc.hspSwitchTime = now;
  }
  if (!dtrHigh && Since(app, app.tnc.hspSwitchTime) > kHspWindow) {
    SwitchPortToTnc(*port);
    app.loop.lastDeviceService = S(now);
  }
}

void EndHspWindow(App& app, bool gotFix) {
  if (gotFix) TopRowNotice(app, " Got good NMEA fix...", 10);
  if (SerialPort* port = app.tnc.tncPort.get()) SwitchPortToTnc(*port);
  app.loop.lastDeviceService = S(app.plat.clock().timer());
  FlushTnc(app);
}

}  // namespace toka
