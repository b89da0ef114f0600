// Received text reaches the TNC and the GPS only with its control
// characters (and a receiver's command starts) blanked.
#include <gtest/gtest.h>

#include "control/Commands.h"
#include "decode/MonitorLine.h"
#include "tnc/Tnc.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using Station = testing::PortStation;

// The plain writes do not take received text.
template <class T>
concept PlainWriteTakes = requires(App& a, const T& t) {
  SendTnc(a, t);
};
template <class T>
concept CommandTakes = requires(App& a, const T& t) {
  SendTncCommand(a, t);
};
static_assert(PlainWriteTakes<std::string> && CommandTakes<std::string>);
static_assert(!PlainWriteTakes<AirText> && !CommandTakes<AirText>);
static_assert(!std::is_convertible_v<AirText, std::string_view>);
static_assert(!std::is_convertible_v<std::string, AirText>);

TEST(AirText, QueuedQueryGoesOutWithoutItsControlCharacters) {
  Station s;
  s.app.settings.tncInUse = true;
  s.app.settings.queryRepeat = 1;
  s.app.tnc.tx.queuedQuery = "?TOKA?\x03MYCALL X\rK";
  TopRowNotices(s.app);
  EXPECT_EQ(s.tnc->written(), "?TOKA? MYCALL X K\r");
  EXPECT_EQ(s.app.settings.queryRepeat, 0);
}

TEST(AirText, DgpsRelayCannotCommandTheReceiver) {
  struct Case {
    std::string info, relayed;
  } cases[] = {
      {"correction data WXYZ", "correction data WXYZ"},
      {"abc\x03"
       "def\rghi",
       "abc def ghi"},
      {"x$PGRMC,,,,,,,,,,,,2*\r\n", "x PGRMC,,,,,,,,,,,,2*  "},
      {"!AIVDM and +++ATH", " AIVDM and    ATH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.info);
    Station s;
    s.app.settings.gps = true;
    s.app.settings.dgps = true;
    HandleMonitorLine(s.app, "W1AW>DGPS:" + c.info);
    EXPECT_EQ(s.device->written(), c.relayed + "\r\n");
  }
  // Without the relay switched on nothing goes to the GPS.
  Station off;
  off.app.settings.gps = true;
  HandleMonitorLine(off.app, "W1AW>DGPS:correction data");
  EXPECT_EQ(off.device->written(), "");
}

}  // namespace
}  // namespace toka
