// A fresh station on the headless platform with helpers to fill the lists
// and read the text grid back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "control/App.h"
#include "core/StationLists.h"
#include "core/Text.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka::testing {

class ScreenTest : public ::testing::Test {
 protected:
  HeadlessPlatform platform;
  App app{platform};

  Display& display() { return app.plat.display(); }

  // The 80 characters of a text row.
  std::string Row(int r) {
    std::string s;
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(display().charAt(r, c));
    return s;
  }
  std::string RowText(int r) { return RTrim(Row(r)); }

  void Use43Rows() {
    display().setTextRows(43);
    app.screen.textRows = 43;
    app.screen.rowHeight = 8;
  }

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
  void Type(const std::string& keys) { ASSERT_TRUE(platform.typeKeys(keys)); }
};

}  // namespace toka::testing
