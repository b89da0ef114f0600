// Own objects through the program: added at the cursor, sent on growing
// intervals in the object form that the decoder reads back, moved (the
// interval starts again) and killed (sent as killed, drawn without label).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StationLists.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "support/PositionPrompts.h"
#include "support/Station.h"
#include "system/SystemRun.h"

namespace toka {
namespace {

using test::Lines;
using test::RunToka;
using test::ScratchHome;
using test::Section;

struct Write {
  double at;
  std::string bytes;
};

// The object's transmissions in the tx log (name, blank, then its mark).
std::vector<Write> ObjectWrites(const std::string& log) {
  std::vector<Write> out;
  for (const std::string& line : Lines(log)) {
    std::size_t at = line.find(" COM1 FIELDDAY ");
    if (at != std::string::npos) out.push_back({std::stod(line), line.substr(at + 6)});
  }
  return out;
}

// The runs of writes with one text, in order.
std::vector<std::vector<Write>> Phases(const std::vector<Write>& w) {
  std::vector<std::vector<Write>> runs;
  for (const Write& x : w) {
    if (runs.empty() || runs.back().back().bytes != x.bytes) runs.emplace_back();
    runs.back().push_back(x);
  }
  return runs;
}

// Housekeeping runs every 5 s, so each gap shows within 5 s of its interval.
void ExpectGaps(const std::vector<Write>& w, const std::vector<double>& intervals) {
  ASSERT_GT(w.size(), intervals.size()) << w.front().bytes;
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    const double gap = w[i + 1].at - w[i].at;
    EXPECT_GE(gap, intervals[i]) << i;
    EXPECT_LE(gap, intervals[i] + 5.5) << i;
  }
}

// The P-List record of the name in a state dump ("" when absent).
std::string DumpRecord(const std::string& dump, const std::string& name) {
  for (const std::string& line : Lines(Section(dump, "PLIST"))) {
    std::size_t bar = line.find('|');
    if (bar != std::string::npos && line.compare(bar + 1, name.size(), name) == 0)
      return line.substr(bar + 1, kPListWidth);
  }
  return "";
}

// What another station's copy of the program makes of the lines heard.
std::string DecodedRecord(const std::vector<std::string>& infos) {
  testing::Station other(testing::StationSetup{.runFor = -1});
  StoreRecord(other.app.lists.plist[0], "N0OWN     011200 !******/3800.00N/07600.00W-",
              kPListWidth);
  for (const std::string& info : infos) DecodeLineAndPlot(other.app, "W1ABC>TOKA:" + info);
  const int i = FindInPList(other.app.lists, CallField("FIELDDAY"));
  return i < 0 ? std::string() : other.app.lists.plist[i];
}

TEST(SystemObjects, AddedMovedAndKilledObjectGoesOutOnItsSchedule) {
  ScratchHome h;
  const std::string add = "IA" + testing::AcceptPositionKeys() +
                          "FIELDDAY{Enter}{Enter}{Enter}{Enter}Field day site{Enter}Y";
  const std::string dialog = "{Enter}{Enter}{Enter}{Enter}Y";
  const std::string keys = "{wait 10}" + add + "{wait 1}{state " + h.file("added.txt") + "}" +
                           "{text " + h.file("added-text.txt") + "}{wait 60}" +
                           "{Enter}{Right}{Right}{Ins}" + dialog + "{state " + h.file("moved.txt") +
                           "}{wait 80}{Enter}K{wait 1}{state " + h.file("killed.txt") + "}" +
                           "{text " + h.file("killed-text.txt") + "}";
  ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=" + test::QuietSim(h) + " --run-for 250 --tx-log " +
                    h.file("tx.txt") + " --keys '" + keys + "'"),
            0);
  const std::string added = DumpRecord(h.read("added.txt"), "FIELDDAY");
  const std::string moved = DumpRecord(h.read("moved.txt"), "FIELDDAY");
  const std::string killed = DumpRecord(h.read("killed.txt"), "FIELDDAY");
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(RTrim(Mid(added, 18)), "+011200/3900.00N/07700.00W/000/000Field day site");
  EXPECT_EQ(At(moved, 18), '+');
  EXPECT_NE(Mid(moved, 26, 18), Mid(added, 26, 18)) << "moved";
  EXPECT_EQ(At(killed, 18), '_');

  // On the air: the object from column 19 behind its name and mark.
  const std::string sent = Left(added, 9) + "*" + RTrim(Mid(added, 19));
  const std::string sentMoved = Left(moved, 9) + "*" + RTrim(Mid(moved, 19));
  const std::string sentKilled = Left(killed, 9) + "_" + RTrim(Mid(killed, 19));
  const std::vector<std::vector<Write>> phases = Phases(ObjectWrites(h.read("tx.txt")));
  ASSERT_EQ(phases.size(), 3u);
  ASSERT_EQ(phases[0][0].bytes, sent);
  ASSERT_EQ(phases[1][0].bytes, sentMoved);
  ASSERT_EQ(phases[2][0].bytes, sentKilled);
  EXPECT_LE(phases[0][0].at, 10 + 5.5) << "goes out at the next run after it was added";
  ExpectGaps(phases[0], {9.5, 16.25, 26.375});
  ExpectGaps(phases[1], {9.5, 16.25, 26.375});  // the move started it again
  ExpectGaps(phases[2], {14, 23, 36.5});

  // The decoder reads the object back where it was put, and the kill.
  const std::string heard = DecodedRecord({sent});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(Left(heard, 10), "FIELDDAY  ");
  EXPECT_EQ(Mid(heard, 18, 34), "*" + Mid(added, 19, 33));
  EXPECT_EQ(RTrim(Mid(heard, 52, 24)), "Field day site");
  EXPECT_EQ(Mid(DecodedRecord({sent, sentMoved}), 26, 18), Mid(moved, 26, 18));
  EXPECT_EQ(At(DecodedRecord({sent, sentKilled}), 18), '-');

  // The label beside the symbol goes with the kill.
  const std::vector<std::string> before = Lines(h.read("added-text.txt"));
  const std::vector<std::string> after = Lines(h.read("killed-text.txt"));
  auto labelled = [](const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size() && r < 21; ++r)
      if (rows[r].find("FIELDDAY") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(labelled(before));
  EXPECT_FALSE(labelled(after));
}

