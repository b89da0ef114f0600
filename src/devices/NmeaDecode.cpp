// One NMEA sentence into a P-List record: GGA and GLL become the pending
// fix that a VTG may complete within 3 s; an RMC fix is plotted at once.
#include "control/App.h"
#include "control/Control.h"
#include "control/TextOut.h"
#include "decode/DefaultSymbol.h"
#include "devices/Nmea.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr Single kVtgWindow = 3;
constexpr Single kFixWait = 0.2f;
constexpr Single kHspWindow = 2;
constexpr Single kAltitudeFactor = 3.1f;  // metres to the altitude figure
constexpr int kAltitudeOffset = 7;        // after the start of the E/W field
constexpr int kMaxFieldPosition = 99;

struct SentenceFix {
  std::string time, position, course, note, altitude;
  bool own = false;  // from the station's own receiver: may set the PC clock
};

std::string_view FieldAt(std::string_view line, int p) {
  std::string_view rest = MidView(line, p);
  return rest.substr(0, rest.find_first_of(",*"));
}

// Moves p to the start of the field n fields on; only the last one must
// hold something (the fields skipped over may be empty).
bool SkipFields(App& app, std::string_view line, int& p, int n) {
  for (int i = 1; i < n; ++i) {
    const int comma = InStr(line, ",", p < 1 ? 1 : p);
    if (comma == 0) return StepField(app, line, p);
    p = comma + 1;
  }
  return StepField(app, line, p);
}

// Moves p past the next "," at or after p into a field that may be empty.
bool StepOpenField(std::string_view line, int& p) {
  const int comma = InStr(line, ",", p < 1 ? 1 : p);
  if (comma == 0 || comma >= kMaxFieldPosition) return false;
  p = comma + 1;
  return true;
}

// A receiver standing still leaves the course empty: no course is "000".
std::string CourseDigits(std::string_view field) {
  return field.empty() ? "000" : ThreeDigits(field);
}

void QueuePlot(App& app, int index, const std::string& record) {
  for (GpsPlotRequest& r : app.dev.plots)
    if (r.index < 0) {
      r = {index, record};
      return;
    }
  app.dev.plots.back() = {index, record};
}

// A pending fix that got no VTG before the next fix is plotted now.
void PlotUnfinishedPending(App& app) {
  LoopState& l = app.loop;
  if (l.pendingPlotIndex > -1 && l.pendingPlotTime != 0)
    QueuePlot(app, l.pendingPlotIndex, app.lists.workRecord);
  l.pendingPlotIndex = -1;
  l.pendingPlotTime = 0;
}

std::string AltitudeText(std::string_view field, char unit) {
  Single v = S(Val(field));
  if (unit == 'M') v *= kAltitudeFactor;
  double whole = Fix(v);
  if (!(whole > -99999)) whole = -99999;
  if (whole > 999999) whole = 999999;
  const long long n = static_cast<long long>(whole);
  return "/A=" + ZeroPad(n, n < 0 ? 5 : 6);
}

bool DecodeGga(App& app, const std::string& line, int& p, SentenceFix& f) {
  app.dev.nmeaDecoded = true;
  Pause(app, kFixWait);
  f.course = "GGA/NUL";
  PlotUnfinishedPending(app);
  if (app.settings.ggaInfo) {
    const std::string body = Mid(line, InStr(line, ",", p) + 1);
    FramedText(app, app.screen.textRows - 1, 1, Fit(" GGA DATA:  " + body, 80), 15);
  }
  f.time = SentenceTime(app, line, p, f.own);
  if (!SentencePosition(app, line, p, f.position)) {
    f.note = "/Bad LL";
    return false;
  }
  const int ew = p;
  f.note = At(line, ew + 2) == '1' ? "/GGA FIX" : "/Last gps fix";
  int q = ew + kAltitudeOffset;
  if (q > static_cast<int>(line.size())) {
    f.note = "/PACCOMM 3.1 GGA ";
    return true;
  }
  if (!StepField(app, line, q)) return true;
  const std::string_view altitude = FieldAt(line, q);
  if (StepField(app, line, q) && !altitude.empty())
    f.altitude = AltitudeText(altitude, At(line, q));
  return true;
}

bool DecodeGll(App& app, const std::string& line, int s, int& p, SentenceFix& f) {
  app.dev.nmeaDecoded = true;
  Pause(app, kFixWait);
  PlotUnfinishedPending(app);
  f.note = "/Last NMEA fix";
  f.time = app.lists.positionStamp;
  f.course = "GLL/NUL";
  if (!SentencePosition(app, line, p, f.position)) return false;
  if (Mid(line, s + 2, 2) == "LC") {
    f.note = "/Last LORAN fix";
    app.lists.packetTag = "LOR:";
  }
  return true;
}

