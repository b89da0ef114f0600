// A TNC or device that goes away and comes back, as the user sees it.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Commands.h"
#include "tnc/PortWatch.h"
#include "tnc/Tnc.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

// PortStation has already installed scripted ports, so the settings here only mark the TNC as in
// use and supply the names COM1: and COM2: that the notices print.
struct Watched : testing::PortStation {
  Watched() {
    app.settings.tncInUse = true;
    app.settings.tncPort = "COM1:";
    app.settings.devicePort = "COM2:";
    app.screen.textRows = 25;
    app.screen.rowHeight = 14;
  }
  std::string Row(int r) {
    std::string out;
    for (int c = 1; c <= 80; ++c) out += static_cast<char>(platform.display().charAt(r, c));
    return out;
  }
  // Computed from the app state, not read from the screen, so the row as drawn needs its own
  // check.
  std::string StatusField() { return StatusLineText(app).substr(0, 6); }
};

// One row above the status line, which is at textRows - 2 = 23 with the 25 rows set in Watched.
constexpr int kNoticeRow = 22;

TEST(PortWatch, TncThatGoesAwayIsShownAndInitialisedWhenBack) {
  Watched s;
  PortWatchStep(s.app);
  EXPECT_EQ(s.StatusField(), "| TNC ");
  EXPECT_EQ(s.Row(kNoticeRow), std::string(80, ' '));

  s.tnc->away = true;
  PortWatchStep(s.app);
  EXPECT_EQ(s.StatusField(), "|noTNC");
  EXPECT_EQ(s.Row(s.app.screen.textRows - 2).substr(0, 6), "|noTNC") << "status line redrawn";
  EXPECT_EQ(s.Row(kNoticeRow).substr(0, 44), " COM1: /dev/ttyUSB0: hung up - trying again ");

  // A redraw covers the notice: it comes back, once per cover, not per pass.
  s.platform.display().cls();
  PortWatchStep(s.app);
  EXPECT_EQ(s.Row(kNoticeRow).substr(0, 29), " COM1: /dev/ttyUSB0: hung up ");
  s.tnc->writes.clear();
  PortWatchStep(s.app);
  EXPECT_TRUE(s.tnc->writes.empty()) << "nothing is sent while away";

  s.tnc->away = false;
  PortWatchStep(s.app);
  EXPECT_EQ(s.StatusField(), "| TNC ");
  EXPECT_EQ(s.Row(kNoticeRow), std::string(80, ' '));
  // The record was cleared while the port was away, so these commands can only come from the
  // passes after that.
  std::string sent = s.tnc->written();
  EXPECT_NE(sent.find("MON ON\r"), std::string::npos) << "the TNC is set up again: " << sent;
  EXPECT_NE(sent.find("MYCALL N0CALL-9\r"), std::string::npos);
}

TEST(PortWatch, AKeyDismissesTheNoticeButNotTheStatus) {
  Watched s;
  s.device->away = true;
  PortWatchStep(s.app);
  EXPECT_EQ(s.Row(kNoticeRow).substr(0, 29), " COM2: /dev/ttyUSB0: hung up ");
  EXPECT_EQ(s.StatusField(), "| TNC ") << "the device port is not the TNC";

  s.tnc->away = true;
  PortWatchStep(s.app);
  EXPECT_EQ(s.Row(kNoticeRow).substr(0, 6), " COM1:");
  // The flag stands for a key press and is set for one pass only. The screen is cleared before the
  // next pass, so a notice found there would have been drawn anew.
  s.app.loop.commandRan = true;
  PortWatchStep(s.app);
  s.app.loop.commandRan = false;
  s.platform.display().cls();
  PortWatchStep(s.app);
  EXPECT_EQ(s.Row(kNoticeRow), std::string(80, ' ')) << "a key was pressed after the notice";
  EXPECT_EQ(s.StatusField(), "|noTNC");
}

}  // namespace
}  // namespace toka
