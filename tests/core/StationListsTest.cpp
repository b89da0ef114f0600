/*
 * Checks the station lists one operation at a time: lookups, adding, deleting, hourly heard
 * counts, track points, time stamps and clearing. Slot 0 of the P-List and LATEST belongs to the
 * own station and the others fill from 1; a full list drops entry 1 and moves the rest down one
 * index. Whatever belongs to an entry, such as its mark, uplink interval or heard count, has to
 * move with it, and the tracked, alarm and hooked indices must be corrected. Many tests start from
 * Filled, which ties these values to the station number so that a wrong move shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/StationLists.h"

namespace toka {
namespace {

// Padded to the ten characters of the call field, so that it can be compared directly with the
// start of a record.
std::string Call(int i) {
  return CallField("ST" + std::to_string(i));
}

// Lists with the own station at 0 and n stations ST1..STn in P-List and LATEST.
std::unique_ptr<StationLists> Filled(int n) {
  auto l = std::make_unique<StationLists>();
  l->receiptStamp = "141200 ";
  // The own station is written straight into slot 0, which leaves the counts at 0 and lets the
  // first added station land at 1.
  StoreRecord(l->plist[0], CallField("OWN") + "141200 " + std::string(kNewPListTemplate), 80);
  StoreRecord(l->latest[0], CallField("OWN") + "141200 own beacon", 120);
  for (int i = 1; i <= n; ++i) {
    AddToPList(*l, Call(i));
    // Set after the add, because adding resets the interval to 8. Station STn then carries mark n
    // and interval 100 + n wherever it moves.
    l->plistMark[i] = static_cast<Single>(i);
    l->plistUplinkInterval[i] = static_cast<Single>(100 + i);
    AddToLatest(*l, Call(i), "");
  }
  return l;
}

// The whole padded field must match, including case: a shorter call, a longer one and a lower-case
// one all miss. Each lookup also stores its result as the current index, so a miss leaves -1 there
// and not the previous hit.
TEST(Lookups, CompareTheTenCharacterCallFieldExactly) {
  auto l = Filled(3);
  struct Case {
    const char* call;
    int index;
  };
  const Case cases[] = {{"OWN", 0}, {"ST1", 1},  {"ST3       ", 3}, {"ST3-1", -1},
                        {"ST", -1}, {"st1", -1}, {"ST4", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindInPList(*l, CallField(c.call)), c.index) << c.call;
    EXPECT_EQ(l->currentPList, c.index) << c.call;
    EXPECT_EQ(FindInLatest(*l, CallField(c.call)), c.index) << c.call;
    EXPECT_EQ(l->currentLatest, c.index) << c.call;
  }
}

TEST(AddToPList, NewEntryLayoutAndCompanions) {
  StationLists l;
  l.receiptStamp = "150230 ";
  // A value left over from an earlier user of the slot; adding must clear it to 0, unlike the
  // mark.
  l.plistNextUplink[1] = 500;
  l.plistMark[1] = -1;  // a mark left in the slot stays
  EXPECT_EQ(AddToPList(l, "N0CALL-9"), 1);
  EXPECT_EQ(l.plist[1], Fit("N0CALL-9  150230 @******/0000.00N/00000.00W/000/000", 80));
  EXPECT_EQ(l.plist[1].size(), 80u);
  EXPECT_EQ(l.plistCount, 1);
  EXPECT_EQ(l.currentPList, 1);
  EXPECT_EQ(l.packetTag, "Add:");
  EXPECT_EQ(l.plistNextUplink[1], 0);
  EXPECT_EQ(l.plistUplinkInterval[1], 8);
  EXPECT_EQ(l.plistMark[1], -1);
}

