#include "decode/MonitorLine.h"

#include <algorithm>

#include "control/App.h"
#include "core/Text.h"
#include "decode/BeaconText.h"
#include "decode/Compressed.h"
#include "decode/DxMail.h"
#include "decode/Handoffs.h"
#include "decode/Header.h"
#include "decode/LineRewrite.h"
#include "decode/Report.h"
#include "decode/ScreenText.h"
#include "decode/TodaysForms.h"
#include "map/Stations.h"

namespace toka {
namespace {

constexpr char kArnavMark = 2;

// Steps before the header parse. Returns false when the line is done.
bool PreHeaderSteps(App& app, std::string& line) {
  if (line.starts_with("cmd:") || line.starts_with("pms:")) line.erase(0, 4);
  // Padded, so that a shorter packet leaves nothing of the one before.
  if (SameText(app.screen.screenMode, "VIEW"))
    PrintAt(app, app.screen.textRows - 1, 2, Fit(line, 78));
  if (TncPortOnTnc(app) && line.size() > 12) BottomRowEcho(app, 6, line);
  if (line.starts_with("*** CONN")) {
    ConnectedTerminalLine(app, line);
    return false;
  }
  if (line.size() > static_cast<size_t>(kMaxMonitorLine)) {
    app.lists.packetTag = "Long";
    return false;
  }
  if (MidView(line, 46, 2) == "Z " && CollectDxMail(app, line)) return false;
  if ((app.settings.hsp || app.settings.spm) && line.starts_with("$") && At(line, 7) == ',') {
    // The station's own GPS on the shared port; the header parse then
    // rejects the line ("No>:").
    if (!OwnReplotPending(app)) app.lists.currentPList = 0;
    DecodeNmea(app, line, Left(app.lists.plist[0], 10));
  } else if (line.starts_with("$") && MidView(line, 4, 4) == "VTG,") {
    // A VTG from any talker (GP, GN, GL, ...) on a line of its own.
    app.lists.packetTag = "LN2:";
    const int i = LastNmeaStation(app);
    app.lists.currentPList = i;
    const bool known = i >= 0 && i <= app.lists.plistCount;
    DecodeNmea(app, line, known ? Left(app.lists.plist[i], 10) : Space(10));
    return false;
  }
  if (line.starts_with("TOKA DE")) line = RewriteTokaDe(line);
  return true;
}

// Info-field steps up to the object rewrite. Returns false when done.
bool InfoSteps(App& app, std::string& line, bool& killed) {
  DecodeState& dec = app.dec;
  LineHeader& h = dec.header;
  StationLists& l = app.lists;
  const double now = app.plat.clock().timer();
  FindInPList(l, h.sourceCall);
  if (At(line, h.headerEnd + 1) == kArnavMark && app.settings.arnav)
    DecodeArnav(app, line, h.headerEnd);
  if (h.verdict == kCompressed)
    DecodeCompressed(app, Mid(line, h.sourceEnd + 2, 6), line, h.headerEnd);

  const std::string_view info = MidView(line, h.headerEnd + 1);
  if (UpperEquals(info.substr(0, 6), "?TOKA?")) {
    AnswerGeneralQuery(app, line, h.headerEnd);
    return false;
  }
  if (info.starts_with("?WX?")) {
    ScheduleWeatherReport(app, now + app.plat.clock().rnd() * 10);
    return false;
  }
  if (info.starts_with("Ping! ")) return false;
  if (info.starts_with("!TOKA1<") && info.size() == 24) dec.ssidSymbols = info.substr(7, 17);
  if (At(info, 1) == '#' || (At(info, 1) == '*' && info.size() == 14)) {
    DecodeRemoteWeather(app, line, h.headerEnd);
    return false;
  }
  if (h.sourceCall.starts_with("SATFAC")) dec.lastSatFacility = now;
  ApplyTodaysForms(app, line);
  killed = At(line, h.headerEnd + 10) == '_';
  if (killed) line[static_cast<size_t>(h.headerEnd + 10 - 1)] = '-';
  return true;
}

// LATEST entry, raw header and HEARD LOG count for the source.
void StationBookkeeping(App& app, const std::string& line, bool killed) {
  StationLists& l = app.lists;
  const LineHeader& h = app.dec.header;
  const int found = FindInLatest(l, h.sourceCall);
  if (killed && found >= 0) return;
  if (found < 0) AddToLatest(l, h.sourceCall, l.packetTag, app.settings.dxCluster);
  const int i = l.currentLatest;
  if (i < 0 || i >= kLatestSlots) return;
  if (!app.settings.dxCluster) {
    std::string& raw = l.rawHeaders[i];
    // Heard directly when the header shows no digipeater "*" after the
    // source. The source ends at the first ">", wherever the AEA path form
    // moved the source end to.
    const std::string_view header = MidView(line, 1, h.headerEnd);
    const size_t star = header.find('*');
    const int sourceEnd = h.firstArrow - 1;
    const bool direct = star == std::string_view::npos || static_cast<int>(star) + 1 < sourceEnd;
    const char mark = direct ? '*' : At(raw, 1);
    // The mark, the header and its 30 blanks, cut at 80; in place.
    constexpr std::size_t kWidth = kRawHeaderWidth;
    const std::string_view shown = header.substr(0, kWidth - 1);
    if (raw.size() != kWidth) raw.assign(kWidth, ' ');
    raw[0] = mark;
    std::copy_n(shown.data(), shown.size(), raw.data() + 1);
    std::fill(raw.begin() + 1 + static_cast<std::ptrdiff_t>(shown.size()), raw.end(), ' ');
  }
  CountHeard(l, i);
}

void ReportSteps(App& app, std::string& line) {
  DecodeState& dec = app.dec;
  LineHeader& h = dec.header;
  const char c7 = At(line, h.headerEnd + 7);
  if (c7 == ',' || c7 == '.') ConvertGgaFormat(app, line, h.headerEnd);
  if (At(line, h.headerEnd + 1) == '$') {
    DecodeStationNmea(app, line, h.headerEnd);
    return;
  }
  app.lists.packetTag = "TOK:";
  dec.beaconText.assign(MidView(line, h.headerEnd + 1));
  dec.sameText = false;
  dec.latestUpdate = true;
  if (!app.dec.todaysRefused) DecodeReport(app, line, h.sourceCall, h.headerEnd);
  FinishTodaysForm(app);
  if (app.settings.dxCluster) DecodeDxCluster(app, line, h.headerEnd);
  BeaconBookkeeping(app, line, h.headerEnd);
}

void HandleLine(App& app, std::string& line) {
  DecodeState& dec = app.dec;
  if (!PreHeaderSteps(app, line)) return;
  if (ParseHeader(app, line) == kRejected) return;
  bool killed = false;
  if (!InfoSteps(app, line, killed)) return;
  StationBookkeeping(app, line, killed);

  StationLists& l = app.lists;
  LineHeader& h = dec.header;
  if (SameText(h.destPrefix, "ID") && l.currentLatest >= 0 && l.currentLatest <= l.latestCount &&
      RTrimView(l.latest[l.currentLatest]).ends_with("NEW")) {
    app.lists.packetTag = "ID: ";
    return;
  }
  const char c10 = At(line, h.headerEnd + 10);
  if (c10 == ':') {
    DecodeMessage(app, line, h.headerEnd);
    return;
  }
  if ((c10 == '*' || killed) && RewriteObject(line, h)) FindInPList(l, h.sourceCall);
  if (l.currentPList == -1 && killed) {
    app.lists.packetTag = "Kld:";
    return;
  }
  ReportSteps(app, line);
}

}  // namespace

void HandleMonitorLine(App& app, const std::string& received) {
  DecodeState& dec = app.dec;
  app.lists.packetTag = "Hrd:";
  dec.positionStored = false;
  dec.nextLine.clear();
  std::string& line = dec.workLine;
  line.assign(received);
  HandleLine(app, line);
  if (received.size() > 12) BottomRowEcho(app, 2, app.lists.packetTag);
}

void PlotDecodedStation(App& app) {
  if (!app.dec.positionStored || app.lists.currentPList <= 0) return;
  StoreRecord(app.lists.plotBuffer, app.dec.stationRecord, kPListWidth);
  PlotStation(app);
}

void DecodeLineAndPlot(App& app, const std::string& line) {
  if (line.empty()) return;
  SettleLookups(app.lists);
  HandleMonitorLine(app, line);
  PlotDecodedStation(app);
  std::string next;
  for (int guard = 1; guard < 8 && !app.dec.nextLine.empty(); ++guard) {
    next.swap(app.dec.nextLine);  // the handler empties nextLine first
    SettleLookups(app.lists);
    HandleMonitorLine(app, next);
    PlotDecodedStation(app);
  }
}

}  // namespace toka
