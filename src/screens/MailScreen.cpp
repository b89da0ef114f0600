// The MAIL screen of messages heard between other stations, and the hourly
// "TIME*TICK:" mark that shows where the hours fall between them.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "control/TextOut.h"
#include "core/Text.h"
#include "screens/ListFrame.h"

namespace toka {

namespace {

// Stores and lists the traffic ring, a 1-based circular list whose newest entry is at
// trafficNewest. The screen walks the whole ring from oldest to newest, and the hourly tick writes
// its mark into the same ring.
constexpr int kMailColour = 13;

int Previous(int index) {
  return index <= 1 ? kTrafficRing : index - 1;
}

}  // namespace

void ShowMailScreen(App& app) {
  const StationLists& l = app.lists;
  ClearListScreen(app);
  app.screen.screenMode = "MAIL";
  for (int k = 1; k <= kTrafficRing; ++k) {
    // Starts one past the newest entry, which is the oldest, and ends on the newest: if
    // trafficNewest is kTrafficRing, k = 1 gives entry 1.
    const int i = (l.trafficNewest + k - 1) % kTrafficRing + 1;
    PrintRow(app, RTrim(l.traffic[i]));
  }
  const int r = app.screen.textRows;
  FramedText(app, r - 1, 1,
             "          READING THE MAIL ...    (TOKA processing continues)                   ",
             kMailColour);
  if (r == 43) app.plat.display().box(0, 0, 639, RowY(app, 23.5), kMailColour, false);
}

void TimeTick(App& app) {
  StationLists& l = app.lists;
  const int newest = l.trafficNewest;
  // Column 5 is the asterisk of "TIME*TICK:". The range test must come first, since newest indexes
  // the ring.
  const bool twoTicks = newest >= 1 && newest <= kTrafficRing && At(l.traffic[newest], 5) == '*' &&
                        At(l.traffic[Previous(newest)], 5) == '*';
  // After two marks in a row the newer is overwritten, so a quiet spell keeps only its first and
  // latest hour.
  if (!twoTicks) l.trafficNewest = newest >= kTrafficRing || newest < 0 ? 1 : newest + 1;
  Clock& c = app.plat.clock();
  StoreRecord(l.traffic[l.trafficNewest], "TIME*TICK:" + c.date() + " " + c.time(), kTrafficWidth);
}

}  // namespace toka
