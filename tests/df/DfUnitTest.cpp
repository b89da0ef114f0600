// DF units on the device port: their readings become the bearing, hits and
// quality of the own report, shown on the top row and sent on the device
// transmit period.
#include "control/LoopHandoffs.h"
#include "df/DfFixture.h"
#include "tnc/Transmit.h"

namespace toka::dftest {
namespace {

struct DfUnitTest : DfFixture {};

TEST_F(DfUnitTest, EachUnitKindAveragesItsReadings) {
  struct Case {
    int flag;
    Single period;
    std::string bytes;
    std::string tail;  // columns 44-68 of the work record
  } cases[] = {
      // VRNDA: twelve "D" (90 degrees) in 2 seconds, noise between.
      {-1, 2, "DDD\r\nDDD#DDDDDD~~", "\\300/020/090/608/VRNDA DF"},
      // Doppler: one number a line; 350 and 10 meet at north.
      {99, 1, "  350\r\n   10\r\n", "\\300/020/000/807/DSInc DF"},
      // A Doppler line that is no number is not a reading.
      {99, 4, "$PDOP,1\r\n  090\r\n  090\r\n", "\\300/020/090/208/DSInc DF"},
  };
  for (const Case& c : cases) {
    app.settings.dfFlag = c.flag;
    app.settings.devicePeriod = c.period;
    port->buffer = c.bytes;
    ReadDfUnit(app);
    EXPECT_EQ(Mid(app.lists.workRecord, 44, 25), c.tail) << c.bytes;
    EXPECT_EQ(Left(app.lists.workRecord, 43), Left(OwnRecord(), 43));
    EXPECT_EQ(Mid(Row(1), 17, 34), " DF Bearing/Hits-Quality = " + Mid(c.tail, 10, 7));
    EXPECT_TRUE(station.Framed(132, 0, 402, 13, 13));
  }
}

TEST_F(DfUnitTest, NothingUsableLeavesTheOwnRecordAndTheScreen) {
  for (int flag : {-1, 99}) {
    app.settings.dfFlag = flag;
    port->buffer = flag == 99 ? "hello world\r\n" : "?? 123\r\n";
    app.lists.workRecord.clear();
    ReadDfUnit(app);
    EXPECT_EQ(app.lists.workRecord, OwnRecord());
    EXPECT_EQ(InStr(Row(1), "DF Bearing"), 0);
  }
}

TEST_F(DfUnitTest, AFloodOfStaleBytesIsDroppedFirst) {
  app.settings.dfFlag = -1;
  app.settings.devicePeriod = 1;
  // 300 bytes: 80 stale "H" (south) are dropped, 220 remain (216 "@",
  // north, and 4 "H").
  port->buffer = std::string(80, 'H') + std::string(216, '@') + "HHHH";
  ReadDfUnit(app);
  EXPECT_EQ(port->waiting(), 0);
  EXPECT_EQ(Mid(app.lists.workRecord, 52, 9), "/000/807/");
}

TEST_F(DfUnitTest, ReportsGoOutOnTheDeviceTransmitPeriod) {
  app.settings.dfFlag = -1;
  app.settings.deviceTxPeriod = 60;
  auto read = [&] {
    port->buffer = "DDDDDDDD";
    ReadDfUnit(app);
  };
  read();
  app.tnc.tx.positionDue = 99999;
  Wait(30);
  read();
  EXPECT_EQ(app.tnc.tx.positionDue, 99999) << "within the period";
  Wait(31);
  read();
  EXPECT_NEAR(app.tnc.tx.positionDue, TransmitClock(app), 0.01) << "due at once";
  app.tnc.tx.positionDue = 99999;
  Wait(10);
  read();
  EXPECT_EQ(app.tnc.tx.positionDue, 99999) << "the period starts again";
}

}  // namespace
}  // namespace toka::dftest