bool DecodeRmc(App& app, const std::string& line, int& p, SentenceFix& f) {
  app.dev.nmeaDecoded = true;
  f.time = SentenceTime(app, line, p, f.own);
  if (!StepField(app, line, p) || At(line, p) == 'V') return false;
  if (!SentencePosition(app, line, p, f.position)) return false;
  bool ok = StepField(app, line, p);
  const std::string speed = ThreeDigits(FieldAt(line, p));
  ok = ok && StepOpenField(line, p);
  const std::string course = CourseDigits(FieldAt(line, p));
  f.course = ok ? course + "/" + speed : "NUL/NUL";
  f.note = "/RMC Fix";
  app.dev.goodFix = true;
  return true;
}

// Course and speed into the pending fix of the same station, when it is
// less than 3 s old.
void DecodeVtg(App& app, const std::string& line, int s, const std::string& callField) {
  DevicesState& d = app.dev;
  LoopState& l = app.loop;
  if (d.nmeaDecoded) d.goodFix = true;
  const int i = RTrimView(callField).empty() ? -1 : FindInPList(app.lists, callField);
  const Single now = S(app.plat.clock().timer());
  if (i < 0 || i != l.pendingPlotIndex || l.pendingPlotTime == 0 ||
      Elapsed(now, l.pendingPlotTime) >= kVtgWindow)
    return;
  int p = s + 7;
  bool ok = StepOpenField(line, p);
  const std::string course = CourseDigits(FieldAt(line, p));
  ok = ok && SkipFields(app, line, p, 4);
  const std::string speed = ThreeDigits(FieldAt(line, p));
  std::string& record = app.lists.workRecord;
  record = Fit(record, kPListWidth);
  SetMid(record, 45, ok ? course + "/" + speed : "VTG/ERR");
  QueuePlot(app, i, record);
  l.pendingPlotIndex = -1;
  l.pendingPlotTime = 0;
}

// The P-List entry of the call, added when new; -1 for a blank call.
int StationIndex(App& app, const std::string& callField) {
  StationLists& l = app.lists;
  int i = FindInPList(l, callField);
  if (i < 0 && !RTrimView(callField).empty()) i = AddToPList(l, callField);
  return i;
}

void StoreFix(App& app, const std::string& type, int s, const std::string& callField,
              const SentenceFix& f) {
  StationLists& l = app.lists;
  const int i = StationIndex(app, callField);
  if (i < 0) return;
  const char symbol = DefaultSymbol(app);
  std::string record = Left(callField, 10) + l.receiptStamp + f.time + f.position +
                       std::string(1, symbol) + f.course + (s > 4 ? "/raw*" : "/TOKA") + f.note +
                       f.altitude;
  record = Fit(record, kPListWidth);
  if (app.settings.posCorrection) ApplyPositionCorrection(app, i, record);
  if (type == "RMC") {
    QueuePlot(app, i, record);
    return;
  }
  l.workRecord = record;
  const Single now = S(app.plat.clock().timer());
  app.loop.pendingPlotTime = now != 0 ? now : 1e-3f;
  app.loop.pendingPlotIndex = i;
}

// The shared TNC port goes back to the TNC after a fix or 2 s.
void HspSwitchBack(App& app) {
  SerialPort* port = app.tnc.tncPort.get();
  if (!port || port->dtr()) return;
  const bool timeUp = Elapsed(S(app.plat.clock().timer()), S(app.tnc.hspSwitchTime)) > kHspWindow;
  if (!timeUp && !app.dev.goodFix) return;
  EndHspWindow(app, app.dev.goodFix);
  app.dev.goodFix = false;
  app.dev.nmeaDecoded = false;
}

}  // namespace

bool DecodeSentence(App& app, const std::string& line, SentenceSource from,
                    const std::string& callField) {
  const int s = from.s;
  if (At(line, s + 1) != '$' || At(line, s + 7) != ',' || !ChecksumOk(line, s + 1)) return false;
  const std::string type = Mid(line, s + 4, 3);
  if (from.second) app.lists.packetTag = type + ":";
  int p = s + 7;
  const bool ownReceiver = s == 0 && !from.second;
  SentenceFix f;
  f.own = ownReceiver;
  bool made = false;
  if (type == "GGA")
    made = DecodeGga(app, line, p, f);
  else if (type == "GLL")
    made = DecodeGll(app, line, s, p, f);
  else if (type == "RMC")
    made = DecodeRmc(app, line, p, f);
  else if (type == "VTG")
    DecodeVtg(app, line, s, callField);
  else
    return false;
  if (made) StoreFix(app, type, s, callField, f);
  if (ownReceiver && type != "VTG") app.loop.lastDeviceService = S(app.plat.clock().timer());
  const bool goodFix = app.dev.goodFix;
  if (ownReceiver && app.settings.hsp) HspSwitchBack(app);
  if (app.screen.screenMode == "VIEW") BoxCells(app, app.screen.textRows - 1, 2, 78, 3);
  return goodFix;
}

}  // namespace toka
