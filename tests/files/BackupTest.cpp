// Backup files: what Save writes, what Load and Append read back, the names
// the prompts complete, and saves that fail part-way.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "core/StateDump.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "files/Files.h"
#include "map/stations/StationHandoffs.h"
#include "support/Station.h"
#include "tnc/Transmit.h"

namespace toka {
namespace {

using testing::Station;

// The lists of a station that heard a few others over two hours.
void Gather(Station& s) {
  StationLists& l = s.app.lists;
  StoreRecord(l.latest[0], "N0CALL    141030 @141030/own beacon", kLatestWidth);
  OpenNewHourSlot(l);
  const char* lines[] = {
      "W1ABC>TOKA:!3930.00N/07715.00W-home station",
      "K2DEF-9>TOKA,WIDE*:@141025/3901.50N/07702.25W>090/035 mobile",
      "N3POS>TOKA:!3850.00N/07700.00W#digi on the hill",
      "KB4XYZ>TOKA:>just a status text, with a comma",
  };
  for (const char* line : lines) DecodeLineAndPlot(s.app, line);
  l.heard[1][0] = 9;
  l.heardSlots = 2;
  l.heard[2][0] = 10;
  for (int i = 1; i <= l.latestCount; ++i) l.heard[2][i] = 3 * i;
  StoreRecord(l.traffic[1], "W1ABC>K2DEF:hello there{1", kTrafficWidth);
  StoreRecord(l.traffic[2], "K2DEF>W1ABC:ack1", kTrafficWidth);
  l.trafficNewest = 2;
  StoreRecord(l.incoming[1], "W1ABC    :see you at the net{7", kIncomingWidth);
  l.incomingCount = 1;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Reads a backup text into the station as FILE Load (or Append) would.
void Reload(Station& s, const std::string& text, bool append) {
  s.WriteHome("\\BAKS\\T.BK", text);
  auto file = s.app.plat.files().open("BAKS\\T.BK", FileMode::Read);
  ASSERT_TRUE(file);
  ReadBackup(s.app, *file, append);
}

// One "[NAME]" section of a dump, up to the next one.
std::string Section(const std::string& dump, const std::string& name) {
  const size_t at = dump.find("[" + name + "]");
  if (at == std::string::npos) return {};
  const size_t end = dump.find("\n[", at);
  return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The traffic ring oldest first, without its empty lines.
std::vector<std::string> TrafficInOrder(const StationLists& l) {
  std::vector<std::string> out;
  for (int k = 1; k <= kTrafficRing; ++k) {
    const std::string& line = l.traffic[(l.trafficNewest + k - 1) % kTrafficRing + 1];
    if (!IsEmptyRecord(line)) out.push_back(line);
  }
  return out;
}

// The backup holds neither the raw headers nor Track Memory, and the traffic
// ring comes back with its newest line in the last slot.
TEST(Backup, SaveThenLoadGivesTheSameLists) {
  Station s;
  Gather(s);
  ASSERT_GE(s.app.lists.plistCount, 3);
  const std::string before = DumpCoreLists(s.app.lists);
  const std::vector<std::string> traffic = TrafficInOrder(s.app.lists);
  const std::string text = Joined(BackupLines(s.app));

  ZeroMem(s.app.lists);
  s.app.lists.incomingCount = 0;
  Reload(s, text, false);
  const std::string after = DumpCoreLists(s.app.lists);
  for (const char* name : {"PLIST", "LATEST", "HEARD", "ALL", "INCOMING"})
    EXPECT_EQ(Section(after, name), Section(before, name)) << name;
  EXPECT_EQ(TrafficInOrder(s.app.lists), traffic);
  EXPECT_EQ(s.app.lists.trafficNewest, kTrafficRing);
}

TEST(Backup, TheFileHoldsEachKindOfLineInItsForm) {
  Station s;
  Gather(s);
  s.app.settings.mapLat = 38.5f;
  s.app.settings.mapLon = 77.25f;
  s.app.settings.mapRange = 16;
  const std::vector<std::string> lines = BackupLines(s.app);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "c, 38.5 , 77.25 , 16 ");
  EXPECT_EQ(lines[1], "l,N0CALL    141030 @141030/own beacon");
  int traffic = 0;
  for (const std::string& l : lines) traffic += l.starts_with("r,");
  EXPECT_EQ(traffic, 23);
  // Oldest first: the ring runs from the slot after the newest.
  const auto r = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.starts_with("r,W1ABC"); });
  ASSERT_NE(r, lines.end());
  EXPECT_EQ(*(r + 1), "r,K2DEF>W1ABC:ack1");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "h,TIME      , 9  10 , 999"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "h,W1ABC     , 1  3 , 999"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "t,W1ABC    :see you at the net{7"), lines.end());
}