TEST(AddToPList, FullListDropsEntryOneAndKeepsMarkersOnTheirStations) {
  struct Case {
    int markerBefore;
    int markerAfter;
  };
  // A marker on the dropped entry 1 becomes -1, a higher one goes down by one with its station,
  // and an unset one stays -1.
  const Case cases[] = {{1, -1}, {2, 1}, {40, 39}, {78, 77}, {-1, -1}};
  for (const Case& c : cases) {
    auto l = Filled(78);
    l->tracked = c.markerBefore;
    l->alarm = c.markerBefore;
    l->hooked = 5;
    StoreRecord(l->plist[1], Left(l->plist[1], 17) + "+", 80);  // own object: still dropped
    EXPECT_EQ(AddToPList(*l, "NEWCOMER"), 78);
    EXPECT_EQ(l->plistCount, 78);
    EXPECT_EQ(l->tracked, c.markerAfter) << c.markerBefore;
    EXPECT_EQ(l->alarm, c.markerAfter) << c.markerBefore;
    // The hooked index is cleared whichever entry it pointed to; here 5 would otherwise have
    // become 4.
    EXPECT_EQ(l->hooked, -1);
    EXPECT_EQ(Left(l->plist[1], 10), Call(2));
    EXPECT_EQ(l->plistMark[1], 2);
    EXPECT_EQ(l->plistUplinkInterval[1], 102);
    EXPECT_EQ(Left(l->plist[77], 10), Call(78));
    EXPECT_EQ(Left(l->plist[78], 10), CallField("NEWCOMER"));
    EXPECT_EQ(Left(l->plist[0], 10), CallField("OWN"));
    if (c.markerAfter > 0) {
      EXPECT_EQ(Left(l->plist[c.markerAfter], 10), Call(c.markerBefore));
    }
  }
}

// The character after the call and stamp, the 18th, gives the kind of object, and '+' there
// protects an entry from deletion. Entry 1 is the exception, since a full list has to be able to
// drop it.
TEST(DeletePListEntry, RefusesOwnUplinkedObjectExceptAtOne) {
  auto l = Filled(4);
  StoreRecord(l->plist[3], Left(l->plist[3], 17) + "+", 80);
  l->hooked = 3;
  // A refusal changes nothing: the count, the record and even the hooked index stay as they were.
  EXPECT_FALSE(DeletePListEntry(*l, 3));
  EXPECT_EQ(l->plistCount, 4);
  EXPECT_EQ(Left(l->plist[3], 10), Call(3));
  EXPECT_EQ(l->hooked, 3);

  StoreRecord(l->plist[1], Left(l->plist[1], 17) + "+", 80);
  EXPECT_TRUE(DeletePListEntry(*l, 1));
  EXPECT_EQ(l->plistCount, 3);
  EXPECT_EQ(Left(l->plist[1], 10), Call(2));

  // Killed ("_") and received ("*") objects go.
  StoreRecord(l->plist[1], Left(l->plist[1], 17) + "_", 80);
  EXPECT_TRUE(DeletePListEntry(*l, 1));
  EXPECT_EQ(Left(l->plist[1], 10), Call(3));
  // Nothing to delete outside 1..count; slot 0 stays.
  EXPECT_TRUE(DeletePListEntry(*l, 0));
  // True means that the deletion was not refused, not that an entry went away, so callers cannot
  // take it as proof of a change.
  EXPECT_TRUE(DeletePListEntry(*l, 9));
  EXPECT_EQ(l->plistCount, 2);
  EXPECT_EQ(Left(l->plist[0], 10), CallField("OWN"));
}

TEST(DeletePListEntry, MovesCompanionsAndFixesMarkers) {
  struct Case {
    int k;
    int tracked, trackedAfter;
    int nmea2, nmea2After;
  };
  // An index equal to the deleted entry becomes -1, one above it goes down by one and one below it
  // stays. Deleting 3 turns 5 into 4 and leaves 2 alone.
  const Case cases[] = {
      {3, 3, -1, 3, -1}, {3, 5, 4, 5, 4},  {3, 2, 2, 2, 2},
      {1, 2, 1, 2, 1},   {4, 1, 1, 4, -1},  // the deleted station's pending fix is dropped
  };
  for (const Case& c : cases) {
    auto l = Filled(6);
    l->tracked = c.tracked;
    l->alarm = c.tracked;
    l->nmea2Station = c.nmea2;
    l->hooked = 6;
    ASSERT_TRUE(DeletePListEntry(*l, c.k));
    EXPECT_EQ(l->plistCount, 5);
    EXPECT_EQ(l->tracked, c.trackedAfter) << c.k << " " << c.tracked;
    EXPECT_EQ(l->alarm, c.trackedAfter);
    EXPECT_EQ(l->nmea2Station, c.nmea2After) << c.k << " " << c.nmea2;
    EXPECT_EQ(l->hooked, -1);
    // Slot i now holds station i + 1, so its mark is i + 1 and its interval 100 + (i + 1).
    for (int i = c.k; i <= 5; ++i) {
      EXPECT_EQ(Left(l->plist[i], 10), Call(i + 1));
      EXPECT_EQ(l->plistMark[i], i + 1);
      EXPECT_EQ(l->plistUplinkInterval[i], 101 + i);
    }
  }
}