// The hooked-station display of a station heard twice, once directly: on
// browsing with "+", hooked with Enter, and for the own station with G.
TEST(SystemObjects, HookedStationDisplayShowsTheEntryAndWhatWasHeard) {
  ScratchHome h;
  h.write("lines.txt",
          "@2 W1ABC>TOKA,RELAY*:!3900.00N/07700.00W-home\n"
          "@3 W1ABC>TOKA:Net at eight\n");
  const std::string keys = "{wait 10}CX+{text " + h.file("browse.txt") + "}{Enter}{text " +
                           h.file("hooked.txt") + "}G{text " + h.file("own.txt") + "}";
  ASSERT_EQ(RunToka("--home " + h.home() + " --run-for 20 --port COM1=lines:" +
                    h.file("lines.txt") + " --keys '" + keys + "'"),
            0);
  struct Case {
    const char* file;
    std::vector<std::string> rows;  // rows 22-25, trailing blanks removed
  } cases[] = {
      {"browse.txt",
       {" Cursr@*W1ABC    >TOKA:                   Heard:  2",
        " Pos:!******/3900.00N/07700.00W-home", " Bcn:Net at eight", ""}},
      {"hooked.txt",
       {" Hooked*W1ABC    >TOKA:                   Heard:  2",
        " Pos:!******/3900.00N/07700.00W-home", " Bcn:Net at eight",
        " HOOKED CMDS:  All-bcns,  Delete,  Kill,  Move cursr & INS,  ENTER to unhook"}},
      {"own.txt",
       {" Cursr@ N0CALL", " Pos:@011200/3859.50N/07701.50W-000/000Demo station",
        " Bcn:@011200/toka 6.7 demo station near Washington DC", ""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = Lines(h.read(c.file));
    rows.resize(25);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(RTrim(rows[21 + i]), c.rows[i]) << c.file << " row " << 22 + i;
  }
}

// The quit backup keeps an own object; loaded in the next run it is on the
// P-List again but no longer sent.
TEST(SystemObjects, ObjectReloadedFromTheBackupIsNoLongerSent) {
  ScratchHome h;
  const std::string add = "IA" + testing::AcceptPositionKeys() +
                          "FIELDDAY{Enter}{Enter}{Enter}{Enter}Field day site{Enter}Y";
  ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=" + test::QuietSim(h) + " --run-for 60 --keys '{wait 10}" + add +
                    "{wait 10}QQ0{Enter}{Enter}'"),
            0);
  ASSERT_EQ(
      RunToka("--home " + h.home() + " --port COM1=" + test::QuietSim(h) + " --run-for 90 --tx-log " + h.file("tx.txt") +
              " --keys '{wait 5}FLB{Enter}' --state-dump " + h.file("after.txt")),
      0);
  const std::string reloaded = DumpRecord(h.read("after.txt"), "FIELDDAY");
  ASSERT_FALSE(reloaded.empty());
  EXPECT_EQ(RTrim(Mid(reloaded, 18)), "*011200/3900.00N/07700.00W/000/000Field day site");
  EXPECT_TRUE(ObjectWrites(h.read("tx.txt")).empty());
}

}  // namespace
}  // namespace toka
