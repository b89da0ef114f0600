#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "map/stations/StationFixture.h"
#include "map/stations/UnitRules.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;
using test::StationTest;

class UnitRulesTest : public StationTest {};

// Ages against the receipt stamp 15 12:00, for the receipt columns (10-17)
// and the position columns (18-25) under both clock settings.
TEST_F(UnitRulesTest, AgeHours) {
  struct Case {
    bool utcClock;
    std::string field;
    Single hours;
  } cases[] = {
      {false, " 151001 ", 1 + 59 / 60.f},  // receipt: no zone letters
      {false, " 150959 ", 2 + 1 / 60.f},
      {false, "@150900/", 3},    // local position time on a local clock
      {false, "@151500z", 2},    // UTC 15:00 is 10:00 at zone -5
      {false, "Z151500 ", 2},    // a leading "Z" counts as UTC too
      {true, "@150900/", 0},     // local 09:00 is 14:00 UTC: in the future
      {true, "@150400/", 3},     // local 04:00 is 09:00 UTC
      {true, "@150900z", 3},     // UTC time on a UTC clock: as it stands
      {false, "@311200/", 360},  // last month's day 31: 15 days, clamped below
      {false, "@010000/", 48},   // two weeks ago: clamped to 48
      {false, "@161200/", 0},    // tomorrow: clamped to 0
      {false, "!******/", 48},   // no time at all reads as day 0
  };
  for (const Case& c : cases) {
    app.settings.utcClock = c.utcClock;
    const Single want = std::min(c.hours, Single(48));
    EXPECT_NEAR(AgeHours(app, c.field), want, 1e-3) << c.field << " utc=" << c.utcClock;
  }
  // Month boundary: day 1 00:30 against the evening of day 31 or 30.
  app.settings.utcClock = false;
  app.lists.receiptStamp = "010030 ";
  EXPECT_NEAR(AgeHours(app, "@312330/"), 1, 1e-3);
  EXPECT_NEAR(AgeHours(app, "@302330/"), 25, 1e-3);
}

// The age read the plain way: every two-character part through Val.
Single PlainAge(const App& app, const std::string& f) {
  auto hours = [](std::string_view six) {
    return S(Val(Mid(six, 1, 2)) * 24 + Val(Mid(six, 3, 2)) + Val(Mid(six, 5, 2)) / 60);
  };
  const Single now = hours(app.lists.receiptStamp);
  Single then = hours(Mid(f, 2, 6));
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(At(f, 1))));
  const char last = At(f, 8);
  if (app.settings.utcClock) {
    if (!(first == 'Z' || last == 'z') && (first == '@' || first == '*' || last == '/'))
      then -= app.settings.timeZone;
  } else if (first == 'Z' || last == 'z') {
    then += app.settings.timeZone;
  }
  Single age = now - then;
  if (age < -59) age += 744;
  return std::clamp(age, Single(0), Single(48));
}

// Every field against every receipt stamp, under both clock settings: the
// age is exactly the plain reading's.
template <std::size_t F, std::size_t N>
void ExpectPlainAges(App& app, const std::string (&fields)[F], const std::string (&stamps)[N]) {
  for (const std::string& stamp : stamps) {
    app.lists.receiptStamp = stamp;
    for (bool utc : {false, true}) {
      app.settings.utcClock = utc;
      for (const std::string& f : fields)
        EXPECT_EQ(AgeHours(app, f), PlainAge(app, f)) << "'" << f << "' at '" << stamp << "'";
    }
  }
}