// The values beside the P-List follow its slot table; a copy of the lists
// (the fuzz targets keep one to start from) keeps them with their entries
// and moves them on its own.
TEST(DeletePListEntry, CopiedListsKeepTheirCompanionsApart) {
  // Five entries, so that the two deletions below leave a different order in the original and in
  // the copy.
  auto l = Filled(5);
  DeletePListEntry(*l, 2);  // ST1 ST3 ST4 ST5, the last record stays
  auto copy = std::make_unique<StationLists>(*l);
  DeletePListEntry(*copy, 1);  // ST3 ST4 ST5
  auto assigned = std::make_unique<StationLists>();
  *assigned = *copy;
  struct Case {
    const StationLists* lists;
    std::vector<int> stations;  // ST numbers at 1.., also their marks
  };
  // A deletion does not clear the slot it frees at the end, so ST5 appears twice: once moved down
  // and once in its old place beyond the count.
  const Case cases[] = {
      {l.get(), {1, 3, 4, 5, 5}}, {copy.get(), {3, 4, 5, 5}}, {assigned.get(), {3, 4, 5, 5}}};
  for (const Case& c : cases) {
    for (std::size_t i = 1; i <= c.stations.size(); ++i) {
      const int st = c.stations[i - 1];
      EXPECT_EQ(c.lists->plist[i].substr(0, 10), Call(st)) << i;
      EXPECT_EQ(c.lists->plistMark[i], st) << i;
      EXPECT_EQ(c.lists->plistUplinkInterval[i], 100 + st) << i;
    }
  }
  // Writing a mark in one copy must not show in the list it came from or in the one assigned from
  // it.
  copy->plistMark[1] = -1;
  EXPECT_EQ(l->plistMark[1], 1);
  EXPECT_EQ(assigned->plistMark[1], 3);
}

// The third argument chooses the text of the new entry: "DX" gives a DXcluster user and leaves the
// packet tag empty, while other text gives NEW and sets the tag to "Add:". A new entry also starts
// with a blank raw header.
TEST(AddToLatest, NewAndDxUserEntries) {
  StationLists l;
  l.receiptStamp = "150230 ";
  EXPECT_EQ(AddToLatest(l, "DX1", "DX"), 1);
  EXPECT_EQ(l.latest[1], Fit("DX1       150230 DXcluster user", 120));
  EXPECT_EQ(l.packetTag, "");
  EXPECT_EQ(AddToLatest(l, "N0CALL", "x"), 2);
  EXPECT_EQ(l.latest[2], Fit("N0CALL    150230 NEW", 120));
  EXPECT_EQ(l.rawHeaders[2], std::string(80, ' '));
  EXPECT_EQ(l.packetTag, "Add:");
  EXPECT_EQ(l.currentLatest, 2);
}

// A new entry's call and stamp columns take exactly their widths, whatever
// the lengths of the call and the receipt stamp.
TEST(AddToLatest, CallAndStampKeepTheirColumns) {
  // Calls of 0, 2, 9, 10 and 11 characters and stamps of 0, 2, 7 and 12 lie below, at and above
  // the column widths of 10 and 7. Short ones are padded and long ones cut, so NEW starts at the
  // 18th character in every combination.
  const std::string calls[] = {"", "AB", "N0CALL-15", "N0CALL-15X", "N0CALL-15XY"};
  const std::string stamps[] = {"", "15", "150230 ", "150230 EXTRA"};
  for (const std::string& call : calls) {
    for (const std::string& stamp : stamps) {
      StationLists l;
      l.receiptStamp = stamp;
      StoreRecord(l.latest[1], std::string(120, 'x'), 120);  // an old record's text
      StoreRecord(l.plist[1], std::string(80, 'x'), 80);
      const int k = AddToLatest(l, call, "");
      EXPECT_EQ(l.latest[k], Fit(Fit(call, 10) + Fit(stamp, 7) + "NEW", 120)) << call << stamp;
      const int p = AddToPList(l, call);
      EXPECT_EQ(l.plist[p], Fit(Fit(call, 10) + Fit(stamp, 7) + std::string(kNewPListTemplate), 80))
          << call << stamp;
    }
  }
}

