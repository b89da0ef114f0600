// The configuration file's 44 lines: written with literal "," between
// fields and numbers in the number text form; read back line by line, so a
// damaged line cannot shift the lines after it.
#include "control/Config.h"

#include <algorithm>

#include "control/App.h"
#include "control/Commands.h"
#include "control/ConfigFields.h"
#include "control/Control.h"
#include "control/Hooks.h"
#include "control/Prompt.h"
#include "core/Text.h"
namespace toka {

namespace {

// LoadConfig cuts each line to this many characters before it is parsed.
constexpr int kMaxLine = 512;
const char* const kPeriodLabel = ", Maximum time period between packets";

std::string Flag(bool b) {
  return NumText(b ? -1 : 0);
}
std::string Num(double x) {
  return NumText(x);
}

// Line 24: each value starts at the next 14-column print zone.
std::string PrintZones(const std::vector<double>& values) {
  // The outer remainder stops a text that ends exactly on a zone edge from gaining a blank zone: 3
  // characters are padded with 11 spaces, 14 with none.
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += Space((14 - static_cast<int>(out.size()) % 14) % 14);
    out += NumText(values[i]);
  }
  return out;
}

std::string View(const ViewSlot& v) {
  return Num(v.lat) + Num(v.lon) + Num(v.range);
}

}  // namespace

// Stamps are written into app.lists, where ApplyConfigLines picks up the receipt stamp. The zone
// is limited before the conversion to int, so a wild value from a damaged file, such as 300,
// becomes 24.
void MakeOwnStamps(App& app) {
  Clock& c = app.plat.clock();
  const Settings& s = app.settings;
  int zone = static_cast<int>(Fix(std::clamp<Single>(s.timeZone, -24, 24)));
  MakeStamps(app.lists, c.date(), c.time(), !s.utcClock, s.hf, zone);
}

// InStr counts from 1 and gives 0 when there is no slash. A command line of "/GPS" leads to
// "\CFIG66a.GPS", and one without a switch to "\CFIG66a.TOK".
std::string ConfigFileName(std::string_view commandLine) {
  int slash = InStr(commandLine, "/");
  std::string ext = slash > 0 ? Mid(commandLine, slash + 1, 3) : "TOK";
  return "\\CFIG66a." + ext;
}

// Only the extension changes; the base, dot included, comes from the current name. With
// "\CFIG66a.TOK" the answer "/GPS1" loses its slash, is cut to three characters and gives
// "\CFIG66a.GPS". An empty answer, or a lone slash, gives TOK.
std::string ConfigFileNameFor(std::string_view currentName, std::string_view answer) {
  std::string a(answer);
  if (Left(a, 1) == "/") a = Mid(a, 2);
  if (a.empty()) a = "TOK";
  int dot = InStr(currentName, ".");
  std::string base = dot > 0 ? Left(currentName, dot) : std::string(currentName) + ".";
  return base + Fit(Left(a, 3), 3);
}

// The position of a line is its only identity, so the order here and the line numbers in
// ApplyConfigLines must change together. The 27 single lines, 13 digipeater paths and 4 views add
// up to 44.
std::vector<std::string> ConfigLines(const App& app) {
  const Settings& s = app.settings;
  const WxAlarmLimits& w = s.wxAlarm;
  std::vector<std::string> l;
  l.reserve(kConfigLines);
  l.push_back(RTrim(app.lists.plist[0]));
  l.push_back(RTrim(app.lists.latest[0]));
  l.push_back(app.screen.mapListName);
  l.push_back(s.tncPort + "," + s.portMode);
  l.push_back(Flag(s.aea) + "," + Flag(s.kam));
  l.push_back(Flag(s.tncInUse) + "," + s.tncBaud + "," + Flag(s.baud600));
  l.push_back(Num(s.mapLat) + "," + Num(s.mapLon) + "," + Num(s.mapRange));
  l.push_back(Num(s.maxPeriod) + kPeriodLabel);
  l.push_back(s.unprotoPath);
  l.push_back(s.reserved + "," + Flag(s.hf));
  l.push_back(Flag(s.gps) + "," + s.devicePort);
  l.push_back(Flag(s.spm) + "," + Flag(s.hsp) + "," + s.deviceBaud);
  l.push_back(Flag(s.wxStation) + "," + Num(s.rainUnits));
  l.push_back(Num(s.dfFlag) + "," + Flag(s.streetMap));
  l.push_back(Num(s.devicePeriod) + "," + Num(s.deviceTxPeriod));
  l.push_back(Flag(s.dgps) + "," + Flag(s.arnav));
  l.push_back(Num(-1) + "," + Num(-1) + "," + Num(-1));
  l.push_back(Num(-1) + "," + Num(-1));
  l.push_back(Num(s.timeZone) + "," + Flag(s.utcClock) + "," + Flag(s.beaconLog));
  l.push_back(Flag(s.beepsOff) + "," + Flag(s.screenSaver));
  l.push_back(Flag(s.dxCluster) + "," + Num(app.screen.morseSpeed));
  l.push_back(Flag(s.morseDxFreq) + "," + Num(s.dxSpotFilter));
  l.push_back(Flag(s.amtor));
  l.push_back(PrintZones({w.highTemp, w.lowTemp, w.rain, w.wind, w.metric ? -1.0 : 0.0, w.range}));
  l.push_back(s.alias + "," + Num(app.screen.maxTextRows));
  l.push_back(Flag(s.mouse));
  l.push_back(Num(s.refLat) + "," + Num(s.refLon));
  for (int i = 1; i <= 13; ++i) l.push_back(RTrim(s.digiPaths[i]));
  for (int slot : {3, 5, 7, 9}) l.push_back(View(s.views[slot]));
  return l;
}

