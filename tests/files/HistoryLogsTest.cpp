// The beacon log and track history written from lists that have moved on:
// the file holds the entries in list order whatever shifting came before.
#include <gtest/gtest.h>

#include "control/App.h"
#include "core/Text.h"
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

}  // namespace
}  // namespace toka
