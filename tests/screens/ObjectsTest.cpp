// Own objects through their commands: adding at the cursor, the course and
// speed dialog, moving, killing, and how they look on the map.
#include <gtest/gtest.h>

#include "control/CommandHandoffs.h"
#include "map/stations/StationFixture.h"
#include "screens/Objects.h"
#include "support/PositionPrompts.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;
using test::StationTest;

// Drives the object commands with queued answers and checks the P-List record, its uplink timing
// and the map picture. The record is read by column: 18 is the type, 26 to 43 the position, 44 the
// symbol, and course, speed and comment follow. Add and move make a '+' entry at the map cursor,
// and kill turns '+' into '_'. The own station in entry 0 follows rules of its own. Rec builds the
// entries the tests start from, by default at 38.9 north and 77.0 west, the place where the cursor
// puts new objects.
std::string Rec(const std::string& call, char type, Single lat = 38.9f, Single lon = 77.0f) {
  RecordParts p;
  p.call = call;
  p.type = type;
  p.lat = lat;
  p.lon = lon;
  return MakeRecord(p);
}

// Enter for course, speed and symbol, a comment, then the confirmation.
constexpr const char* kDialogKeys = "{Enter}{Enter}{Enter}Club meeting{Enter}Y";

// Puts the own station in entry 0, away from the map centre, and supplies the helpers that type
// answers and look at the picture.
class ObjectsTest : public StationTest {
 protected:
  void SetUp() override {
    Store(0, Rec("N0OWN", '@', 38.0f, 76.0f));
    // New records take the digits of this stamp, while its '@' is replaced by the object's own
    // type: "@151200/" becomes "+151200/".
    app.lists.positionStamp = "@151200/";
    app.plat.clock().setTime("12:00:00");
  }
  void Type(const std::string& keys) { ASSERT_TRUE(station.Type(keys)); }
  // Types the name and the dialog answers, then adds the object.
  void Add(const std::string& name, const std::string& dialog = kDialogKeys) {
    // The order of the keys is the order of the questions: the position is accepted first, then
    // come the name and the course and speed dialog. An answer too many or too few would shift all
    // later ones.
    Type(testing::AcceptPositionKeys() + name + "{Enter}" + dialog);
    AddObjectAtCursor(app);
  }
  Single Now() { return static_cast<Single>(app.plat.clock().timer()); }
  // The label starts at column 43 of row 12, index 42 in the string, just right of the middle of
  // an 80-column row.
  bool LabelledAtCentre(const std::string& call) { return Row(12).find(call) == 42; }
};

TEST_F(ObjectsTest, AddedObjectIsYellowAndLabelledAndItsKillBrownAndBare) {
  // Entry 0 is hooked beforehand, so the -1 afterwards shows that adding releases the hook.
  app.lists.hooked = 0;
  Add("CLUB");
  ASSERT_EQ(app.lists.plistCount, 1);
  const std::string& r = app.lists.plist[1];
  // The cursor at 38.9 degrees is written as degrees and minutes: 0.9 * 60 = 54, hence 3854.00N.
  // Enter for course and speed leaves 000/000.
  EXPECT_EQ(RTrim(r), "CLUB      151200 +151200/3854.00N/07700.00W/000/000Club meeting");
  EXPECT_EQ(app.lists.plistUplinkInterval[1], 5);
  // The next uplink is set to the present time, so the new object is due at once and not after its
  // first interval.
  EXPECT_EQ(app.lists.plistNextUplink[1], Now());
  EXPECT_EQ(app.lists.hooked, -1);
  EXPECT_EQ(app.lists.trackCount, 1) << "recorded through the track rule";
  EXPECT_EQ(Pixel(At(38.9f, 77.0f)), 14);
  EXPECT_TRUE(LabelledAtCentre("CLUB")) << Row(12);
  EXPECT_EQ(Row(22).substr(0, 16), " Cursr@ CLUB") << "the new entry is shown";

  // The picture is wiped first; otherwise the old label and the yellow symbol could still be there
  // after the redraw.
  platform.framebuffer().cls();
  KillStation(app, 1);
  DrawAllStations(app);
  // The global At reads one character of a string by column. The fixture has an At of its own that
  // turns a position into a pixel, so the full name is needed.
  EXPECT_EQ(::toka::At(app.lists.plist[1], 18), '_');
  EXPECT_EQ(app.lists.plistUplinkInterval[1], 8);
  EXPECT_EQ(Pixel(At(38.9f, 77.0f)), 6);
  EXPECT_FALSE(LabelledAtCentre("CLUB")) << Row(12);
}