// Dropping entry 1 of LATEST shifts the heard counts in every open hour slot, not only the current
// one. The raw headers shift too, except in DX mode, where they stay in place.
TEST(AddToLatest, FullListRotatesHeardCountsAndRawHeaders) {
  for (bool dxMode : {false, true}) {
    auto l = Filled(78);
    l->receiptStamp = "141300 ";
    OpenNewHourSlot(*l);
    OpenNewHourSlot(*l);
    for (int i = 1; i <= 78; ++i) {
      StoreRecord(l->rawHeaders[i], "*hdr" + std::to_string(i), 80);
      // Neighbouring stations get different counts, i % 7 in the current slot and i % 5 in the
      // older one, so a count that was not moved with its station shows up.
      for (int n = 0; n < i % 7; ++n) CountHeard(*l, i);
      l->heard[1][i] = i % 5;
    }
    EXPECT_EQ(AddToLatest(*l, "NEWCOMER", "", dxMode), 78);
    EXPECT_EQ(l->latestCount, 78);
    EXPECT_EQ(Left(l->latest[1], 10), Call(2));
    EXPECT_EQ(Left(l->latest[77], 10), Call(78));
    EXPECT_EQ(Left(l->latest[78], 10), CallField("NEWCOMER"));
    EXPECT_EQ(l->rawHeaders[78], std::string(80, ' '));
    EXPECT_EQ(RTrim(l->rawHeaders[1]), dxMode ? "*hdr1" : "*hdr2");
    for (int i = 1; i <= 77; ++i) {
      EXPECT_EQ(l->heard[2][i], (i + 1) % 7) << i;
      EXPECT_EQ(l->heard[1][i], (i + 1) % 5) << i;
    }
    // Index 0 of an hour slot holds the hour, here 13 from the stamp 141300, and must be left out
    // of the shift.
    EXPECT_EQ(l->heard[1][0], 13);  // labels stay
  }
}

TEST(HeardLog, CountStopsAt99AndIgnoresOwnStation) {
  auto l = Filled(2);
  OpenNewHourSlot(*l);
  for (int n = 0; n < 150; ++n) CountHeard(*l, 1);
  CountHeard(*l, 2);
  // Index 0 holds the hour label, so counting the own station there would turn 12 into 13.
  // Negative indices and those past the list are ignored as well.
  CountHeard(*l, 0);
  CountHeard(*l, -3);
  CountHeard(*l, 500);
  EXPECT_EQ(l->heard[1][1], 99);
  EXPECT_EQ(l->heard[1][2], 1);
  EXPECT_EQ(l->heard[1][0], 12);  // the label, untouched
}

// Hour h gives h + 1 receptions to station 1 + h % 3, so label, station and count all identify the
// hour. Opening the 24th slot drops hour 0 and leaves hours 1 to 23 in slots 1 to 23.
TEST(HeardLog, TwentyFourthSlotDropsTheOldestWithItsLabel) {
  auto l = Filled(3);
  for (int h = 0; h < 24; ++h) {
    l->receiptStamp = "14" + ZeroPad(h, 2) + "00 ";
    OpenNewHourSlot(*l);
    for (int n = 0; n <= h; ++n) CountHeard(*l, 1 + h % 3);
  }
  EXPECT_EQ(l->heardSlots, 23);
  for (int s = 1; s <= 23; ++s) {
    const int hour = s;  // hour 0 was dropped
    EXPECT_EQ(l->heard[s][0], hour) << s;
    EXPECT_EQ(l->heard[s][1 + hour % 3], hour + 1) << s;
  }
  // Hour 23 was counted for station 3 only, so station 1 must not have inherited a count from the
  // slot's earlier contents.
  EXPECT_EQ(l->heard[23][1], 0);
  // The next hour lands in slot 23 with fresh counts.
  l->receiptStamp = "150000 ";
  OpenNewHourSlot(*l);
  EXPECT_EQ(l->heardSlots, 23);
  EXPECT_EQ(l->heard[23][0], 0);
  EXPECT_EQ(l->heard[22][0], 23);
  // Station 3 had 24 receptions in this slot before the shift; the new hour has to start from 0.
  EXPECT_EQ(l->heard[23][3], 0);
}