TEST(Backup, AnotherStationsBackupLoadsItsListsButNotItsMessages) {
  Station other;
  Gather(other);
  StoreRecord(other.app.lists.latest[0], "W9OTH     141030 @141030/other", kLatestWidth);
  const std::string text = Joined(BackupLines(other.app));
  const int otherLatest = other.app.lists.latestCount;

  Station s;
  StoreRecord(s.app.lists.latest[0], "N0CALL    141030 @141030/own beacon", kLatestWidth);
  Reload(s, text, false);
  EXPECT_EQ(s.app.lists.latestCount, otherLatest + 1) << "its own entry becomes an ordinary one";
  EXPECT_EQ(Left(s.app.lists.latest[1], 5), "W9OTH");
  EXPECT_EQ(s.app.lists.incomingCount, 0);
  EXPECT_EQ(s.app.lists.plistCount, other.app.lists.plistCount);
  // Every station's HEARD LOG counts come back with it, one entry further on.
  for (int i = 2; i <= s.app.lists.latestCount; ++i) {
    EXPECT_EQ(s.app.lists.latest[i], other.app.lists.latest[i - 1]);
    EXPECT_EQ(s.app.lists.heard[2][i], other.app.lists.heard[2][i - 1]) << i;
  }
  EXPECT_EQ(s.app.lists.heard[2][1], 0) << "the other station's own entry had no counts";
}

TEST(Backup, AppendKeepsTheCurrentEntriesAndIgnoresCountsTrafficAndMessages) {
  Station s;
  Gather(s);
  const std::string text = Joined(BackupLines(s.app));
  const int latest = s.app.lists.latestCount;
  const std::string first = s.app.lists.latest[1];
  const auto heard = s.app.lists.heard;
  const int traffic = s.app.lists.trafficNewest;

  Reload(s, text, true);
  EXPECT_EQ(s.app.lists.latest[1], first);
  // The file's own entry 0 is added as an ordinary one.
  EXPECT_EQ(s.app.lists.latestCount, 2 * latest + 1);
  EXPECT_EQ(s.app.lists.heard, heard);
  EXPECT_EQ(s.app.lists.trafficNewest, traffic);
  EXPECT_EQ(s.app.lists.incomingCount, 1);
}

// An appended backup's ALL lines go after the current ones; a list that
// already holds more than a reload may bring never loses its entries.
TEST(Backup, AppendedAllLinesNeverShortenTheAllList) {
  struct Case {
    int live;      // ALL entries before the append
    int appended;  // "a" lines in the file
    int count;     // ALL entries after it
  } cases[] = {{10, 3, 13}, {46, 5, 48}, {60, 3, 60}, {79, 2, 79}};
  for (const Case& c : cases) {
    Station s;
    Gather(s);
    StationLists& l = s.app.lists;
    for (int i = 1; i <= c.live; ++i)
      StoreRecord(l.all[i], "LIVE" + std::to_string(i) + "    141000 text", kAllWidth);
    l.allCount = c.live;
    std::string text;
    for (int i = 1; i <= c.appended; ++i) text += "a,FILE" + std::to_string(i) + " 141000 x\r\n";
    Reload(s, text, true);
    EXPECT_EQ(l.allCount, c.count) << c.live;
    const int kept = std::min(c.live, c.count - 1);
    EXPECT_EQ(Left(l.all[kept], 10), Fit("LIVE" + std::to_string(kept), 10)) << c.live;
    EXPECT_EQ(Left(l.all[c.count], 6), "FILE" + std::to_string(c.appended) + " ") << c.live;
  }
}