// Fields that are not six plain digits take the general number reading:
// the result is exactly the plain one.
TEST_F(UnitRulesTest, AgeOfOddTimeFieldsAsReadThePlainWay) {
  const std::string fields[] = {"@151130/", "@15 130/", "@1 1130/", "@-51130/", "@+51130/",
                                "@1.1130/", "@15113",   "@",        "",         "@15ab30/",
                                "@  1130/", "@151.5 /", "z151130z", "@1511 3/", "@0e1130/",
                                "!******/", "@*51130/", "@1*1130/", "@ab1130/", "@.51130/",
                                "        ", "@    30/", "@ 5 1 3/"};
  const std::string stamps[] = {"151200 ", "15 200 ", "1512", "", "0a1200 "};
  ExpectPlainAges(app, fields, stamps);
}

// Six-digit times, read at once, give the plain reading too, at the ends
// of the day and month and with the zone marks.
TEST_F(UnitRulesTest, AgeOfSixDigitTimesAsReadThePlainWay) {
  const std::string fields[] = {"@000000/", "@319959/", "@999999z", "Z010000/", "*151200/",
                                "@151159/", "@1512000", "@151200",  "z152359z", "@010001h"};
  const std::string stamps[] = {"151200 ", "319959 ", "000000 ", "010000", "99999"};
  ExpectPlainAges(app, fields, stamps);
}

// Course and speed fields of three digits, read directly, and every other
// field give what Val reads ("%" anywhere in a field counting 0).
TEST_F(UnitRulesTest, CourseAndSpeedAsValReadsThem) {
  const std::string fields[] = {"000", "359", "999", "045", " 45", "4 5", "45 ", "-45", "+45",
                                "4.5", "1e2", "%45", "4%5", "0x1", ".5 ", "   ", "abc"};
  auto plainValue = [](const std::string& f) {
    return f.find('%') != std::string::npos ? Single(0) : S(Val(f));
  };
  for (const std::string& course : fields) {
    for (const std::string& speed : {std::string("010"), course}) {
      RecordParts p;
      p.course = course;
      p.speed = speed;
      const CourseSpeed cs = ReadCourseSpeed(MakeRecord(p));
      EXPECT_EQ(cs.course, plainValue(course)) << "'" << course << "'";
      EXPECT_EQ(cs.speed, plainValue(speed)) << "'" << speed << "'";
    }
  }
}

// Raw reports are grey, relays named WIDE in either field light green, in
// any case; a record cut before those columns is neither.
TEST_F(UnitRulesTest, RawAndWideColours) {
  RecordParts p;
  p.type = '!';
  const std::string plain = MakeRecord(p);
  struct Case {
    int column;
    std::string text;
    int colour;
  } cases[] = {
      {53, "raw", 7},   {53, "RAW", 15},  {53, "ra", 15},   {45, "WIDE", 10}, {45, "wIdE", 10},
      {53, "wide", 10}, {45, "WIDX", 15}, {52, "WIDE", 15}, {0, "", 15},
  };
  for (const Case& c : cases) {
    std::string r = plain;
    if (c.column > 0) SetMid(r, c.column, c.text);
    EXPECT_EQ(UnitColour(app, r, 0).colour, c.colour) << c.column << " " << c.text;
  }
  // Cut short: the fields are missing, not blank.
  EXPECT_EQ(UnitColour(app, Left(plain, 47), 0).colour, 15);
  std::string shortWide = Left(plain, 44) + "WID";
  EXPECT_EQ(UnitColour(app, shortWide, 0).colour, 15);
  EXPECT_EQ(UnitColour(app, Left(plain, 44) + "WIDE", 0).colour, 10);
  EXPECT_EQ(UnitColour(app, Left(plain, 52) + "raw", 0).colour, 7);
}

