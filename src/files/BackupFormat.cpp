// The backup file: one typed line per record, in the number form of the
// configuration file.
#include "control/App.h"
#include "files/Files.h"
#include "screens/MessageHandoffs.h"

namespace toka {

namespace {

// ReadHeard stops at the first number of 990 or more, so this closes the row whatever the number
// of hour slots.
constexpr int kHeardEnd = 999;

std::string HeardRow(const StationLists& l, int row) {
  std::string t;
  const int slots = std::clamp(l.heardSlots, 0, kHeardMaxSlots);
  for (int s = 1; s <= slots; ++s) t += NumText(l.heard[s][row]);
  return t + "," + Str(kHeardEnd);
}

}  // namespace

std::vector<std::string> BackupLines(const App& app) {
  const StationLists& l = app.lists;
  const Settings& s = app.settings;
  std::vector<std::string> out;
  out.push_back("c," + NumText(s.mapLat) + "," + NumText(s.mapLon) + "," + NumText(s.mapRange));
  // This list starts at entry 0, the others at 1: ReadLatest compares the first "l" line with the
  // current entry 0 to recognise an own backup. The "l" lines must come before the "s" and "t"
  // lines, which a load takes only after that match.
  for (int i = 0; i <= std::min(l.latestCount, kLatestSlots - 1); ++i)
    out.push_back("l," + RTrim(l.latest[i]));
  const int outgoing = OutgoingCount(app);
  for (int i = 1; i <= outgoing; ++i) out.push_back("s," + OutgoingLine(app, i));
  for (int i = 1; i <= std::min(l.incomingCount, kIncomingSlots - 1); ++i)
    out.push_back("t," + RTrim(l.incoming[i]));
  for (int i = 1; i <= std::min(l.plistCount, kPListSlots - 1); ++i)
    out.push_back("p," + RTrim(l.plist[i]));
  for (int i = 1; i <= std::min(l.allCount, kAllSlots - 1); ++i)
    out.push_back("a," + RTrim(l.all[i]));
  // The traffic ring oldest first: from the slot after the newest round to it.
  const int newest = std::clamp(l.trafficNewest, 0, kTrafficRing);
  for (int k = 1; k <= kTrafficRing; ++k) {
    // The remainder wraps the slot within 1..kTrafficRing: in a ring of 10 with the newest at 3, k
    // = 1 gives slot 4, k = 8 gives slot 1 and k = 10 gives slot 3.
    const int slot = (newest + k - 1) % kTrafficRing + 1;
    out.push_back("r," + RTrim(l.traffic[slot]));
  }
  out.push_back("h,TIME      ," + HeardRow(l, 0));
  // The reader assigns these rows by position and not by name, so they must keep the order of the
  // "l" lines.
  for (int i = 1; i <= std::min(l.latestCount, kHeardStations - 1); ++i)
    out.push_back("h," + Left(l.latest[i], 10) + "," + HeardRow(l, i));
  return out;
}

}  // namespace toka
