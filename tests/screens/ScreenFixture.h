// A fresh station (own scratch home) with helpers to fill the lists and
// read the text grid back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "control/App.h"
#include "core/StationLists.h"
#include "core/Text.h"
#include "support/Station.h"

namespace toka::testing {

class ScreenTest : public ::testing::Test {
 protected:
  Station station{StationSetup{.clock = SimClock::kDefaultStart, .runFor = -1}};
  StationPlatform& platform = station.platform;
  App& app = station.app;

  Display& display() { return app.plat.display(); }

  // The 80 characters of a text row.
  std::string Row(int r) { return station.Row(r); }
  std::string RowText(int r) { return RTrim(Row(r)); }

  void Use43Rows() { station.Use43Rows(); }

  // LATEST entries 1..n named S1, S2, ... with the text "beacon i".
  void FillLatest(int n) {
    SetLatest(0, "OWN", "own status");
    for (int i = 1; i <= n; ++i)
      SetLatest(i, "S" + std::to_string(i), "beacon " + std::to_string(i));
    app.lists.latestCount = n;
  }
  void SetLatest(int i, const std::string& call, const std::string& text,
                 const std::string& stamp = "141030 ") {
    StoreRecord(app.lists.latest[i], CallField(call) + stamp + text, kLatestWidth);
  }
  // A P-List record: call, stamp and the position report from column 18.
  void SetPList(int i, const std::string& call, const std::string& stamp = "141030 ",
                const std::string& report = "@141030z3854.00N/07702.00W>090/010 comment") {
    StoreRecord(app.lists.plist[i], CallField(call) + stamp + report, kPListWidth);
  }
  void SetAll(int i, const std::string& call, const std::string& text) {
    StoreRecord(app.lists.all[i], CallField(call) + "141030 " + text, kAllWidth);
  }
  void Type(const std::string& keys) { ASSERT_TRUE(station.Type(keys)); }
};

}  // namespace toka::testing