TEST_F(UnitRulesTest, CourseAndSpeed) {
  struct Case {
    std::string course;
    char c48;
    std::string speed;
    Single wantCourse, wantSpeed;
  } cases[] = {
      {"090", '/', "010", 90, 10}, {"090", '@', "010", 90, 10}, {"512", '1', "350", 512, 1350},
      {"09%", '/', "010", 0, 10},  {"090", '/', "%%%", 90, 0},  {"090", 'x', "010", 0, 0},
      {"abc", '/', "010", 0, 10},
  };
  for (const Case& c : cases) {
    RecordParts p;
    p.course = c.course;
    p.c48 = c.c48;
    p.speed = c.speed;
    const CourseSpeed cs = ReadCourseSpeed(MakeRecord(p));
    EXPECT_EQ(cs.course, c.wantCourse) << c.course << c.c48 << c.speed;
    EXPECT_EQ(cs.speed, c.wantSpeed) << c.course << c.c48 << c.speed;
  }
}

// The colour of a record by report type, mode, symbol, comment and age.
TEST_F(UnitRulesTest, Colours) {
  struct Case {
    const char* what;
    char type;
    char symbol;
    std::string stamp;
    std::string comment;
    int mode;
    int colour;
    char shownSymbol;
  } cases[] = {
      {"position report", '@', '>', "151200", "", 0, 15, '>'},
      {"fixed site", '!', '-', "151200", "", 0, 15, '-'},
      {"object", '*', '/', "151200", "", 0, 13, '/'},
      {"own uplinked object", '+', '/', "151200", "", 0, 14, '/'},
      {"killed own object", '_', '/', "151200", "", 0, 6, '/'},
      {"killed object", '-', '>', "151200", "", 0, 12, ' '},
      {"TNC only", '/', '/', "151200", "", 0, 7, '/'},
      {"BBS type", '[', '/', "151200", "", 0, 7, '/'},
      {"other type", 'x', '/', "151200", "", 0, 12, '/'},
      {"raw weather", '@', '/', "151200", " raw", 0, 7, '/'},
      {"weather", '@', '_', "151200", "", 0, 9, '_'},
      {"WIDE comment", '@', '#', "151200", " wide2-2", 0, 10, '#'},
      {"old position", '*', '/', "151200", "", 2, 1, '/'},
      {"old position of a weather station", '@', '_', "151200", "", 2, 9, '_'},
      {"old position of a killed object keeps its symbol", '-', '>', "151200", "", 2, 1, '>'},
      {"heard 1 h 59 min ago", '@', '/', "151001", "", 0, 15, '/'},
      {"heard 2 h 1 min ago", '@', '/', "150959", "", 0, 8, '/'},
      {"faded old position", '@', '/', "150959", "", 2, 8, '/'},
  };
  for (const Case& c : cases) {
    RecordParts p;
    p.type = c.type;
    p.symbol = c.symbol;
    p.stamp = c.stamp;
    p.comment = c.comment;
    const UnitColouring u = UnitColour(app, MakeRecord(p), c.mode);
    EXPECT_EQ(u.colour, c.colour) << c.what;
    EXPECT_EQ(u.symbol, c.shownSymbol) << c.what;
  }
  // "WIDE" in columns 45-48 (a digipeater's course field).
  RecordParts wide;
  wide.symbol = '#';
  wide.course = "Wid";
  wide.c48 = 'e';
  EXPECT_EQ(UnitColour(app, MakeRecord(wide), 0).colour, 10);
  // With Fade off nothing fades and the label age is 0.
  app.settings.fadeOn = false;
  RecordParts old;
  old.stamp = "150959";
  const UnitColouring u = UnitColour(app, MakeRecord(old), 0);
  EXPECT_EQ(u.colour, 15);
  EXPECT_EQ(u.age, 0);
  // The new position of an update is light red in DX-cluster mode.
  app.settings.dxCluster = true;
  EXPECT_EQ(UnitColour(app, MakeRecord(RecordParts{}), 1).colour, 12);
  EXPECT_EQ(UnitColour(app, MakeRecord(RecordParts{}), 0).colour, 15);
}