TEST(Backup, ReloadIsBoundedByTheListCapacities) {
  Station s;
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "a,ALL LINE " + std::to_string(i) + "\r\n";
  text += "h,TIME      ,";
  for (int i = 1; i <= 25; ++i) text += " " + std::to_string(i) + " ";
  text += ", 999\r\n";
  for (int i = 1; i <= 100; ++i) text += "p,P" + std::to_string(i) + std::string(200, 'x') + "\r\n";
  text += "l," + std::string(500, 'L') + "\r\n";
  text += "garbage without a comma\r\nz,unknown type\r\nh,\r\nc,\r\n";
  Reload(s, text, false);
  const StationLists& l = s.app.lists;
  EXPECT_EQ(l.allCount, 48);
  EXPECT_EQ(RTrim(l.all[48]), "ALL LINE 60");
  EXPECT_EQ(l.heardSlots, 0) << "the last h row read had no slots";
  // More than 22 slots load as 22, the latest ones: the oldest go.
  EXPECT_EQ(l.heard[1][0], 4);
  EXPECT_EQ(l.heard[22][0], 25);
  EXPECT_EQ(l.heard[23][0], 0);
  EXPECT_EQ(l.plistCount, kListCapacity - 1);
  EXPECT_EQ(Left(l.plist[kListCapacity - 1], 4), "P100");
  EXPECT_EQ(l.plist[1].size(), static_cast<size_t>(kPListWidth));
  EXPECT_EQ(l.latest[1], std::string(kLatestWidth, 'L'));
}

// A log of 23 hours (as a day's run leaves it) comes back as its latest 22,
// each count still under its hour.
TEST(Backup, AFullHeardLogReloadsItsLatestHours) {
  Station s;
  Gather(s);
  StationLists& l = s.app.lists;
  l.heardSlots = kHeardMaxSlots;
  for (int k = 1; k <= kHeardMaxSlots; ++k) {
    l.heard[k][0] = k - 1;
    for (int i = 1; i <= l.latestCount; ++i) l.heard[k][i] = (10 * i + k) % 100;
  }
  const auto before = l.heard;
  const std::string text = Joined(BackupLines(s.app));
  Reload(s, text, false);
  ASSERT_EQ(l.heardSlots, kHeardMaxSlots - 1);
  for (int k = 1; k <= l.heardSlots; ++k)
    for (int i = 0; i <= l.latestCount; ++i) EXPECT_EQ(l.heard[k][i], before[k + 1][i]) << k;
}

// The name field of an "h" line is the entry's first 10 characters, which
// may hold a comma (an object's name); its counts must not shift.
TEST(Backup, HeardCountsOfANameWithACommaComeBackInTheirSlots) {
  Station s;
  StationLists& l = s.app.lists;
  StoreRecord(l.latest[1], "NET,2 9   141020 NEW", kLatestWidth);
  l.latestCount = 1;
  l.heardSlots = 2;
  l.heard[1][1] = 4;
  l.heard[2][1] = 7;
  const std::string text = Joined(BackupLines(s.app));
  Reload(s, text, false);
  EXPECT_EQ(l.heardSlots, 2);
  EXPECT_EQ(l.heard[1][1], 4);
  EXPECT_EQ(l.heard[2][1], 7);
}

TEST(Backup, AReloadedOwnObjectIsNoLongerTransmitted) {
  // Column 18 as saved, as reloaded: an uplinked object stays on the map,
  // a killed one stays killed, nothing else changes.
  const struct {
    char saved, reloaded;
  } cases[] = {{'+', '*'}, {'_', '-'}, {'*', '*'}, {'-', '-'}, {'@', '@'}};
  for (const auto& c : cases) {
    Station s;
    Reload(s, std::string("p,NET1      141030 ") + c.saved + "141030/3850.00N/07700.00W/\r\n",
           false);
    EXPECT_EQ(At(s.app.lists.plist[1], 18), c.reloaded) << c.saved;
    s.app.settings.uplinksOn = true;
    ObjectStep(s.app, 1);
    EXPECT_FALSE(s.app.tnc.tx.objectsPending) << c.saved << " still sent after a reload";
  }
}

