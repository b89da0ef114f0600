/*
 * Drives the TNC and device terminals with scripted keys and compares the bytes that reach each
 * port. Each test builds a fresh station, and the terminal call returns when a key or the idle
 * limit ends it, so the checks see the whole session. Leaving with Escape or by idling sends the
 * exit sequence to the TNC.
 */
#include <gtest/gtest.h>

#include "tnc/Tnc.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using Station = testing::PortStation;

// The literal is split after \x03 because E and c are hex digits and would be read as part of the
// escape.
const std::string kExit =
    "\x03"
    "Echo OFF\rFLOW off\rMCON off\rD\rCONV\r";

TEST(TncTerminal, KeysGoToTheTncAndEscapeSendsTheExitSequence) {
  Station s("ab{Bksp}c{Esc}");
  s.tnc->arrive("hello\r\n");
  TncTerminal(s.app, "T", "");
  EXPECT_EQ(s.tnc->written(), "ab\bc" + kExit);
  EXPECT_EQ(s.app.err.errorTag, "TNCcomms");
  EXPECT_TRUE(s.tnc->dtr());
}

TEST(TncTerminal, AltXLeavesWithoutTheExitSequence) {
  Station s("ab{Alt-X}");
  TncTerminal(s.app, "T", "");
  EXPECT_EQ(s.tnc->written(), "ab");
}

TEST(TncTerminal, ConnectNoticePreparesTheTncForConverse) {
  for (bool beepsOff : {false, true}) {
    Station s("{Esc}");
    s.app.settings.beepsOff = beepsOff;
    TncTerminal(s.app, "T", "*** CONNECTED to W1AW");
    EXPECT_EQ(s.tnc->written(),
              "\x03"
              "FLOW on\rBK off\rEcho ON\rK\r" +
                  kExit);
    // Three rising tone runs, silenced with the beeps.
    EXPECT_EQ(s.platform.soundLog().events().size(), beepsOff ? 0u : 9u);
  }
}

TEST(TncTerminal, IdleTerminalLeavesByItselfAfterTheIdleLimit) {
  Station s;
  // With a unit of 1 the idle limit comes to 240 seconds of simulated time.
  s.app.loop.txDelayUnit = 1;
  double start = s.now();
  TncTerminal(s.app, "T", "");
  EXPECT_NEAR(s.now() - start, 240, 1);
  EXPECT_EQ(s.tnc->written(), kExit);
}

TEST(TncTerminal, GpsTerminalDropsDtrAndRaisesItAfter) {
  Station s("{Esc}");
  TncTerminal(s.app, "G", "Entering HSP: mode...");
  EXPECT_EQ(s.tnc->written().substr(0, 1), "\x03");
  EXPECT_TRUE(s.tnc->dtr());
}

TEST(DeviceTerminal, RefusedWithoutADevice) {
  Station s("{Esc}");
  DeviceTerminal(s.app);
  int row = s.app.screen.textRows - 2;
  std::string shown;
  for (int c = 2; c < 44; ++c) shown += static_cast<char>(s.platform.framebuffer().charAt(row, c));
  EXPECT_EQ(shown, "COMM port not activated for that device...");
  EXPECT_EQ(s.device->written(), "");
}

// Enter is sent as CR and LF, and Escape adds nothing, unlike in the TNC terminal. The weather
// station setting is what makes the device available.
TEST(DeviceTerminal, TypedLinesGoToTheDeviceWithALineFeed) {
  Station s("*0{Enter}{Esc}");
  s.app.settings.wxStation = true;
  DeviceTerminal(s.app);
  EXPECT_EQ(s.device->written(), "*0\r\n");
}

}  // namespace
}  // namespace toka
