// The help pages, the title, the pager, the telemetry page and the file
// lists of Load, Replay and the saved paths replace the map like the list
// screens do: drawn on the text page, with the traffic block gone, so that
// Space shows the map again and the message keys treat the block as hidden.
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Keys.h"
#include "map/MapFixture.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"
#include "screens/Messages.h"

namespace toka::maptest {
namespace {

struct TextPagesTest : MapFixture {
  TextPagesTest() {
    Put("MAPS\\DC.MAP", MapFileText(40, 78, 200, {"0,0,2,x", "100,100", "300,150"}));
    Put("SYSTEM\\HELPNEW.sys", "new users\r\n");
    Put("SYSTEM\\SUMMARY.sys", "summary\r\n");
    Put("SYSTEM\\UNPROTO.sys", "the path\r\n");
    Put("README\\KEYS.TXT", "keys\r\n");
    app.map.listCount = 1;
    app.map.list[1] = {"DC.MAP", 39, 77, 200};
    app.settings.mapLat = 39;
    app.settings.mapLon = 77;
    app.settings.mapRange = 64;
    app.screen.twoPages = true;
  }
};

TEST_F(TextPagesTest, DrawnOnTheTextPageWithTheTrafficBlockHidden) {
  struct Case {
    const char* name;
    std::string key;     // the command key
    const char* script;  // what its menu and prompts read
  } cases[] = {
      {"summary", Ext(scan::kF1), "H"},      {"title", Ext(scan::kF1), "L"},
      {"symbol chart", Ext(scan::kF1), "S"}, {"help for new users", Ext(scan::kF1), "Nx"},
      {"unproto help", Ext(scan::kF1), "D"}, {"document list", Ext(scan::kF1), "F END{Enter}"},
      {"telemetry", Ext(scan::kAltT), ""},
      {"load backup", "F", "L{Enter}"},      {"replay file", "F", "R{Enter}"},
      {"saved digipeater paths", "O", "DL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowMap(app);
    ASSERT_EQ(screen.visiblePage(), 1);
    app.lists.incomingCount = 1;
    StoreRecord(app.lists.incoming[1], "W1ABC    :hello{1", kIncomingWidth);
    DrawMessageMarks(app);  // as the map page shows it
    ASSERT_TRUE(app.msgs.trafficShown);

    Keys(c.script);
    RunCommandKey(app, c.key);
    EXPECT_EQ(screen.visiblePage(), 0);
    EXPECT_FALSE(app.msgs.trafficShown);
    // K with the block out of sight only shows it: nothing unseen is lost.
    RunCommandKey(app, "K");
    EXPECT_EQ(app.lists.incomingCount, 1);

    // A list screen, then Space: the map page comes back as it was left.
    RunCommandKey(app, "P");
    RunCommandKey(app, " ");
    EXPECT_EQ(screen.visiblePage(), 1);
    EXPECT_NE(Row(1).find("ReDrawing DC.MAP"), std::string::npos)
        << "the map page is still the map: " << Row(1);
  }
}

// An arrow on a text screen moves the map cursor; its mark moves on the map
// page, so that the map shown again by Space has one mark, where it is now.
TEST_F(TextPagesTest, TheCursorMovedOnATextScreenLeavesOneMarkOnTheMap) {
  auto yellow = [&] {  // below the read-out, above the scale bar
    int n = 0;
    for (int y = 5 * 14; y < 340; ++y)
      for (int x = 0; x < 640; ++x) n += screen.point(x, y) == 14;
    return n;
  };
  const std::string right = Ext(scan::kRight);
  for (const char* text : {"A", "B"}) {
    SCOPED_TRACE(text);
    ShowMap(app);
    const int mark = yellow();
    ASSERT_GT(mark, 6);
    RunCommandKey(app, text);
    ASSERT_EQ(screen.visiblePage(), 0);
    RunCommandKey(app, right);
    RunCommandKey(app, " ");
    ASSERT_EQ(screen.visiblePage(), 1);
    RunCommandKey(app, right);
    EXPECT_EQ(yellow(), mark);
    EXPECT_FLOAT_EQ(app.map.view.cursorLon, 77 - 10 / S(app.screen.cursorStepScale));
  }
}

}  // namespace
}  // namespace toka::maptest
