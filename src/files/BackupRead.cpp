// Reading a backup file back into the lists, replacing or adding to them.
#include <array>

#include "control/App.h"
#include "files/Files.h"
#include "screens/MessageHandoffs.h"

namespace toka {

namespace {

constexpr int kAllReloadMax = 48;
constexpr int kIncomingReloadMax = 22;
constexpr int kHeardNumbersRead = 25;
constexpr int kHeardRowEnd = 990;
constexpr int kHeardReloadSlots = 22;

struct Reader {
  App& app;
  bool load;
  bool ownBackup = false;
  int heardRow = 0;
  int latestRead = 0;
  int latestShift = 0;  // 1 when the file's entry 0 became entry 1
  int trafficRead = 0;
  // Appended "a" lines never shorten a list that already holds more.
  int allMax = kAllReloadMax;
};

// One more entry of a list that keeps overwriting its last slot when full.
int NextEntry(int& count, int capacity) {
  count = std::max(count, 0) + 1;
  if (count >= capacity) count = capacity - 1;
  return count;
}

void ReadCentre(App& app, std::string_view rest) {
  Settings& s = app.settings;
  const size_t a = rest.find(',');
  const size_t b = a == std::string_view::npos ? a : rest.find(',', a + 1);
  s.mapLat = S(Val(rest));
  s.mapLon = a == std::string_view::npos ? 0 : S(Val(rest.substr(a + 1)));
  s.mapRange = b == std::string_view::npos ? s.mapRange : S(Val(rest.substr(b + 1)));
}

void ReadLatest(Reader& r, std::string_view rest) {
  StationLists& l = r.app.lists;
  const int k = NextEntry(l.latestCount, l.latestCapacity);
  StoreRecord(l.latest[k], rest, kLatestWidth);
  StoreRecord(l.rawHeaders[k], "", kRawHeaderWidth);
  const bool first = r.latestRead++ == 0;
  if (k == 1 && Left(l.latest[1], 9) == Left(l.latest[0], 9)) {
    r.ownBackup = true;
    l.latestCount = 0;
  } else if (first && k == 1) {
    r.latestShift = 1;
  }
}

void ReadPList(App& app, std::string_view rest) {
  StationLists& l = app.lists;
  const int k = NextEntry(l.plistCount, l.plistCapacity);
  StoreRecord(l.plist[k], rest, kPListWidth);
  // A reloaded own object is no longer transmitted.
  if (At(l.plist[k], 18) == '+') SetMid(l.plist[k], 18, "*");
  // The companion values of a new entry.
  l.plistMark[k] = 0;
  l.plistNextUplink[k] = 0;
  l.plistUplinkInterval[k] = 8;
}

void ReadAll(Reader& r, std::string_view rest) {
  StationLists& l = r.app.lists;
  l.allCount = std::min(std::max(l.allCount, 0) + 1, r.allMax);
  StoreRecord(l.all[l.allCount], rest, kAllWidth);
}

void ReadTraffic(Reader& r, std::string_view rest) {
  StationLists& l = r.app.lists;
  r.trafficRead = std::min(r.trafficRead + 1, kTrafficRing);
  StoreRecord(l.traffic[r.trafficRead], rest, kTrafficWidth);
}

void ReadIncoming(App& app, std::string_view rest) {
  StationLists& l = app.lists;
  l.incomingCount = std::min(std::max(l.incomingCount, 0) + 1, kIncomingReloadMax);
  StoreRecord(l.incoming[l.incomingCount], rest, kIncomingWidth);
  l.incomingDup[l.incomingCount] = 0;
}

// The row of the next "h" line: the first is the hour labels, each later
// one a LATEST entry of the file in its order. Those entries sit one
// further on when the file's entry 0 (another station) became an ordinary
// entry.
int NextHeardRow(Reader& r) {
  const int row = r.heardRow++;
  return row == 0 ? 0 : row + r.latestShift;
}

// "name, n n n ..., 999": the counts of one LATEST entry (row 0: the hour
// labels) for hour slots 1, 2, ...; the first number of 990 or more ends it.
void ReadHeard(Reader& r, std::string_view rest) {
  StationLists& l = r.app.lists;
  // The name is the first 10 characters of the entry, and may itself hold
  // a comma: the field ends at column 11 when a comma stands there.
  const size_t comma = rest.size() > 10 && rest[10] == ',' ? 10 : rest.find(',');
  std::string_view numbers = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
  const int row = NextHeardRow(r);
  std::array<double, kHeardNumbersRead> counts{};
  int n = 0;
  while (n < kHeardNumbersRead) {
    const size_t start = numbers.find_first_not_of(" ,");
    if (start == std::string_view::npos) break;
    numbers.remove_prefix(start);
    const size_t end = numbers.find_first_of(" ,");
    const double v = Val(numbers.substr(0, end));
    numbers.remove_prefix(end == std::string_view::npos ? numbers.size() : end);
    if (v >= kHeardRowEnd) break;
    counts[static_cast<size_t>(n++)] = v;
  }
  // More hours than a reload keeps: the oldest go, as they do when the log
  // is full, so that the latest hours stay.
  const int from = std::max(0, n - kHeardReloadSlots);
  for (int k = from; k < n && row < kHeardStations; ++k)
    l.heard[k - from + 1][row] =
        static_cast<int>(std::clamp(counts[static_cast<size_t>(k)], 0.0, 99.0));
  l.heardSlots = n - from;
}

void ReadLine(Reader& r, std::string_view line) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) return;
  const std::string_view type = line.substr(0, comma);
  const std::string_view rest = line.substr(comma + 1);
  if (type == "c") ReadCentre(r.app, rest);
  else if (type == "l") ReadLatest(r, rest);
  else if (type == "p") ReadPList(r.app, rest);
  else if (type == "a") ReadAll(r, rest);
  else if (type == "r" && r.load) ReadTraffic(r, rest);
  else if (type == "s" && r.load && r.ownBackup) RestoreOutgoingLine(r.app, std::string(rest));
  else if (type == "t" && r.load && r.ownBackup) ReadIncoming(r.app, rest);
  else if (type == "h" && r.load) ReadHeard(r, rest);
}

void ClearForLoad(App& app) {
  StationLists& l = app.lists;
  for (int i = 1; i <= std::min(l.latestCount, kLatestSlots - 1); ++i)
    StoreRecord(l.rawHeaders[i], "", kRawHeaderWidth);
  l.latestCount = l.plistCount = l.allCount = l.dxMailCount = l.incomingCount = 0;
  l.heardSlots = 0;
  l.trafficNewest = 0;
  for (auto& slot : l.heard) slot.fill(0);
  for (int i = 1; i <= kTrafficRing; ++i) StoreRecord(l.traffic[i], "", kTrafficWidth);
  // Markers would point at other stations once the lists are replaced.
  l.hooked = l.tracked = l.alarm = l.nmea2Station = -1;
  ClearOutgoingMessages(app);
}

}  // namespace

void ReadBackup(App& app, TextFile& file, bool append) {
  StationLists& l = app.lists;
  Reader r{app, !append || l.latestCount <= 0 || l.plistCount <= 0};
  if (r.load) ClearForLoad(app);
  else r.heardRow = l.latestCount;
  r.allMax = std::max(kAllReloadMax, std::min(l.allCount, kAllSlots - 1));
  std::string line;
  while (file.readLine(line)) ReadLine(r, line);
  if (r.load) l.trafficNewest = r.trafficRead;
}

}  // namespace toka
