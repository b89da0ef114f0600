#include "decode/Report.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "control/App.h"
#include "core/GridSquare.h"
#include "core/Text.h"
#include "decode/DecodeState.h"
#include "decode/Handoffs.h"

namespace toka {
namespace {

constexpr std::string_view kTimedTypes = "@zZ*-/";

// A "!" after the first words of a text, followed by a latitude.
int BangReportAt(const std::string& line) {
  const int bang = InStr(line, "!", 7);
  return bang > 0 && At(line, bang + 5) == '.' ? bang : 0;
}

bool DecodeGrid(App& app, const std::string& line, const std::string& callField, int h) {
  int offset = 0;
  if (At(line, h + 8) == ']')
    offset = 9;
  else if (At(line, h + 6) == ']')
    offset = 7;
  if (offset == 0) return false;
  const GridSquareResult grid = GridSquarePosition(Mid(line, h + 2), callField);
  if (!grid.valid) return false;
  AnnounceGridInMorse(app, grid.morse);
  StoreRecord(app.dec.stationRecord,
              callField + app.lists.receiptStamp + Mid(line, h + 1, 8) + Mid(grid.position, 2) +
                  grid.marker + grid.text,
              kPListWidth);
  StoreReport(app, line, h, "", callField, offset, 0);
  return true;
}

}  // namespace

bool PositionMarksAt(const std::string& line, int r) {
  const char mark = At(line, r + 8);
  const char table = At(line, r + 17);
  const char hemi = UpperChar(At(line, r + 26));
  return (mark == '/' || mark == 'z' || mark == '!') && (table == '/' || table == '\\') &&
         (hemi == 'W' || hemi == 'E');
}

bool DecodeReport(App& app, const std::string& line, const std::string& callField, int headerEnd) {
  int h = headerEnd;
  const char c = At(line, h + 1);
  const int bang = BangReportAt(line);
  const int r = bang > 0 ? bang - 8 : h;

  if (PositionMarksAt(line, r) && (bang > 0 || kTimedTypes.find(c) != std::string_view::npos)) {
    // The time stamp and "/" (none for the "!" form), and the report type.
    char prefixText[8];
    std::string_view prefix;
    int offset = 28;
    std::string_view type(&c, 1);
    if (bang > 0) {
      h = bang - 1;
      offset = 21;
      type = "!******/";
    } else {
      const std::string_view stamp = MidView(line, h + 1, 7);
      std::copy_n(stamp.data(), stamp.size(), prefixText);
      prefixText[stamp.size()] = '/';
      prefix = std::string_view(prefixText, stamp.size() + 1);
    }
    // Call field, receipt stamp, type and the report, at the P-List width.
    std::string& record = app.dec.stationRecord;
    record.resize(kPListWidth);
    std::size_t n = 0;
    for (std::string_view part :
         {std::string_view(callField), MidView(app.lists.receiptStamp, 1, 7), type,
          MidView(line, h + 2)}) {
      const std::size_t k = std::min(part.size(), record.size() - n);
      std::copy_n(part.data(), k, record.data() + n);
      n += k;
    }
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(n), record.end(), ' ');
    if (At(line, h + 31) == '/') offset = 36;
    int verdict = 0;
    if (At(line, h + 27) == '_' && WeatherAlarmHolds(app, Space(16) + Mid(line, h)))
      verdict = kWeatherAlarm;
    StoreReport(app, line, h, prefix, callField, offset, verdict);
    return true;
  }
  if (c == '[' || c == '@') return DecodeGrid(app, line, callField, h);
  return false;
}

void StoreReport(App& app, const std::string& line, int h, std::string_view prefix,
                 const std::string& callField, int offset, int verdict) {
  StationLists& l = app.lists;
  app.dec.latestUpdate = false;
  FindInPList(l, callField);
  app.dec.positionStored = true;
  app.lists.packetTag = "Pos:";
  std::string& tail = app.dec.tailText;
  tail.assign(prefix);
  tail.append(MidView(line, h + offset));
  int n = static_cast<int>(line.size()) - h - offset + 1;
  if (n < 0) n = 0;
  if (l.currentPList < 0) AddToPList(l, callField);
  if (verdict == kWeatherAlarm) l.alarm = l.currentPList;
  if (l.currentPList == 0) ShowOwnWeather(app);
  if (l.currentLatest > 0) {
    std::string& entry = l.latest[l.currentLatest];
    const std::string_view stored = RTrimView(entry);
    if (stored.ends_with("NEW")) {
      app.dec.beaconText = tail;
      app.dec.latestUpdate = true;
    }
    if (RightView(stored, n) == RightView(tail, n))
      SetMid(entry, 11, MidView(l.receiptStamp, 1, 6));
  }
}

}  // namespace toka
