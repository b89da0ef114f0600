#include <gtest/gtest.h>

#include <cmath>

#include "map/stations/StationFixture.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;
using test::StationTest;

class DrwUnitTest : public StationTest {
 protected:
  void Draw(const std::string& record, Single mark = 0, int mode = 0) {
    DrwUnit(app, 0, record, mark, app.map.selection, 0, mode);
  }
  // The label of a station at the view centre (320, 175): row 12, column 43.
  bool LabelledAtCentre(const std::string& call) { return Row(12).find(call) == 42; }
};

// Report types: colour at the station point, label, and the killed
// object's plain dot without label or course vector.
TEST_F(DrwUnitTest, ReportTypeColoursAndLabels) {
  struct Case {
    const char* what;
    char type;
    int colour;
    bool labelled;
  } cases[] = {
      {"object", '*', 13, true},
      {"own uplinked object", '+', 14, true},
      {"killed own object", '_', 6, false},
      {"position report", '@', 15, true},
  };
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    RecordParts p;
    p.type = c.type;
    Draw(MakeRecord(p));
    EXPECT_EQ(Pixel(At(p.lat, p.lon)), c.colour) << c.what;
    EXPECT_EQ(LabelledAtCentre("W1AW"), c.labelled) << c.what << ": " << Row(12);
  }
  // A killed object moving east: one light-red pixel, no label, no vector.
  platform.framebuffer().cls();
  app.settings.deadReckoning = false;
  RecordParts killed;
  killed.type = '-';
  killed.symbol = '>';
  killed.course = "090";
  killed.speed = "020";
  Draw(MakeRecord(killed));
  EXPECT_EQ(LitCount(), 1);
  EXPECT_EQ(Pixel(At(killed.lat, killed.lon)), 12);
  EXPECT_EQ(Row(12), "");
}

// Fade: a station last heard 2 h 1 min ago is dark grey and unlabelled,
// and SHOW JUST "DoL" hides it unless it is marked; 1 h 59 min is fresh.
TEST_F(DrwUnitTest, FadeAfterTwoHours) {
  struct Case {
    std::string stamp;
    bool showAll;
    Single mark;
    int colour;  // at the station point, 0 when not drawn
    bool labelled;
  } cases[] = {
      {"151001", true, 0, 15, true},  {"150959", true, 0, 8, false},
      {"151001", false, 0, 15, true}, {"150959", false, 0, 0, false},
      {"150959", false, 1, 8, false},
  };
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    app.map.showAll = c.showAll;
    app.map.selection = "DoL";
    RecordParts p;
    p.stamp = c.stamp;
    Draw(MakeRecord(p), c.mark);
    const std::string what = c.stamp + (c.showAll ? " all" : " DoL") + " mark " +
                             std::to_string(static_cast<int>(c.mark));
    EXPECT_EQ(Pixel(At(p.lat, p.lon)), c.colour) << what;
    EXPECT_EQ(LabelledAtCentre("W1AW"), c.labelled) << what;
  }
}

// A station moving north at speed 10 whose position time is 3 hours old is
// drawn 30 units of 1/60 degree ahead, with a white ring at the reported
// point and a grey line between; at range 4 the move is 16 units.
TEST_F(DrwUnitTest, DeadReckoning) {
  RecordParts p;
  p.time = "150900";  // local time, 3 hours before the receipt stamp
  p.course = "360";   // north (course 0 would mean no course)
  p.speed = "010";
  struct Case {
    Single range;
    Single units;
  } cases[] = {{64, 30}, {4, 16}};
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    SetView(p.lat, p.lon, c.range);
    Draw(MakeRecord(p));
    const ScreenPoint moved = At(p.lat + c.units / 60, p.lon);
    EXPECT_NEAR(app.stations.lastX, moved.x, 0.5) << c.range;
    EXPECT_NEAR(app.stations.lastY, moved.y, 0.5) << c.range;
  }
  // A report without a time reckons from when it was received: just heard,
  // it stays put; heard 3 hours ago, it has moved 30 units.
  RecordParts untimed = p;
  untimed.type = '!';
  untimed.time = "******";
  for (const char* stamp : {"151200", "150900"}) {
    untimed.stamp = stamp;
    platform.framebuffer().cls();
    SetView(p.lat, p.lon, 64);
    Draw(MakeRecord(untimed));
    const Single units = std::string(stamp) == "151200" ? 0 : 30;
    EXPECT_NEAR(app.stations.lastY, At(p.lat + units / 60, p.lon).y, 0.5) << stamp;
  }
  // On screen at range 64: ring, line and the light-cyan symbol.
  platform.framebuffer().cls();
  SetView(p.lat, p.lon, 64);
  const ScreenPoint at = At(p.lat, p.lon);
  const ScreenPoint moved = At(p.lat + 0.5f, p.lon);
  Draw(MakeRecord(p));
  EXPECT_EQ(Pixel(at.x + 3, at.y), 15);
  EXPECT_EQ(Pixel(at.x - 3, at.y), 15);
  EXPECT_EQ(Pixel(at.x, (at.y + moved.y) / 2), 7);
  EXPECT_EQ(Pixel(moved.x + 2, moved.y), 11);
  // Switched off, the station stays where it reported.
  platform.framebuffer().cls();
  app.settings.deadReckoning = false;
  Draw(MakeRecord(p));
  EXPECT_EQ(Pixel(at.x + 2, at.y), 15);
  EXPECT_EQ(Pixel(moved.x + 2, moved.y), 0);
}