// Speed 10 for 3 hours is 30 units of 1/60 degree; at range 4 the move is
// held to 4 x range = 16.
TEST_F(UnitRulesTest, DeadReckoningDistance) {
  const Single cosLat = std::cos(38.9f / 57.296f);
  struct Case {
    Single course, range, north, east;
  } cases[] = {
      {90, 64, 0, 30 / (60 * cosLat)},
      {0, 64, 0.5f, 0},
      {180, 64, -0.5f, 0},
      {270, 64, 0, -30 / (60 * cosLat)},
      {90, 4, 0, 16 / (60 * cosLat)},
      {0, 4, 16 / 60.f, 0},
  };
  for (const Case& c : cases) {
    const Offset o = DeadReckonOffset(c.course, 10, 3, c.range, cosLat);
    EXPECT_NEAR(o.north, c.north, 2e-4) << c.course << " at " << c.range;
    EXPECT_NEAR(o.east, c.east, 2e-4) << c.course << " at " << c.range;
  }
}

TEST_F(UnitRulesTest, AreaObjectShape) {
  struct Case {
    Single course, speed;
    int shape, colourArg;
    Single lat, lon;
  } cases[] = {
      {512, 350, 5, 35, 144 / 6000.f, 2500 / 6000.f},    // filled circle, colour 3
      {512, 1350, 5, 135, 144 / 6000.f, 2500 / 6000.f},  // "1" in column 48: colour 13
      {610, 420, 6, 46, 100 / 6000.f, -400 / 6000.f},    // shape 6 goes the other way
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const AreaShape a = AreaObjectShape(c.course, c.speed);
    EXPECT_EQ(a.shape, c.shape) << c.course << "/" << c.speed;
    EXPECT_EQ(a.colourArg, c.colourArg) << c.course << "/" << c.speed;
    EXPECT_NEAR(a.latOffset, c.lat, 1e-6) << c.course << "/" << c.speed;
    EXPECT_NEAR(a.lonOffset, c.lon, 1e-6) << c.course << "/" << c.speed;
  }
}

TEST_F(UnitRulesTest, Labels) {
  struct Case {
    std::string call;
    char symbol;
    std::string comment;
    std::string label;
    bool milepost;
  } cases[] = {
      {"KB3ABC-15", '>', "", "KB3ABC-15", false},
      {"OBJECTNAME", '/', "", "OBJECTNAM", false},
      {"MP12", 'm', "{I-95 mile 12}", "I-95 mile 12", true},
      {"MP12", 'm', "no braces", "MP12     ", false},
      {"MP12", 'm', "}before{after", "MP12     ", false},
      {"MP12", '>', "{not a milepost}", "MP12     ", false},
  };
  for (const Case& c : cases) {
    RecordParts p;
    p.call = c.call;
    p.symbol = c.symbol;
    p.comment = c.comment;
    bool milepost = !c.milepost;
    EXPECT_EQ(UnitLabel(MakeRecord(p), c.symbol, milepost), c.label) << c.call << c.comment;
    EXPECT_EQ(milepost, c.milepost) << c.call << c.comment;
  }
}

// The table of whole courses gives exactly the sine and cosine worked out
// from the course: every whole course, the ends, and courses it must not
// take (fractions, beyond one turn, negative, not a number).
TEST(CourseSinCos, SameAsTheAngleWorkedOut) {
  std::vector<Single> courses;
  for (int c = -2; c <= 362; ++c) courses.push_back(S(c));
  for (Single c : {0.5f, 89.99f, 359.5f, 360.001f, -0.0f, 1e9f, -1e-9f, std::nanf("")})
    courses.push_back(c);
  for (Single course : courses) {
    const double a = (90 - course) / 57.3;
    const CourseTurn t = CourseSinCos(course);
    if (std::isnan(course)) {
      EXPECT_TRUE(std::isnan(t.sin) && std::isnan(t.cos));
      continue;
    }
    EXPECT_EQ(t.sin, std::sin(a)) << course;
    EXPECT_EQ(t.cos, std::cos(a)) << course;
  }
}

}  // namespace
}  // namespace toka