// Only a confirmed name that is not the own call may change the list. A listed name turns its
// entry into an object in place, so the count stays 1. LONGNAME123 is cut to 9 characters, which
// leaves the blank in column 10.
TEST_F(ObjectsTest, AddEndsWithoutChangeOrReusesTheName) {
  struct Case {
    const char* what;
    std::string name, dialog;
    int count;  // P-List count afterwards
    std::string entry1;
  } cases[] = {
      {"empty name", "", "", 1, "OLD"},
      {"not confirmed", "CLUB", "{Enter}{Enter}{Enter}{Enter}N", 1, "OLD"},
      {"the station's own call", "N0OWN", kDialogKeys, 1, "OLD"},
      {"a name already listed", "OLD", kDialogKeys, 1, "OLD       151200 +"},
      {"a long name is cut to what goes out", "LONGNAME123", kDialogKeys, 2, "OLD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.lists.plistCount = 0;
    Store(1, Rec("OLD", '@'));
    Add(c.name, c.dialog);
    EXPECT_EQ(app.lists.plistCount, c.count);
    // Comparing over the length of entry1 lets "OLD" check just the name and the longer text check
    // the changed type too.
    EXPECT_EQ(Left(app.lists.plist[1], static_cast<int>(c.entry1.size())), c.entry1);
    EXPECT_EQ(Left(app.lists.plist[0], 10), "N0OWN     ");
  }
  EXPECT_EQ(Left(app.lists.plist[2], 10), "LONGNAME1 ");
  // A key left over would have been taken as an answer by a later case.
  EXPECT_EQ(station.NextKey(), "") << "every answer was taken";
}

// Enter keeps the old value of a field. Course 400 is cut to 360 and speed -3 to 0. Values are
// written with three digits, so 45 and 7 give 045/007.
TEST_F(ObjectsTest, CourseSpeedDialogKeepsClampsAndConfirms) {
  struct Case {
    const char* keys;
    bool confirmed;
    std::string from44;  // columns 44 on afterwards
  } cases[] = {
      {"{Enter}{Enter}{Enter}{Enter}y", true, ">090/010 comment"},
      {"45{Enter}7{Enter}k{Enter}new text{Enter}Y", true, "k045/007new text"},
      {"400{Enter}-3{Enter}{Enter}{Enter}Y", true, ">360/000 comment"},
      {"1{Enter}2{Enter}{Enter}{Enter}{Enter}", false, ">090/010 comment"},
  };
  for (const Case& c : cases) {
    RecordParts p;
    p.symbol = '>';
    p.course = "090";
    p.speed = "010";
    p.comment = " comment";
    std::string r = MakeRecord(p);
    Type(c.keys);
    EXPECT_EQ(CourseSpeedDialog(app, r), c.confirmed) << c.keys;
    EXPECT_EQ(RTrim(Mid(r, 44)), c.from44) << c.keys;
  }
  // A record without a course: the text from column 45 is the comment.
  std::string r = Fit("X         151200 +151200/3854.00N/07700.00W/object", 80);
  Type("{Enter}{Enter}{Enter}{Enter}Y");
  ASSERT_TRUE(CourseSpeedDialog(app, r));
  EXPECT_EQ(RTrim(Mid(r, 44)), "/000/000object");
}

// Moving another station's entry takes it over: the type changes from '*' to '+', and the interval
// and due time are set as for a new object.
TEST_F(ObjectsTest, MovingMakesAnOwnObjectAndTheOwnStationKeepsItsPosition) {
  Store(1, Rec("THEIRS", '*', 38.5f, 76.5f));
  app.lists.hooked = 1;
  Type(kDialogKeys);
  MoveStationToCursor(app, 1);
  EXPECT_EQ(Mid(app.lists.plist[1], 18, 1), "+");
  EXPECT_EQ(Mid(app.lists.plist[1], 26, 18), "3854.00N/07700.00W");
  EXPECT_EQ(app.lists.plistUplinkInterval[1], 5);
  EXPECT_EQ(app.lists.plistNextUplink[1], Now());
  EXPECT_EQ(app.lists.hooked, -1);

  // GPS is on before the own station is moved, so the test can see it switched off. The period is
  // set to 5 and the position report is due at once.
  app.settings.gps = true;
  Type(kDialogKeys);
  MoveStationToCursor(app, 0);
  EXPECT_EQ(Mid(app.lists.plist[0], 18, 1), "@") << "the own station is no object";
  EXPECT_EQ(Mid(app.lists.plist[0], 26, 18), "3854.00N/07700.00W");
  EXPECT_FALSE(app.settings.gps);
  EXPECT_EQ(app.settings.positionPeriod, 5);
  EXPECT_EQ(app.tnc.tx.positionDue, Now());

  const std::string before = app.lists.plist[1];
  // The cursor is moved away first. With the old latitude, a refused move and a completed one
  // would leave the same position.
  app.map.view.cursorLat = 38.1f;
  Type("{Enter}{Enter}{Enter}{Enter}N");
  MoveStationToCursor(app, 1);
  EXPECT_EQ(app.lists.plist[1], before) << "refused: unchanged";
}

TEST_F(ObjectsTest, OnlyOwnUplinkedObjectsAreKilled) {
  for (char type : {'+', '@', '*', '!', '-'}) {
    app.lists.plistCount = 0;
    Store(1, Rec("W1AW", type));
    // 41 is neither the interval of a new object nor the 8 of a killed one, so any change to an
    // entry that is not '+' shows.
    app.lists.plistUplinkInterval[1] = 41;
    KillStation(app, 1);
    const char expected = type == '+' ? '_' : type;
    EXPECT_EQ(::toka::At(app.lists.plist[1], 18), expected) << type;
    EXPECT_EQ(app.lists.plistUplinkInterval[1], type == '+' ? 8 : 41) << type;
  }
}

}  // namespace
}  // namespace toka