// Course 512 and speed 350: a filled circle (shape 5) in colour 3 whose
// radius is the longitude offset of 2500 / 6000 degrees; "1" in column 48
// makes the same digits colour 13. No dead reckoning, no vector.
TEST_F(DrwUnitTest, AreaObject) {
  struct Case {
    char c48;
    int colour;
  } cases[] = {{'/', 3}, {'1', 13}};
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    RecordParts p;
    p.type = '*';
    p.symbol = 'l';
    p.course = "512";
    p.c48 = c.c48;
    p.speed = "350";
    Draw(MakeRecord(p));
    const ScreenPoint centre = At(p.lat, p.lon);
    const Single radius = centre.x - At(p.lat, p.lon + 2500 / 6000.f).x;
    ASSERT_GT(radius, 40);
    EXPECT_EQ(Pixel(centre.x + radius / 2, centre.y), c.colour) << c.c48;
    EXPECT_EQ(Pixel(centre.x - radius / 2, centre.y + 10), c.colour) << c.c48;
    EXPECT_EQ(Pixel(centre.x + radius + 3, centre.y), 0) << c.c48;
    EXPECT_EQ(Pixel(centre.x, centre.y - 25), c.colour) << "no white vector";
  }
}

// A Milepost is labelled with its text between braces, 16 pixels further
// left than a call label, and not at all at range 64.
TEST_F(DrwUnitTest, MilepostLabel) {
  RecordParts p;
  p.call = "MP12";
  p.symbol = 'm';
  p.comment = "{I-95 12}";
  SetView(p.lat, p.lon, 32);
  Draw(MakeRecord(p));
  EXPECT_EQ(Row(12).find("I-95 12"), 40u) << Row(12);  // column 41
  EXPECT_EQ(Row(12).find("MP12"), std::string::npos);

  platform.framebuffer().cls();
  SetView(p.lat, p.lon, 64);
  Draw(MakeRecord(p));
  EXPECT_EQ(Row(12), "");
}

// SHOW JUST and the "*" display.
TEST_F(DrwUnitTest, Filter) {
  struct Case {
    std::string selection;
    std::string lastKey;
    char symbol;
    Single mark;
    bool drawn;
    bool labelled;
  } cases[] = {
      {"DoM", "", '>', 0, true, true},   {"DoM", "", '/', 0, false, false},
      {"DoM", "", '/', 1, true, true},   {"DoW", "", '_', 0, true, true},
      {"DoW", "", '>', 0, false, false}, {">", "", '>', 0, true, true},
      {">", "", 'k', 0, false, false},   {"", "*", '/', 0, true, false},
      {"", "*", '/', 1, true, true},     {"", "", '/', 0, false, false},
  };
  app.map.showAll = false;
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    app.map.selection = c.selection;
    app.cmd.lastCommand = c.lastKey;
    RecordParts p;
    p.symbol = c.symbol;
    Draw(MakeRecord(p), c.mark);
    const std::string what = "selection '" + c.selection + "' key '" + c.lastKey + "' symbol " +
                             c.symbol + " mark " + std::to_string(static_cast<int>(c.mark));
    EXPECT_EQ(LitCount() > 0, c.drawn) << what;
    EXPECT_EQ(LabelledAtCentre("W1AW"), c.labelled) << what;
  }
}

// The old position of an update is blue; a replayed point is light cyan
// and erases the course vector of the point before it.
TEST_F(DrwUnitTest, TrailAndReplay) {
  RecordParts p;
  p.course = "090";
  p.speed = "010";
  app.settings.deadReckoning = false;
  Draw(MakeRecord(p), 0, 2);
  const ScreenPoint at = At(p.lat, p.lon);
  EXPECT_EQ(Pixel(at.x - 2, at.y), 1);
  EXPECT_EQ(Pixel(at.x + 10, at.y), 15);  // the course vector runs east

  platform.framebuffer().cls();
  DrwUnit(app, 1, MakeRecord(p), -1, "", 0, 0);
  EXPECT_EQ(Pixel(at.x - 2, at.y), 11);
  EXPECT_EQ(Pixel(at.x + 10, at.y), 15);
  RecordParts next = p;
  next.lat = p.lat - 0.2f;
  DrwUnit(app, 1, MakeRecord(next), -1, "", 0, 0);
  EXPECT_EQ(Pixel(at.x + 10, at.y), 0) << "the previous vector is erased";
  const ScreenPoint second = At(next.lat, next.lon);
  EXPECT_EQ(Pixel(second.x + 10, second.y), 15);
}

// In 3-D mode a record with "/A=" is lifted by its altitude; one without
// altitude that lands above the horizon band is not drawn.
TEST_F(DrwUnitTest, ThreeDLift) {
  app.map.view.threeD = true;
  RecordParts plane;
  plane.symbol = '\'';
  plane.comment = "/A=064000 climbing";
  Draw(MakeRecord(plane));
  const Single lift = 64000.f / (64 * 10000) * 584;
  EXPECT_NEAR(app.stations.lastY, 292 - lift, 0.5);
  const ScreenPoint ground = Perspective(app, At(plane.lat, plane.lon));
  EXPECT_EQ(Pixel(ground.x, (ground.y + 292 - lift) / 2), 7) << "the grey lift line";

  platform.framebuffer().cls();
  RecordParts far;
  far.lat = plane.lat + 3;
  Draw(MakeRecord(far));
  EXPECT_EQ(LitCount(), 0);
}

// A record without a position is skipped.
TEST_F(DrwUnitTest, NoPosition) {
  RecordParts p;
  p.lat = 0;
  p.lon = 0;
  SetView(0, 0, 64);
  Draw(MakeRecord(p));
  EXPECT_EQ(LitCount(), 0);
  EXPECT_EQ(app.err.errorTag, "Finished DrwUnit");
}

}  // namespace
}  // namespace toka
