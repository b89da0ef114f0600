// The thirteen saved digipeater paths: saving, listing and switching.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using testing::Station;

TEST(DigiPath, SavedUnderAKeyThePathComesBackWithThatKey) {
  Station s("V2" "2");
  s.app.settings.unprotoPath = "WIDE2-2,RELAY";
  DigiPathDialog(s.app);
  EXPECT_EQ(s.app.settings.digiPaths[6], "2:WIDE2-2,RELAY") << "key 2 is slot 6";

  s.app.settings.unprotoPath = "DIRECT";
  DigiPathDialog(s.app);
  EXPECT_EQ(s.app.settings.unprotoPath, "WIDE2-2,RELAY");
  EXPECT_EQ(s.tnc->written(), "\x03UNPROTO TOKA VIA WIDE2-2,RELAY\rconv\r");
}

TEST(DigiPath, AnEmptySlotOrNoAnswerLeavesThePathAndSaysSo) {
  for (const char* keys : {"S", "{Enter}"}) {
    Station s(keys);
    s.app.settings.unprotoPath = "RELAY";
    DigiPathDialog(s.app);
    EXPECT_EQ(s.app.settings.unprotoPath, "RELAY") << keys;
    EXPECT_EQ(s.tnc->written(), "") << keys;
    bool shown = false;
    for (int r = 1; r <= s.app.screen.textRows; ++r) {
      std::string row;
      for (int c = 1; c <= 80; ++c) row += static_cast<char>(s.platform.display().charAt(r, c));
      shown = shown || row.find("NO Digipath saved under that name.") != std::string::npos;
    }
    EXPECT_TRUE(shown) << keys;
  }
}

TEST(DigiPath, TheListShowsTheFilledSlotsInKeyOrder) {
  Station s("L");
  s.app.settings.digiPaths[13] = "R:RELAY";
  s.app.settings.digiPaths[1] = "N:WIDE,N8ABC";
  s.app.settings.digiPaths[5] = "1:W1XX";
  DigiPathDialog(s.app);
  auto row = [&](int r) {
    std::string t;
    for (int c = 1; c <= 12; ++c) t += static_cast<char>(s.platform.display().charAt(r, c));
    return RTrim(t);
  };
  EXPECT_EQ(s.app.screen.screenMode, "DIGipath");
  EXPECT_EQ(row(4), "N:WIDE,N8ABC");
  EXPECT_EQ(row(5), "1:W1XX");
  EXPECT_EQ(row(6), "R:RELAY");
  EXPECT_EQ(row(7), "");
}

}  // namespace
}  // namespace toka
