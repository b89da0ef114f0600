#include <gtest/gtest.h>

#include "control/CommandHandoffs.h"
#include "core/StationLists.h"
#include "platform/common/ProgramSettings.h"
#include "support/TempDir.h"
#include "tnc/Tnc.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using Station = testing::PortStation;

TEST(ReadUnprotoPath, TakesThePathAfterTokaVia) {
  struct Case {
    const char* answer;
    const char* path;
    size_t held = 0;  // packets kept for the decoder
  } cases[] = {
      {"\r\nUNPROTO TOKA VIA RELAY,WIDE\r\ncmd:", "RELAY,WIDE"},
      {"cmd:UNproto TOKA VIA WIDE2-2\r", "WIDE2-2"},
      {"UNPROTO TOKA\r", ""},
      {"UNPROTO CQ\r", "KEEP"},  // another destination: the path is kept
      {"", "KEEP"},              // no answer at all
      // A packet to TOKA heard before the answer is neither the path nor lost.
      {"W1ABC>TOKA,RELAY*:!3855.00N/07705.00W>hi\rUNPROTO TOKA VIA WIDE2-2\r", "WIDE2-2", 1},
      {"W1ABC>TOKA,RELAY*:>status\r", "KEEP", 1},
  };
  for (const auto& c : cases) {
    Station s;
    s.app.settings.unprotoPath = "KEEP";
    s.tnc->arrive(c.answer, 0.05);
    ReadUnprotoPath(s.app);
    EXPECT_EQ(s.app.settings.unprotoPath, c.path) << c.answer;
    EXPECT_EQ(s.tnc->written(), "UN \r");
    EXPECT_EQ(s.app.tnc.heldLines.size(), c.held) << c.answer;
  }
  // In IGNORE mode the TNC answers with its destination SPCL.
  Station s;
  s.app.settings.ignore = true;
  s.tnc->arrive("UNPROTO SPCL VIA WIDE2-2\r", 0.05);
  ReadUnprotoPath(s.app);
  EXPECT_EQ(s.app.settings.unprotoPath, "WIDE2-2");
}

// "NONE" is no digipeater at all ("VIA NONE" would make every packet ask
// for a digipeater of that name), and IGNORE mode keeps SPCL.
TEST(UnprotoCommand, NoDigipeatersSendsTheDestinationAlone) {
  struct Case {
    const char* name;
    bool hf, ignore;
    const char* path;
    const char* keys;  // "" initialises; otherwise the new-path dialog or a saved path
    const char* sent;
  } cases[] = {
      {"HF init", true, false, "NONE", "", "UN TOKA\r"},
      {"read back empty", false, false, "", "", "UN TOKA\r"},
      {"ignore", false, true, "none", "", "UN SPCL\r"},
      {"VHF init", false, false, "RELAY,WIDE", "", "UN TOKA VIA RELAY,WIDE\r"},
      {"new path", false, false, "RELAY", "NONE{Enter}", "UNPROTO TOKA\r"},
      {"new path with digis", false, false, "RELAY", "WIDE2-2{Enter}",
       "UNPROTO TOKA VIA WIDE2-2\r"},
      {"saved path", true, false, "NONE", "saved", "UNPROTO TOKA\r"},
      {"ignore keeps its destination", false, true, "RELAY", "WIDE2-2{Enter}",
       "UNPROTO SPCL VIA WIDE2-2\r"},
      {"ignore, saved path", false, true, "RELAY", "saved", "UNPROTO SPCL\r"},
  };
  for (const auto& c : cases) {
    const std::string keys = c.keys;
    Station s(keys == "saved" ? "H" : keys);
    Settings& st = s.app.settings;
    st.hf = c.hf;
    st.ignore = c.ignore;
    st.unprotoPath = c.path;
    if (keys.empty()) {
      InitialiseTnc(s.app);
    } else if (keys == "saved") {
      st.digiPaths[11] = "H:NONE";
      DigiPathDialog(s.app);
    } else {
      NewPathDialog(s.app);
    }
    const std::string w = s.tnc->written();
    EXPECT_NE(w.find(c.sent), std::string::npos) << c.name << ": " << w;
    if (std::string(c.sent).find("VIA") == std::string::npos) {
      EXPECT_EQ(w.find("VIA"), std::string::npos) << c.name;
    }
  }
}

