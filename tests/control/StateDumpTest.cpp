// The state dump: every section once, in its order, with the loop timers.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/StateDump.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka {
namespace {

TEST(StateDump, SectionsInOrderWithTimersAndView) {
  HeadlessPlatform p;
  App app(p);
  // Received text that looks like a section header must not move the sections.
  StoreRecord(app.lists.latest[1], "W1AW      010203 [VIEW] [MAPVIEW]", 120);
  // Index 0 is the own station's, so the one received record sits at index 1 and the count is 1.
  app.lists.latestCount = 1;
  // The fractions are exact in single precision, so the dump can be compared as text without
  // rounding digits.
  app.loop.lastHousekeeping = 43200.5f;
  app.loop.pendingPlotIndex = 7;
  app.settings.mapLat = 38.5f;
  app.settings.mapLon = 77.25f;
  app.map.view.cursorLat = 38.25f;
  app.map.view.cursorLon = 77.5f;
  app.settings.mapRange = 64;
  app.tnc.packetsReceived = 42;
  app.tnc.overflows = 3;
  std::string d = StateDump(app);

  const char* order[] = {"[PLIST]",    "[LATEST]",   "[RAWHDR]",    "[HEARD]",
                         "[ALL]",      "[TRACK]",    "[BULLETINS]", "[TRAFFIC]",
                         "[INCOMING]", "[OUTGOING]", "[VIEW]",      "[MARKERS]",
                         "[MAPVIEW]",  "[TIMERS]",   "[TNC]",       "[SETTINGS]",
                         "[TRANSMIT]"};
  ASSERT_EQ(d.find("[PLIST]"), 0u);
  size_t at = 0;
  for (const char* s : order) {
    SCOPED_TRACE(s);
    size_t found = at;
    // [PLIST] opens the dump and has no line break before it. The others are searched as a line
    // break plus the name, which passes over the [VIEW] and [MAPVIEW] inside the stored record,
    // and from the last header on, which enforces the order. The ++ steps from the line break to
    // the bracket.
    if (std::string(s) != "[PLIST]") {
      found = d.find("\n" + std::string(s), at);
      ASSERT_NE(found, std::string::npos);
      ++found;
    }
    // Each section header starts a line exactly once.
    EXPECT_EQ(d.find("\n" + std::string(s), found + 1), std::string::npos);
    at = found;
  }
  EXPECT_NE(d.find("[MAPVIEW]\nlat=38.5 lon=77.25 range=64 cursor_lat=38.25 cursor_lon=77.5 "),
            std::string::npos);
  EXPECT_NE(d.find("last_housekeeping=43200.5 pending_plot_time=0 pending_plot_index=7"),
            std::string::npos);
  EXPECT_NE(d.find("display=\"EGA\""), std::string::npos);
  // None of these values was set above, so they are the defaults of a new App.
  EXPECT_NE(d.find("[TRANSMIT]\ntransmit_on=-1 uplinks_on=-1 beacon_due=0 beacon_period=120 "),
            std::string::npos);
  EXPECT_NE(d.find("[TNC]\npackets_received=42 overflows=3\n"), std::string::npos);
}

}  // namespace
}  // namespace toka
