// The home weather station on the device port: 15-character records read
// into the own P-List record.
#include "devices/WxStation.h"

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "control/TextOut.h"
#include "decode/WeatherLine.h"
#include "decode/WeatherText.h"
#include "devices/WxHandoffs.h"
#include "tnc/PortIo.h"

namespace toka {

namespace {

// Takes the lines waiting on the device port, keeps the last one read and turns it into weather
// text if it has the length of a record. The text goes into a copy of the own record, which is
// handed on in workRecord; entry 0 itself is not changed here. The same text is compared with the
// previous one to decide whether the position report is brought forward.
constexpr int kRecordLength = 15;
// Bounds one read, so that a port that keeps filling cannot hold up the program.
constexpr int kMaxLinesPerRead = 64;

// One line up to a carriage return (line feeds dropped), from the bytes
// already waiting.
std::string ReadStationLine(App& app, SerialPort& port) {
  std::string line;
  // The line also ends when the port runs empty or the limit is reached. What is left of an
  // overlong line is read as the next one.
  while (static_cast<int>(line.size()) < kWxLineMax && port.waiting() > 0) {
    const std::string c = TakeWaiting(app, port, 1);
    // If nothing is delivered although bytes are reported waiting, the loop would otherwise not
    // end.
    if (c.empty()) break;
    if (c[0] == '\r') break;
    if (c[0] != '\n') line += c;
  }
  return line;
}

std::string Printable(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return out;
}

}  // namespace

bool WeatherReportTriggered(std::string_view text, std::string_view previous, Single wind) {
  return WeatherTextSpeed(text) > wind || Mid(text, 10) != Mid(previous, 10);
}

void TriggerWeatherReport(App& app, const std::string& text) {
  WeatherState& wx = app.dev.wx;
  const bool triggered = WeatherReportTriggered(text, wx.previousText, app.settings.wxAlarm.wind);
  // Kept even when nothing triggers, so the next text is compared with this one.
  wx.previousText = text;
  if (!triggered) return;
  const Single now = S(app.plat.clock().timer());
  if (TransmitStatus(app).positionDue - now > app.settings.deviceTxPeriod) SetPositionDue(app, now);
}

void ReadWxStation(App& app) {
  PrintAt(app, 1, 17, "     Getting WX station data      ");
  std::string line;
  if (SerialPort* port = app.tnc.devicePort.get()) {
    // Each pass replaces the line, so older readings are dropped. With 40 bytes waiting in 17-byte
    // lines, two are read and the second is used; the 6 bytes left wait for the next call.
    for (int n = 0; n < kMaxLinesPerRead && port->waiting() > kWxWaitingMin; ++n)
      line = ReadStationLine(app, *port);
  }
  StationLists& l = app.lists;
  std::string record = Fit(l.plist[0], kPListWidth);
  // The length is the only test of a record; a partial or cut line fails it and is shown instead.
  if (static_cast<int>(line.size()) == kRecordLength) {
    const std::string text = WeatherRecordText(line, app.settings.rainUnits, app.dev.wx.rain,
                                               RainClockOf(app.plat.clock().time()));
    SetMid(record, 44, Fit(text, kPListWidth - 43));
    if (!app.settings.gridSquare) SetMid(record, 19, Left(l.receiptStamp, 6));
    ShowWeatherLine(app, record);
    TriggerWeatherReport(app, text);
  } else if (!line.empty()) {
    FramedText(app, 1, 17, Printable(line), 13);
  }
  l.workRecord = record;
}

}  // namespace toka