TEST(InitialiseTnc, QuerySignFollowsTheDateAndWideLeavesTheOwnRecord) {
  struct Case {
    const char* clock;
    bool reversed;
  } cases[] = {
      {"03-31-2024 12:00:00", false},
      {"04-01-2024 12:00:00", true},
      {"01-15-2026 12:00:00", true},
      {"02-15-2025 12:00:00", false},
  };
  for (const auto& c : cases) {
    HeadlessPlatform::Options o;
    o.clock = c.clock;
    HeadlessPlatform p(o);
    App app(p);
    app.lists.plist[0] = Fit("N0CALL", 44) + "wide" + "1234" + "WiDe" + "5678";
    InitialiseTnc(app);  // no TNC port: nothing is sent
    EXPECT_EQ(app.tnc.queryLonReversed, c.reversed) << c.clock;
    EXPECT_EQ(Mid(app.lists.plist[0], 45, 16), "....1234....5678");
  }
  Station s;
  s.app.settings.alias = "WIDE";
  s.app.lists.plist[0] = Fit("N0CALL", 44) + "WIDE";
  InitialiseTnc(s.app);
  EXPECT_EQ(Mid(s.app.lists.plist[0], 45, 4), "WIDE");
  EXPECT_NE(s.tnc->written().find("MYA WIDE\r"), std::string::npos);
}

TEST(ChoosePortDevice, AsksForAnUnmappedPortAndKeepsTheAnswer) {
  test::TempDir home;
  HeadlessPlatform::Options o;
  o.home = home.path().string();
  o.ports["COM1"] = "null";
  o.keys = "{Enter}sim{Enter}";
  HeadlessPlatform p(o);
  p.portSet().keepAssignmentsIn(home.path().string());
  App app(p);
  EXPECT_TRUE(ChoosePortDevice(app, "COM1:"));   // mapped: nothing asked
  EXPECT_FALSE(ChoosePortDevice(app, "COM2:"));  // CR: still no device
  EXPECT_TRUE(ChoosePortDevice(app, "COM2:"));
  ProgramSettings kept;
  ASSERT_TRUE(kept.load(home.path()));
  EXPECT_EQ(kept.ports["COM2"], "sim");
  app.settings.tncInUse = true;
  app.settings.tncPort = "COM2:";
  OpenPorts(app);
  EXPECT_TRUE(app.tnc.tncPort);
}

// The device question takes a stable by-id name or a kiss-serial target on
// one whole, though they are longer than the room after the question.
TEST(ChoosePortDevice, KeepsATypedDevicePathLongerThanTheRow) {
  const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  for (const std::string& target : {byId, "kiss-serial:" + byId + ":9600"}) {
    test::TempDir home;
    HeadlessPlatform::Options o;
    o.home = home.path().string();
    o.keys = target + "{Enter}";
    HeadlessPlatform p(o);
    p.portSet().keepAssignmentsIn(home.path().string());
    App app(p);
    ChoosePortDevice(app, "COM1:");
    ProgramSettings kept;
    ASSERT_TRUE(kept.load(home.path()));
    EXPECT_EQ(kept.ports["COM1"], target);
  }
}

}  // namespace
}  // namespace toka

namespace toka {
namespace {

// A TNC prints the packets it hears while it answers commands: those lines
// are decoded after the check instead of being lost with the answers.
TEST(TncCheck, PacketsHeardDuringTheCheckAreDecodedAfterIt) {
  testing::PortStation s;
  s.tnc->arrive("W1ABC>TOKA:!3900.00N/07700.00W-heard during the check\r", 0.01);
  s.tnc->arrive("cmd:", 0.3);
  s.tnc->arrive("K2DEF>TOKA,WIDE*:>a status\r", 1.5);
  EXPECT_TRUE(CheckTncAndSendBeacon(s.app));
  EXPECT_EQ(s.app.lists.latestCount, 0) << "nothing decoded while the TNC answers";
  ServiceTnc(s.app);
  EXPECT_GE(FindInLatest(s.app.lists, CallField("W1ABC")), 1);
  EXPECT_GE(FindInLatest(s.app.lists, CallField("K2DEF")), 1);
  EXPECT_EQ(s.app.tnc.packetsReceived, 2);
}

}  // namespace
}  // namespace toka
