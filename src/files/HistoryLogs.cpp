// The track-history and beacon-log files, written automatically when Track
// Memory or the ALL list fills (with the auto-log control on) and by Save.
// Their names carry the minute only, so a second file of the same minute
// is added to the first instead of replacing it.
#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "files/Files.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

namespace {

// Writes the text after what the row already shows.
void AppendToRow(App& app, int row, const std::string& text) {
  Display& d = app.plat.display();
  int end = 80;
  while (end > 0 && (d.charAt(row, end) == ' ' || d.charAt(row, end) == 0)) --end;
  if (end >= 80) return;
  d.locate(row, end + 1);
  d.print(Left(text, 80 - end), false);
}

// Entries 1..count of a list without their trailing blanks, as file lines.
template <class List>
std::string FileText(const List& list, int count) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * (kTrackWidth + 2));
  for (int i = 1; i <= count; ++i)
    AppendFileLine(text, RTrimView(list[static_cast<std::size_t>(i)]));
  return text;
}

// refill false: the caller refills Track Memory itself (the Track Memory
// rule does so whether or not the file could be written).
void TrackHistory(App& app, bool refill) {
  StationLists& l = app.lists;
  if (l.trackCount <= 0) return;
  if (app.settings.autoLog || app.files.writeRequest) {
    const std::string name = "TK" + Left(l.receiptStamp, 6) + ".HST";
    AppendToRow(app, app.screen.textRows - 1, " | TRACK-HISTORY=" + name);
    app.files.writeRequest = false;
    const int n = std::min(l.trackCount, kTrackSlots - 1);
    if (!AddTextAtomically(app, PlaceInDir(name, "HSTS"), FileText(l.track, n))) return;
  }
  if (refill) {
    const int n = std::clamp(l.plistCount, 0, kTrackSlots - 1);
    for (int i = 1; i <= n; ++i) StoreRecord(l.track[i], l.plist[i], kTrackWidth);
    l.trackCount = n;
  }
  app.plat.sound().beep();
}

void BeaconLog(App& app) {
  StationLists& l = app.lists;
  if (l.allCount <= 0) return;
  if (app.settings.autoLog || app.files.writeRequest) {
    const std::string name =
        std::string(app.settings.dxCluster ? "DX" : "BL") + Left(l.receiptStamp, 6) + ".LOG";
    AppendToRow(app, app.screen.textRows - 1, " | BEACON-LOG=" + name);
    app.files.writeRequest = false;
    const int n = std::min(l.allCount, kAllSlots - 1);
    if (!AddTextAtomically(app, PlaceInDir(name, "LOGS"), FileText(l.all, n))) return;
    l.beaconLogMarker = RTrim(l.all[std::max(n - 1, 0)]);
  }
  app.plat.sound().beep();
}

}  // namespace

void WriteTrackHistory(App& app) {
  TrackHistory(app, false);
}

void WriteBeaconLog(App& app) {
  BeaconLog(app);
}

// The request holds for this write only: left over from an empty list it
// would write the next automatic file with the auto-log control off.
void WriteTrackHistoryNow(App& app) {
  app.files.writeRequest = true;
  TrackHistory(app, true);
  app.files.writeRequest = false;
}

void WriteBeaconLogNow(App& app) {
  app.files.writeRequest = true;
  BeaconLog(app);
  app.files.writeRequest = false;
}

}  // namespace toka
