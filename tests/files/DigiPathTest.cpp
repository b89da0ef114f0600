// The thirteen saved digipeater paths: saving, listing and switching.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "screens/MessageFixture.h"

namespace toka {
namespace {

struct Station : testing::Station {
  explicit Station(const std::string& keys) : testing::Station(keys) {
    auto port = std::make_unique<testing::CapturePort>();
    tnc = port.get();
    app.tnc.tncPort = std::move(port);
  }
  testing::CapturePort* tnc = nullptr;
};

TEST(DigiPath, SavedUnderAKeyThePathComesBackWithThatKey) {
  Station s(
      "V2"
      "2");
  s.app.settings.unprotoPath = "WIDE2-2,RELAY";
  DigiPathDialog(s.app);
  EXPECT_EQ(s.app.settings.digiPaths[6], "2:WIDE2-2,RELAY") << "key 2 is slot 6";

  s.app.settings.unprotoPath = "DIRECT";
  DigiPathDialog(s.app);
  EXPECT_EQ(s.app.settings.unprotoPath, "WIDE2-2,RELAY");
  EXPECT_EQ(s.tnc->written, "\x03UNPROTO TOKA VIA WIDE2-2,RELAY\rconv\r");
}

// A path saved while there was none switches the TNC to no digipeaters,
// as the UNPROTO dialog does, instead of a "VIA" with nothing or "NONE".
TEST(DigiPath, APathOfNoDigipeatersIsSentWithoutVia) {
  for (const char* path : {"NONE", "none", "", "  "}) {
    Station s("H");
    s.app.settings.digiPaths[11] = std::string("H:") + path;
    s.app.settings.unprotoPath = "RELAY";
    DigiPathDialog(s.app);
    EXPECT_EQ(s.tnc->written, "\x03UNPROTO TOKA\rconv\r") << "[" << path << "]";
  }
}

// Space is no key letter: it must not pick the first blank slot.
TEST(DigiPath, AnEmptySlotOrNoAnswerLeavesThePathAndSaysSo) {
  for (const char* keys : {"S", "{Enter}", " "}) {
    Station s(keys);
    s.app.settings.unprotoPath = "RELAY";
    DigiPathDialog(s.app);
    EXPECT_EQ(s.app.settings.unprotoPath, "RELAY") << keys;
    EXPECT_EQ(s.tnc->written, "") << keys;
    EXPECT_TRUE(s.SawText("NO Digipath saved under that name.  Use OPS-DIGI-V")) << keys;
  }
}

TEST(DigiPath, TheListShowsTheFilledSlotsInKeyOrder) {
  Station s("L");
  s.app.settings.digiPaths[13] = "R:RELAY";
  s.app.settings.digiPaths[1] = "N:WIDE,N8ABC";
  s.app.settings.digiPaths[5] = "1:W1XX";
  DigiPathDialog(s.app);
  auto row = [&](int r) { return RTrim(s.Row(r)); };
  EXPECT_EQ(s.app.screen.screenMode, "DIGipath");
  EXPECT_EQ(row(4), "N:WIDE,N8ABC");
  EXPECT_EQ(row(5), "1:W1XX");
  EXPECT_EQ(row(6), "R:RELAY");
  EXPECT_EQ(row(7), "");
}

}  // namespace
}  // namespace toka