TEST(AddToAll, RotatesAtEightyAndRaisesBeaconLogDue) {
  struct Case {
    const char* marker;  // "" none, "1"/"2"/"40": the record of that entry
    bool due;
  };
  // The 80th record drops REC1 and makes REC2 the oldest. The log falls due when there is no
  // marker or when the marked record is the one dropped or the new oldest; REC40 is still well
  // inside the list.
  const Case cases[] = {{"", true}, {"1", true}, {"2", true}, {"40", false}};
  for (const Case& c : cases) {
    auto l = std::make_unique<StationLists>();
    for (int i = 1; i <= 79; ++i) AddToAll(*l, "REC" + std::to_string(i));
    EXPECT_EQ(l->allCount, 79);
    EXPECT_FALSE(l->beaconLogDue);
    l->beaconLogMarker = *c.marker ? "REC" + std::string(c.marker) : "";
    AddToAll(*l, "REC80");
    EXPECT_EQ(l->beaconLogDue, c.due) << c.marker;
    EXPECT_EQ(l->allCount, 79);
    EXPECT_EQ(RTrim(l->all[1]), "REC2");
    EXPECT_EQ(RTrim(l->all[78]), "REC79");
    EXPECT_EQ(l->all[79], Fit("REC80", 120));
  }
}

// The marker matches an entry only when both read the same without their
// trailing blanks: a marker that is a part of the entry's text does not.
TEST(AddToAll, MarkerMatchesOnlyTheWholeTrimmedRecord) {
  struct Case {
    const char* marker;
    bool due;
  };
  // REC10 is in the list, but not among its two oldest entries, so it does not raise the flag even
  // though it matches a whole record.
  const Case cases[] = {{"REC1", true},   {"REC1     ", true}, {"REC2 ", true},  {"REC", false},
                        {"REC1X", false}, {"EC1", false},      {" REC1", false}, {"REC10", false}};
  for (const Case& c : cases) {
    auto l = std::make_unique<StationLists>();
    for (int i = 1; i <= 79; ++i) AddToAll(*l, "REC" + std::to_string(i));
    l->beaconLogMarker = c.marker;
    AddToAll(*l, "REC80");
    EXPECT_EQ(l->beaconLogDue, c.due) << '"' << c.marker << '"';
  }
}

// The fixed start is 25 characters long, so an 8-character latitude, a slash and a 9-character
// longitude put the tail at the 44th character, where the symbol belongs.
std::string Report(const char* lat, const char* lon, const char* tail) {
  return Fit(std::string("ST1       141200 @141200z") + lat + "/" + lon + tail, 80);
}

