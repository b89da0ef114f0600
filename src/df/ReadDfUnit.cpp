// The DF unit on the device port: a Doppler Systems unit sends one bearing
// per line, a VRNDA unit one character per reading.
#include <algorithm>

#include "control/App.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "control/TextOut.h"
#include "df/DfUnit.h"
#include "tnc/PortIo.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

constexpr int kStaleLimit = 254;
constexpr int kStaleStep = 80;
constexpr int kFewBytes = 8;
constexpr int kDopplerLineBytes = 6;
constexpr int kMaxDopplerLine = 32;
constexpr int kDfNoticeColour = 13;
constexpr int kDopplerFlag = 99;

// One flag value picks the Doppler unit and any other value means VRNDA; Collect, the averaging
// and the report text all branch on this test, so they agree on the unit.
bool IsDoppler(const App& app) {
  return app.settings.dfFlag == kDopplerFlag;
}

// One line from the port: up to a CR or LF, or what is waiting.
std::string TakeLine(App& app, SerialPort& port) {
  std::string line;
  // At most 32 characters are taken, so a stream without line ends cannot grow the line without
  // limit; what is left over starts the next line.
  while (static_cast<int>(line.size()) < kMaxDopplerLine && port.waiting() > 0) {
    const std::string c = TakeWaiting(app, port, 1);
    if (c.empty()) break;
    if (c[0] == '\r' || c[0] == '\n') {
      // A line end before any text is skipped, so the LF of a CR LF pair does not come back as an
      // empty line.
      if (line.empty()) continue;
      break;
    }
    line += c;
  }
  return line;
}

DfSums Collect(App& app, SerialPort& port) {
  DfSums sums;
  if (IsDoppler(app)) {
    // Fewer than 6 waiting bytes are not taken as a line here and stay in the port for the next
    // call.
    while (port.waiting() >= kDopplerLineBytes) {
      if (auto b = DopplerBearing(TakeLine(app, port))) AddDfReading(sums, *b);
    }
    return sums;
  }
  for (const char ch : TakeWaiting(app, port, port.waiting())) {
    if (auto b = VrndaBearing(static_cast<unsigned char>(ch))) AddDfReading(sums, *b);
  }
  return sums;
}

void ShowResult(App& app, const std::string& result) {
  // The 34 columns are blanked first, so a shorter result leaves no tail of the one before.
  PrintAt(app, 1, 17, Space(34));
  PrintAt(app, 1, 17, " DF Bearing/Hits-Quality = " + result);
  app.plat.display().box(132, 0, 402, RowPixel(app, 1) - 1, kDfNoticeColour, false);
}

// DF reports go out on the device transmit period.
void ReportWhenDue(App& app) {
  DfState& df = app.df;
  const Single now = S(app.plat.clock().timer());
  // The first result only starts the period, so no report falls due until more than deviceTxPeriod
  // has passed since then.
  if (!df.reportReadSeen) {
    df.reportReadSeen = true;
    df.lastReportRead = now;
    return;
  }
  if (Elapsed(now, df.lastReportRead) <= app.settings.deviceTxPeriod) return;
  df.lastReportRead = now;
  app.tnc.tx.positionDue = TransmitClock(app);
}

}  // namespace

void ReadDfUnit(App& app) {
  StationLists& l = app.lists;
  // This runs before the port check, so the work record is refreshed from the own record even
  // without a device port. The DF text below goes into the work record, not into plist[0].
  l.workRecord = l.plist[0];
  SerialPort* port = app.tnc.devicePort.get();
  if (!port) return;
  // A backlog is dropped 80 bytes at a time until fewer than 254 wait, so that the average rests
  // on recent readings: 300 waiting bytes become 220.
  while (port->waiting() >= kStaleLimit) {
    if (TakeWaiting(app, *port, kStaleStep).empty()) break;
  }
  if (port->waiting() < kFewBytes) Pause(app, 1);
  const DfSums sums = Collect(app, *port);
  // In relative mode the course comes from columns 45-47 of the work record; otherwise -1 stands
  // for no course.
  const double course = app.df.relativeMode ? Val(Mid(l.workRecord, 45, 3)) : -1;
  const auto r = AverageDf(sums, IsDoppler(app) ? 4 : 1, app.settings.devicePeriod, course);
  if (!r) return;
  const std::string result = DfResultText(*r);
  SetMid(l.workRecord, 44, "\\");
  SetMid(l.workRecord, 52, "/" + result + (IsDoppler(app) ? "/DSInc DF" : "/VRNDA DF"));
  ShowResult(app, result);
  ReportWhenDue(app);
}

}  // namespace toka
