// The street-map exchange file: the latest positioned stations, written
// under "temp.pos" and put in place of "STREETS.GPS" in one step.
#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "control/TextOut.h"
#include "core/Position.h"
#include "files/FileErrors.h"
#include "map/overlays/Overlays.h"

namespace toka {

namespace {

constexpr int kZone = 14;
constexpr int kStationsKept = 49;
const char* const kTemp = "temp.pos";
const char* const kStreets = "STREETS.GPS";

// The number then a move to the next 14-column print zone.
std::string Zoned(const std::string& number) {
  const size_t n = number.size();
  return number + std::string(kZone - n % kZone, ' ');
}

}  // namespace

std::string StreetsLine(const std::string& record) {
  const RecordPosition p = ReadPosition(record);
  return Zoned(NumText(p.lat)) + Zoned(NumText(-p.lon)) + " Type" + std::string(1, p.symbol) + " " +
         Left(record, 9) + "\r\n";
}

void StreetsOutput(App& app) {
  PrintAt(app, 1, 18, " *** outputing STREETS.GPS *** ");
  FileSystem& fs = app.plat.files();
  auto file = fs.open(kTemp, FileMode::Write);
  if (!file) {
    ReportFileError(app, kTemp, fs.lastError());
    return;
  }
  const StationLists& l = app.lists;
  const int last = std::min(l.plistCount, kPListSlots - 1);
  const int first = last > kStationsKept ? last - kStationsKept : 0;
  bool ok = true;
  for (int i = first; i <= last && ok; ++i) {
    const RecordPosition p = ReadPosition(l.plist[i]);
    if (p.lat == 0 || p.lon == 0) continue;
    ok = file->write(StreetsLine(l.plist[i]));
  }
  ok = file->close() && ok;
  // A half-written list never takes the place of the last good one.
  if (!ok || !fs.replace(kTemp, kStreets)) {
    fs.remove(kTemp);
    ReportFileError(app, kStreets, FileError::Access);
  }
}

}  // namespace toka