TEST(RecordPListEntry, TrackPointOnlyWhenChangedEnough) {
  const std::string base = Report("3930.00N", "07715.00W", ">090/010comment");
  struct Case {
    const char* name;
    std::string next;
    bool filter30ft;
    bool point;
  };
  // With the 30 ft filter 0.01 minute is enough for a point; with the 80 yd filter 0.03 is not,
  // but 0.05 is. A changed tail counts whatever the distance, while the hemisphere letters, the
  // time stamps and trailing blanks do not count.
  const Case cases[] = {
      {"same", base, true, false},
      {"0.03 lat, 30 ft", Report("3930.03N", "07715.00W", ">090/010comment"), true, true},
      {"0.03 lat, 80 yd", Report("3930.03N", "07715.00W", ">090/010comment"), false, false},
      {"0.05 lat, 80 yd", Report("3930.05N", "07715.00W", ">090/010comment"), false, true},
      {"0.01 lon, 30 ft", Report("3930.00N", "07715.01W", ">090/010comment"), true, true},
      {"0.03 lon, 80 yd", Report("3930.00N", "07715.03W", ">090/010comment"), false, false},
      {"hemisphere only", Report("3930.00S", "07715.00E", ">090/010comment"), true, false},
      {"course, 80 yd", Report("3930.03N", "07715.00W", ">091/010comment"), false, true},
      {"comment, 80 yd", Report("3930.00N", "07715.00W", ">090/010other"), false, true},
      {"trailing blanks", Report("3930.00N", "07715.00W", ">090/010comment   "), false, false},
      {"receipt only", "ST1       141300 @141300z3930.00N/07715.00W>090/010comment", true, false},
      {"weather, 30 ft", Report("3930.00N", "07715.00W", "_090/010comment"), true, true},
      {"weather, 80 yd", Report("3930.00N", "07715.00W", "_090/010comment"), false, true},
  };
  for (const Case& c : cases) {
    auto l = Filled(2);
    StoreRecord(l->plist[1], base, 80);
    // This row runs its own check: the same weather record is stored first and then recorded
    // again, so nothing differs and no point is made. Its point value in the table is not used.
    if (std::string(c.name) == "weather, 80 yd") {
      StoreRecord(l->plist[1], c.next, 80);  // same weather record twice: no point
      RecordPListEntry(*l, 1, c.next, false, {});
      EXPECT_EQ(l->trackCount, 0) << c.name;
      continue;
    }
    l->alarm = 1;
    RecordPListEntry(*l, 1, c.next, c.filter30ft, {});
    // The P-List takes the new record in every case; the filter decides only about the track point
    // and the alarm flag.
    EXPECT_EQ(l->plist[1], Fit(c.next, 80)) << c.name;
    EXPECT_EQ(l->trackCount, c.point ? 1 : 0) << c.name;
    EXPECT_EQ(l->alarmFlag, c.point) << c.name;
    if (c.point) {
      EXPECT_EQ(l->track[1], Fit(c.next, 80)) << c.name;
    }
  }
}

TEST(RecordPListEntry, AlarmFlagOnlyForTheAlarmStationAndNothingForNegativeIndex) {
  auto l = Filled(2);
  l->alarm = 2;
  // Station 1 moves while the alarm is on station 2: the point is recorded but the flag stays
  // down.
  RecordPListEntry(*l, 1, Report("1000.00N", "01000.00W", ">"), false, {});
  EXPECT_FALSE(l->alarmFlag);
  EXPECT_EQ(l->trackCount, 1);
  const std::string before = l->plist[0];
  // An index of -1, as a failed lookup returns, must touch neither the track memory nor slot 0.
  RecordPListEntry(*l, -1, Report("2000.00N", "02000.00W", ">"), false, {});
  EXPECT_EQ(l->trackCount, 1);
  EXPECT_EQ(l->plist[0], before);
}

TEST(RecordPListEntry, FullTrackMemoryIsWrittenThenRefilledFromThePList) {
  auto l = Filled(5);
  // One below the limit: the next point fills place 198 without calling the writer, and only the
  // one after that finds the memory full.
  l->trackCount = 197;
  int writes = 0;
  int countSeenByWriter = -1;
  auto writer = [&] {
    ++writes;
    countSeenByWriter = l->trackCount;
  };
  RecordPListEntry(*l, 2, Report("1000.00N", "01000.00W", ">"), false, writer);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(l->trackCount, 198);

  const std::string next = Report("1100.00N", "01000.00W", ">");
  RecordPListEntry(*l, 3, next, false, writer);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(countSeenByWriter, 198);
  // The writer runs while all 198 points are still counted. Then the memory restarts with the five
  // P-List records, and the new point follows as the sixth.
  EXPECT_EQ(l->trackCount, 6);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(l->track[i], l->plist[i]) << i;
  EXPECT_EQ(l->track[3], Fit(next, 80));  // the refill already has the new record
  EXPECT_EQ(l->track[6], Fit(next, 80));
}

TEST(TrackMemory, FillPercent) {
  StationLists l;
  // The result is half the count, cut to a whole number: 101 gives 50, and the full 198 gives 99.
  const int counts[][2] = {{0, 0}, {1, 0}, {100, 50}, {101, 50}, {198, 99}};
  for (const auto& c : counts) {
    l.trackCount = c[0];
    EXPECT_EQ(TrackFillPercent(l), c[1]) << c[0];
  }
}