// Takes the lines in the order ConfigLines writes them. A short list is allowed: text lines past
// its end leave their settings as they were.
void ApplyConfigLines(App& app, const std::vector<std::string>& lines) {
  Settings& s = app.settings;
  ScreenState& scr = app.screen;
  WxAlarmLimits& w = s.wxAlarm;
  // Line numbers count from 1 as in the file, and a line past the end gives nullptr. The pointers
  // refer into the caller's vector, so nothing is copied.
  auto line = [&](int n) -> const std::string* {
    return n <= static_cast<int>(lines.size()) ? &lines[n - 1] : nullptr;
  };
  if (auto* t = line(1)) {
    std::string& own = app.lists.plist[0];
    StoreRecord(own, *t, kPListWidth);
    // The stamps must be made before the receipt stamp is read. Its first six characters replace
    // those from column 11 of the own record, so the saved time does not survive a load.
    MakeOwnStamps(app);
    SetMid(own, 11, Left(app.lists.receiptStamp, 6));
    s.ownCall = Left(own, 9);
  }
  if (auto* t = line(2)) StoreRecord(app.lists.latest[0], *t, kLatestWidth);
  // A name that does not begin with MAPLIST is replaced by the default, so "ROADS.TOK" becomes
  // "MAPLIST.TOK".
  if (auto* t = line(3)) scr.mapListName = Left(*t, 7) == "MAPLIST" ? Left(*t, 64) : "MAPLIST.TOK";

  // One reader is loaded afresh for each line. The calls chained after a load take the fields from
  // left to right, so their order must match the line in ConfigLines.
  ConfigFields f;
  f.Load(line(4)).Text(s.tncPort).Text(s.portMode);
  f.Load(line(5)).Flag(s.aea).Flag(s.kam);
  f.Load(line(6)).Flag(s.tncInUse).Text(s.tncBaud).Flag(s.baud600);
  f.Load(line(7)).Number(s.mapLat).Number(s.mapLon).Number(s.mapRange);
  f.Load(line(8)).Number(s.maxPeriod);
  if (auto* t = line(9)) s.unprotoPath = *t;
  f.Load(line(10)).Text(s.reserved).Flag(s.hf);
  f.Load(line(11)).Flag(s.gps).Text(s.devicePort);
  f.Load(line(12)).Flag(s.spm).Flag(s.hsp).Text(s.deviceBaud);
  f.Load(line(13)).Flag(s.wxStation).Whole(s.rainUnits);
  f.Load(line(14)).Whole(s.dfFlag).Flag(s.streetMap);
  f.Load(line(15)).Number(s.devicePeriod).Number(s.deviceTxPeriod);
  f.Load(line(16)).Flag(s.dgps).Flag(s.arnav);
  f.Load(line(19)).Number(s.timeZone).Flag(s.utcClock).Flag(s.beaconLog);
  f.Load(line(20)).Flag(s.beepsOff).Flag(s.screenSaver);
  f.Load(line(21)).Flag(s.dxCluster).Whole(scr.morseSpeed);
  f.Load(line(22)).Flag(s.morseDxFreq).Number(s.dxSpotFilter);
  f.Load(line(23)).Flag(s.amtor);
  f.LoadNumbers(line(24))
      .Number(w.highTemp)
      .Number(w.lowTemp)
      .Number(w.rain)
      .Number(w.wind)
      .Flag(w.metric)
      .Number(w.range);
  // The value goes through a local, so that only 25 or 43 reaches the screen state; a 50 in the
  // file leaves the present number of rows.
  int rows = scr.maxTextRows;
  f.Load(line(25)).Text(s.alias).Whole(rows);
  if (rows == 25 || rows == 43) scr.maxTextRows = rows;
  f.Load(line(26)).Flag(s.mouse);
  f.Load(line(27)).Number(s.refLat).Number(s.refLon);
  for (int i = 1; i <= 13; ++i)
    if (auto* t = line(27 + i)) s.digiPaths[i] = Left(*t, 64);
  int n = 41;
  for (int slot : {3, 5, 7, 9}) {
    ViewSlot& v = s.views[slot];
    f.LoadNumbers(line(n++)).Number(v.lat).Number(v.lon).Number(v.range);
  }
}