TEST(Backup, TheReloadPromptCompletesTheNameAndLoadsFromTheBackupFolder) {
  struct Case {
    const char* answer;
    bool hf;
    const char* name;
  } cases[] = {
      {"146", false, "FREQ146.BK"},    {"14630", true, "HF14630.BK"}, {"14630", false, "14630.BK"},
      {"b", false, "BACKUP.BK"},       {"event", false, "EVENT.BK"},  {"x.y", false, "X.Y"},
      {"1234567", true, "1234567.BK"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReloadName(c.answer, c.hf), c.name) << c.answer;
  EXPECT_EQ(PlaceInDir("T.BK", "BAKS"), "BAKS\\T.BK");
  EXPECT_EQ(PlaceInDir("\\T.BK", "BAKS"), "\\T.BK");
  EXPECT_EQ(PlaceInDir("A:T.BK", "BAKS"), "A:T.BK");

  Station s("146{Enter}");
  s.WriteHome("\\BAKS\\FREQ146.BK", "l," + RTrim(s.app.lists.latest[0]) +
                                        "\r\nl,W1ZZZ     141030 NEW\r\nt,W1ZZZ    :hello{3\r\n");
  LoadBackup(s.app, false);
  EXPECT_EQ(Left(s.app.lists.latest[1], 6), "W1ZZZ ");
  EXPECT_TRUE(s.SawText("Fm W1ZZZ    :hello")) << "the traffic block under the LATEST screen";
  EXPECT_EQ(s.app.files.lastFreqName, "FREQ146.BK") << "proposed by the next Save";
  EXPECT_FALSE(s.app.files.backupAge);

  Station empty("{Enter}");
  empty.WriteHome("\\BAKS\\BACKUP.BK", "l,N0CALL\r\nl,W1ZZZ     141030 NEW\r\n");
  LoadBackup(empty.app, false);
  EXPECT_EQ(empty.app.lists.latestCount, 0) << "an empty answer loads nothing";
}

// Months of saves leave many clock-named backups: the listing keeps to
// the rows above the prompt, its heading stays, and the names the user
// gave are among those shown.
TEST(Backup, AListOfManyBackupsKeepsAboveThePromptWithTheUsersNamesShown) {
  Station s("{Enter}");
  for (int i = 0; i < 150; ++i) s.WriteHome("\\BAKS\\BK" + std::to_string(100000 + i) + ".BK", "");
  s.WriteHome("\\BAKS\\FREQ1465.BK", "");
  LoadBackup(s.app, false);
  const int r = s.app.screen.textRows;
  EXPECT_TRUE(
      s.SawRow(Fit("The following backup files are available.  Typically you save files "
                   "for special",
                   80)));
  EXPECT_TRUE(s.SawText("FREQ1465.BK"));
  EXPECT_TRUE(s.SawText("more)"));
  EXPECT_TRUE(s.SawText(" Enter file for reload (B for BACKUP or CR for none):"));
  bool heading = false;
  for (const testing::Frame& f : s.platform.frames()) {
    if (!f.Row(r - 2).starts_with(" Enter file for reload")) continue;
    heading = f.Row(2).starts_with("The following backup files");
    EXPECT_EQ(RTrim(f.Row(r - 3)), "") << "the empty row above the prompt";
  }
  EXPECT_TRUE(heading) << "the heading is not scrolled away";
}

TEST(Backup, SaveWritesTheBackupWithItsHistoryAndLogUnlessItIsTheQuitBackup) {
  Station s("EVENT{Enter}");
  s.WriteHome("\\BAKS\\.keep", "");
  s.WriteHome("\\HSTS\\.keep", "");
  s.WriteHome("\\LOGS\\.keep", "");
  Gather(s);
  s.app.settings.autoLog = false;
  SaveBackup(s.app);
  EXPECT_EQ(s.ReadHome("\\BAKS\\EVENT.BK"), Joined(BackupLines(s.app)));
  const std::string stamp = Left(s.app.lists.receiptStamp, 6);
  EXPECT_TRUE(s.HomeHas("\\HSTS\\TK" + stamp + ".HST"));
  EXPECT_TRUE(s.HomeHas("\\LOGS\\BL" + stamp + ".LOG"));
  EXPECT_TRUE(s.SawText("SAVING BACKUP=EVENT.BK")) << s.Row(s.app.screen.textRows - 1);

  Station q("{Enter}");
  q.WriteHome("\\BAKS\\.keep", "");
  q.WriteHome("\\HSTS\\.keep", "");
  Gather(q);
  QuitSave(q.app, true);
  EXPECT_TRUE(q.HomeHas("\\BAKS\\BACKUP.BK"));
  EXPECT_FALSE(q.HomeHas("\\HSTS\\TK" + stamp + ".HST"));

  Station none("NONE{Enter}");
  none.WriteHome("\\BAKS\\.keep", "");
  Gather(none);
  QuitSave(none.app, true);
  EXPECT_FALSE(none.HomeHas("\\BAKS\\BACKUP.BK"));
  EXPECT_FALSE(none.HomeHas("\\BAKS\\NONE.BK"));
}

// Save asks for its history and log even with the auto-log control off;
// with nothing to write, that request must not outlast it.
TEST(Backup, ASaveWithEmptyListsLeavesTheAutoLogControlInCharge) {
  Station s("EVENT{Enter}");
  for (const char* folder : {"\\BAKS\\.keep", "\\HSTS\\.keep", "\\LOGS\\.keep"})
    s.WriteHome(folder, "");
  s.app.settings.autoLog = false;
  SaveBackup(s.app);
  ASSERT_TRUE(s.HomeHas("\\BAKS\\EVENT.BK"));
  Gather(s);
  ASSERT_GT(s.app.lists.trackCount, 0);
  ASSERT_GT(s.app.lists.allCount, 0);
  WriteTrackHistory(s.app);  // Track Memory full
  WriteBeaconLog(s.app);     // ALL list full
  const std::string stamp = Left(s.app.lists.receiptStamp, 6);
  EXPECT_FALSE(s.HomeHas("\\HSTS\\TK" + stamp + ".HST"));
  EXPECT_FALSE(s.HomeHas("\\LOGS\\BL" + stamp + ".LOG"));
}

// History and log names carry the minute only: a second file of the same
// minute goes after the first instead of replacing it.
TEST(Backup, ASecondHistoryOrLogOfTheSameMinuteIsAddedToTheFirst) {
  struct Case {
    const char* folder;
    const char* prefix;
    const char* extension;
    void (*write)(App&);
    void (*refill)(StationLists&, const std::string&);
  } cases[] = {
      {"HSTS", "TK", ".HST", WriteTrackHistoryNow,
       [](StationLists& l, const std::string& r) {
         StoreRecord(l.track[1], r, kTrackWidth);
         l.trackCount = 1;
       }},
      {"LOGS", "BL", ".LOG", WriteBeaconLogNow,
       [](StationLists& l, const std::string& r) {
         StoreRecord(l.all[1], r, kAllWidth);
         l.allCount = 1;
       }},
  };
  for (const Case& c : cases) {
    Station s;
    s.WriteHome(std::string("\\") + c.folder + "\\.keep", "");
    Gather(s);
    const std::string name = std::string("\\") + c.folder + "\\" + c.prefix +
                             Left(s.app.lists.receiptStamp, 6) + c.extension;
    c.write(s.app);
    const std::string first = s.ReadHome(name);
    ASSERT_NE(first.find("W1ABC"), std::string::npos) << c.folder;
    const std::string later = "W7LATE    141031 later line";
    c.refill(s.app.lists, later);
    c.write(s.app);
    EXPECT_EQ(s.ReadHome(name), first + later + "\r\n") << c.folder;
  }
}

// The earlier file of the minute is copied as it stands; a last line
// without its line end (a file cut short) is ended before the new lines.
TEST(Backup, TheEarlierFileOfTheMinuteIsKeptAsItStands) {
  const struct {
    const char* old;
    const char* kept;
  } cases[] = {{"OLD\r\nTAIL", "OLD\r\nTAIL\r\n"}, {"OLD\nLF ONLY\n", "OLD\nLF ONLY\n"}, {"", ""}};
  for (const auto& c : cases) {
    Station s;
    s.WriteHome("\\HSTS\\.keep", "");
    Gather(s);
    const std::string name = "\\HSTS\\TK" + Left(s.app.lists.receiptStamp, 6) + ".HST";
    s.WriteHome(name, c.old);
    WriteTrackHistoryNow(s.app);
    const std::string now = s.ReadHome(name);
    EXPECT_EQ(now.substr(0, std::string(c.kept).size()), c.kept) << c.old;
    EXPECT_NE(now.find("W1ABC", std::string(c.kept).size()), std::string::npos) << c.old;
  }
}

// A packet may carry a line feed; what follows it must not come back from
// the files as records of their own (an outgoing message to transmit, a
// station placed anywhere).
TEST(Backup, ALineFeedHeardInAPacketStaysInsideItsRecord) {
  Station s("EVENT{Enter}");
  for (const char* folder : {"\\BAKS\\.keep", "\\HSTS\\.keep", "\\LOGS\\.keep"})
    s.WriteHome(folder, "");
  Gather(s);
  DecodeLineAndPlot(s.app,
                    "W5LF>TOKA:!3000.00N/09000.00W-mobile\ns,W9XYZ    :from the air{1\n"
                    "p,FAKE      141030 !141030/1000.00N/01000.00W-x");
  const StationLists before = s.app.lists;
  SaveBackup(s.app);
  const std::string stamp = Left(s.app.lists.receiptStamp, 6);
  for (const std::string& name : {std::string("\\BAKS\\EVENT.BK"), "\\HSTS\\TK" + stamp + ".HST",
                                  "\\LOGS\\BL" + stamp + ".LOG"}) {
    const std::string text = s.ReadHome(name);
    EXPECT_EQ(text.find("\ns,"), std::string::npos) << name;
    EXPECT_EQ(text.find("\np,FAKE"), std::string::npos) << name;
    EXPECT_EQ(text.find("\nFAKE"), std::string::npos) << name;
  }
  auto file = s.app.plat.files().open("BAKS\\EVENT.BK", FileMode::Read);
  ASSERT_TRUE(file);
  ReadBackup(s.app, *file, false);
  EXPECT_EQ(s.app.msgs.outCount, 0) << "no message to transmit came from the packet";
  EXPECT_EQ(s.app.lists.plistCount, before.plistCount);
  EXPECT_EQ(s.app.lists.latestCount, before.latestCount);
  for (int i = 1; i <= s.app.lists.plistCount; ++i)
    EXPECT_NE(Left(s.app.lists.plist[i], 4), "FAKE") << i;
}

TEST(Backup, ADiskThatFillsDuringASaveKeepsThePreviousBackup) {
  Station s("{Enter}{Enter}");
  s.WriteHome("\\BAKS\\.keep", "");
  Gather(s);
  QuitSave(s.app, true);
  const std::string old = s.ReadHome("\\BAKS\\BACKUP.BK");
  ASSERT_FALSE(old.empty());

  DecodeLineAndPlot(s.app, "W5NEW>TOKA:!3000.00N/09000.00W-new one");
  s.platform.failable().failWriteAfter = 3;
  ::testing::internal::CaptureStderr();
  QuitSave(s.app, true);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("BAKS\\BACKUP.BK could not be written"),
            std::string::npos)
      << "the program ends next: the lost quit save is said where it stays";
  EXPECT_EQ(s.ReadHome("\\BAKS\\BACKUP.BK"), old);
  EXPECT_NE(s.app.err.lastError, 0);
  EXPECT_EQ(s.app.err.fileContext, "BAKS\\BACKUP.BK");
  EXPECT_FALSE(s.HomeHas("\\BAKS\\BACKUP.$$$")) << "no temporary file left behind";
}

TEST(Backup, AMissingFolderIsReportedAndNothingIsWritten) {
  Station s("{Enter}");
  Gather(s);
  ::testing::internal::CaptureStderr();
  QuitSave(s.app, true);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("BAKS\\BACKUP.BK could not be written"),
            std::string::npos);
  EXPECT_EQ(s.app.err.lastError, 76);
  EXPECT_TRUE(s.SawText("ERROR! Check your TOKA"));
}

}  // namespace
}  // namespace toka