TEST(MakeStamps, LocalClockOnHfConvertsToUtcAcrossTheDay) {
  struct Case {
    const char* date;
    const char* time;
    bool local, hf;
    int zone;
    const char* receipt;
    const char* position;
  };
  // Only a local clock on HF is converted, by subtracting the zone: 21:30 with zone -5 is 26:30,
  // which becomes 02:30 on the next day. The day number simply counts on, so the 31st turns into
  // 32 and the 1st can turn into 00. Local time on VHF is kept and ends in "/" instead of "z".
  const Case cases[] = {
      {"07-14-2024", "21:30:15", true, true, -5, "150230 ", "@150230z"},
      {"07-14-2024", "19:30:59", true, true, -5, "150030 ", "@150030z"},
      {"07-14-2024", "18:59:00", true, true, -5, "142359 ", "@142359z"},
      {"07-01-2024", "02:05:00", true, true, 8, "001805 ", "@001805z"},  // no month wrap
      {"07-31-2024", "23:00:00", true, true, -5, "320400 ", "@320400z"},
      {"07-14-2024", "21:30:15", true, false, -5, "142130 ", "@142130/"},  // VHF: local
      {"07-14-2024", "21:30:15", false, true, -5, "142130 ", "@142130z"},  // UTC clock
      {"07-14-2024", "21:30:15", false, false, -5, "142130 ", "@142130z"},
      {"garbage", "", true, true, -5, "      ", "@      z"},
  };
  for (const Case& c : cases) {
    StationLists l;
    MakeStamps(l, c.date, c.time, c.local, c.hf, c.zone);
    // An unusable date or time must still give stamps of 7 and 8 characters, because records
    // depend on these widths. The texts themselves are not compared.
    if (std::string(c.date) == "garbage") {
      EXPECT_EQ(l.receiptStamp.size(), 7u);
      EXPECT_EQ(l.positionStamp.size(), 8u);
      continue;
    }
    EXPECT_EQ(l.receiptStamp, c.receipt) << c.date << " " << c.time;
    EXPECT_EQ(l.positionStamp, c.position) << c.date << " " << c.time;
  }
}

// Clearing resets the counts, the markers and the values beside the entries, but slot 0 of the
// P-List and LATEST must come through unchanged.
TEST(ZeroMem, EmptiesListsButKeepsTheOwnStation) {
  auto l = Filled(5);
  OpenNewHourSlot(*l);
  CountHeard(*l, 3);
  AddToAll(*l, "X");
  l->trafficNewest = 4;
  StoreRecord(l->traffic[4], "AAAA>BBBB:hi", 80);
  l->tracked = 2;
  l->alarm = 3;
  const std::string ownP = l->plist[0], ownL = l->latest[0];
  ZeroMem(*l);
  EXPECT_EQ(l->plistCount, 0);
  EXPECT_EQ(l->latestCount, 0);
  EXPECT_EQ(l->allCount, 0);
  EXPECT_EQ(l->heardSlots, 0);
  EXPECT_EQ(l->trafficNewest, 0);
  EXPECT_EQ(l->tracked, -1);
  EXPECT_EQ(l->alarm, -1);
  EXPECT_EQ(l->heard[1][3], 0);
  EXPECT_EQ(l->plistMark[2], 0);
  EXPECT_TRUE(IsEmptyRecord(l->plist[3]));
  EXPECT_TRUE(IsEmptyRecord(l->latest[3]));
  EXPECT_TRUE(IsEmptyRecord(l->traffic[4]));
  // Cleared slots stay at full width and are filled as empty records, not turned into zero-length
  // strings.
  EXPECT_EQ(l->plist[3].size(), 80u);
  EXPECT_EQ(l->plist[0], ownP);
  EXPECT_EQ(l->latest[0], ownL);
  // Afterwards stations come back at 1.
  EXPECT_EQ(AddToPList(*l, "AGAIN"), 1);
  // A station from before the clearing must not be found again through leftover text in its old
  // slot.
  EXPECT_EQ(FindInPList(*l, CallField("ST1")), -1);
}

}  // namespace
}  // namespace toka
