// The beacon log and track history written from lists that have moved on:
// the file holds the entries in list order whatever shifting came before.
#include <gtest/gtest.h>

#include "control/App.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "files/Files.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;

std::string AllEntry(int i) {
  return "W" + std::to_string(i) + "XYZ     141030 beacon number " + std::to_string(i);
}

TEST(BeaconLog, AListThatRotatedIsWrittenInItsOrder) {
  for (int added : {5, 79, 80, 130}) {
    Station s("{Enter}");
    s.WriteHome("\\LOGS\\.keep", "");
    StationLists& l = s.app.lists;
    for (int i = 1; i <= added; ++i) AddToAll(l, AllEntry(i));
    WriteBeaconLogNow(s.app);
    std::string want;
    for (int i = 1; i <= l.allCount; ++i) want += RTrim(l.all[i]) + "\r\n";
    const int first = added - l.allCount + 1;
    ASSERT_EQ(RTrim(l.all[1]), AllEntry(first)) << added;
    const std::string name = "\\LOGS\\BL" + Left(l.receiptStamp, 6) + ".LOG";
    EXPECT_EQ(s.ReadHome(name), want) << added;
    EXPECT_EQ(l.beaconLogMarker, RTrim(l.all[l.allCount - 1])) << added;
  }
}

TEST(TrackHistory, TheFileHoldsTrackMemoryAndTheRefillTakesTheShiftedPList) {
  Station s("{Enter}");
  s.WriteHome("\\HSTS\\.keep", "");
  StationLists& l = s.app.lists;
  for (int i = 1; i <= 100; ++i) AddToPList(l, "ST" + std::to_string(i));  // drops ST1..ST22
  for (int i = 1; i <= 3; ++i) StoreRecord(l.track[i], "TRACK" + std::to_string(i), kTrackWidth);
  l.trackCount = 3;
  WriteTrackHistoryNow(s.app);
  EXPECT_EQ(s.ReadHome("\\HSTS\\TK" + Left(l.receiptStamp, 6) + ".HST"),
            "TRACK1\r\nTRACK2\r\nTRACK3\r\n");
  ASSERT_EQ(l.trackCount, l.plistCount);
  EXPECT_EQ(Left(l.track[1], 10), CallField("ST23"));
  for (int i = 1; i <= l.plistCount; ++i) EXPECT_EQ(l.track[i], l.plist[i]) << i;
}

// A position heard when Track Memory is full: the file gets Track Memory as
// it was, and Track Memory then holds the P-List copies and the new point.
TEST(TrackHistory, AFullTrackMemoryIsWrittenAndRefilledWhenAPointComes) {
  Station s("{Enter}");
  s.WriteHome("\\HSTS\\.keep", "");
  s.app.settings.autoLog = true;
  StationLists& l = s.app.lists;
  for (int i = 1; i <= 3; ++i) AddToPList(l, "ST" + std::to_string(i));
  std::string want;
  for (int i = 1; i <= kTrackFull; ++i) {
    StoreRecord(l.track[i], "TRACK" + std::to_string(i), kTrackWidth);
    want += "TRACK" + std::to_string(i) + "\r\n";
  }
  l.trackCount = kTrackFull;
  DecodeLineAndPlot(s.app, "W5NEW>TOKA:!3000.00N/09000.00W-new one");
  EXPECT_EQ(s.ReadHome("\\HSTS\\TK" + Left(l.receiptStamp, 6) + ".HST"), want);
  ASSERT_EQ(l.plistCount, 4);
  ASSERT_EQ(l.trackCount, 5);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(l.track[i], l.plist[i]) << i;
  EXPECT_EQ(l.track[5], l.plist[4]);
  EXPECT_EQ(Left(l.track[5], 5), "W5NEW");
}

TEST(FileLines, ALineEndInsideARecordBecomesABlank) {
  struct Case {
    std::string line, want;
  };
  const Case cases[] = {
      {"", "\r\n"},
      {"W1ABC beacon", "W1ABC beacon\r\n"},
      {"a\nb", "a b\r\n"},
      {"a\rb\r\nc", "a b  c\r\n"},
      {"\n", " \r\n"},
      {"end\r", "end \r\n"},
      // A record's length, line ends far in, bytes near them kept.
      {std::string(40, 'x') + "\r\x8d\x8a\x0b\x0c" + std::string(34, 'y') + "\n",
       std::string(40, 'x') + " \x8d\x8a\x0b\x0c" + std::string(34, 'y') + " \r\n"},
  };
  for (const Case& c : cases) {
    std::string text = "kept\r\n";
    AppendFileLine(text, c.line);
    EXPECT_EQ(text, "kept\r\n" + c.want) << c.line;
  }
}

// The second history of a minute is written whole to the temporary name:
// when that write fails, the first file of the minute stays as it was.
TEST(TrackHistory, AFailedSecondWriteOfTheMinuteKeepsTheFirstFile) {
  Station s("{Enter}");
  s.WriteHome("\\HSTS\\.keep", "");
  StationLists& l = s.app.lists;
  StoreRecord(l.track[1], "TRACK1", kTrackWidth);
  l.trackCount = 1;
  WriteTrackHistoryNow(s.app);
  const std::string name = "\\HSTS\\TK" + Left(l.receiptStamp, 6) + ".HST";
  ASSERT_EQ(s.ReadHome(name), "TRACK1\r\n");
  StoreRecord(l.track[1], "TRACK2", kTrackWidth);
  l.trackCount = 1;
  s.platform.failable().failWriteAfter = 0;
  WriteTrackHistoryNow(s.app);
  EXPECT_EQ(s.ReadHome(name), "TRACK1\r\n");
  EXPECT_FALSE(s.HomeHas("\\HSTS\\TK" + Left(l.receiptStamp, 6) + ".$$$"));
  EXPECT_NE(s.app.err.lastError, 0);
}

}  // namespace
}  // namespace toka