bool LoadConfig(App& app) {
  Settings& s = app.settings;
  // Set before the file is opened, so a period of 0 becomes 750 even when there is no file. The
  // file name is likewise kept on failure, and SaveConfig builds its new name from it.
  if (s.maxPeriod < 300) s.maxPeriod = 750;
  s.configFileName = ConfigFileName(app.plat.commandLine());
  FileSystem& fs = app.plat.files();
  auto file = fs.open(s.configFileName, FileMode::Read);
  if (!file) {
    // A file that is there but cannot be read is not a missing one.
    const bool missing =
        fs.lastError() == FileError::NotFound || fs.lastError() == FileError::PathNotFound;
    app.err.lastError = missing ? kErrFileNotFound : kErrDeviceIo;
    app.err.fileContext = s.configFileName;
    return false;
  }
  std::vector<std::string> lines;
  std::string text;
  while (static_cast<int>(lines.size()) < kConfigLines && file->readLine(text))
    lines.push_back(Left(text, kMaxLine));
  file->close();
  ApplyConfigLines(app, lines);
  return true;
}

// The lines go to a temporary file with the same base, such as "\CFIG66a.$$$" for "\CFIG66a.TOK",
// which then takes the place of the real one. On failure the temporary file is removed and the
// failure reported under the real name.
bool WriteConfigFile(App& app, const std::string& name) {
  FileSystem& fs = app.plat.files();
  int dot = InStr(name, ".");
  std::string temp = (dot > 0 ? Left(name, dot) : name + ".") + "$$$";
  bool ok = false;
  if (auto file = fs.open(temp, FileMode::Write)) {
    ok = true;
    for (const std::string& l : ConfigLines(app)) ok = ok && file->write(l + "\r\n");
    // The close stands before the && so that it runs even after a failed write. Its own failure
    // counts too, and the file is closed before the replace.
    ok = file->close() && ok;
  }
  // The old file is replaced only by a complete new one.
  if (ok) ok = fs.replace(temp, name);
  if (!ok) {
    fs.remove(temp);
    ReportFileFailure(app, name);
  }
  return ok;
}

bool SaveConfig(App& app) {
  Display& d = app.plat.display();
  Settings& s = app.settings;
  int r = app.screen.textRows;
  double h = app.screen.rowHeight;
  d.locate(r - 1, 1);
  d.print(" You may specify a 3 char extension to your CFIG filename so that when you", false);
  d.locate(r, 1);
  d.print(" invoke TOKA from DOS, you can use a /XXX switch to choose your CFIG file.", false);
  // Frames the last two text rows: with 25 rows of 14 pixels it runs from y 322 to 349.
  d.box(0, static_cast<int>((r - 2) * h), 639, static_cast<int>(r * h) - 1, 14, false);
  std::string answer =
      Trim(InputLine(app, "Enter an alternate CFIGfile extension (ie, GPS,WX,HF,MOB, etc) (TOK)"));
  std::string name = ConfigFileNameFor(s.configFileName, answer);
  for (int row = r - 2; row <= r; ++row) {
    d.locate(row, 1);
    d.print(Space(80), false);
  }
  // The second box has the coordinates of the colour 14 frame drawn before the question and paints
  // over it in colour 0.
  d.box(0, static_cast<int>((r - 3) * h), 639, static_cast<int>(r * h) - 1, 0, false);
  d.box(0, static_cast<int>((r - 2) * h), 639, static_cast<int>(r * h) - 1, 0, false);

  d.locate(r - 2, 1);
  d.print(" Saving Config to " + name + "...", false);
  // The new name and the home view are set before the write, so they hold for this session even if
  // it fails. The home view itself is not among the lines written.
  s.configFileName = name;
  s.homeView = {s.mapLat, s.mapLon, s.mapRange};
  bool ok = WriteConfigFile(app, name);
  DrawStatusLine(app);
  return ok;
}

}  // namespace toka
