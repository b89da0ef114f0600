// Map files into slots: the format, the bounds on outside input, and the
// find-or-load slot choice.
#include "map/MapFiles.h"
#include "map/MapTestPlatform.h"
#include "map/MapView.h"

namespace toka::maptest {
namespace {

struct MapFileTest : MapFixture {
  // Fills entries 1 to names.size() with the same centre and range, so they differ in name alone.
  // List entries, records and labels count from 1, slots from 0.
  void List(const std::vector<std::string>& names) {
    app.map.listCount = static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i) app.map.list[i + 1] = {names[i], 39, 77, 100};
  }
};

// A record with x 0 is a header: its third number is the line type, and the text after that is
// optional. The header with -1 ends the records and starts the labels and is itself not stored,
// hence 5 records here: type 3, two points, type 12, one point.
TEST_F(MapFileTest, ReadsHeaderRecordsAndLabels) {
  plat.fs.Put("MAPS\\A.MAP", MapFileText(40, 78, 200,
                                         {"0, 0, 3, River", "100, 50", "-20.6, 7", "0,0,12", "5,-5",
                                          "0, -1, 0, Labels", "Baltimore, 39.29, 76.61, 64",
                                          "$/4Twelve-chars-plus, 39, 77, 8"}));
  List({"A.MAP"});
  ASSERT_EQ(LoadMapFile(app, 1), 0);
  const MapSlot& s = app.map.slots[0];
  EXPECT_EQ(s.name, "A.MAP");
  EXPECT_FLOAT_EQ(s.originLat, 40);
  EXPECT_FLOAT_EQ(s.originLon, 78);
  EXPECT_FLOAT_EQ(s.scale, 200);
  ASSERT_EQ(s.recordCount, 5);
  EXPECT_EQ(s.records[1].x, 0);
  EXPECT_EQ(s.records[1].y, 3) << "a header keeps its type as Y";
  EXPECT_EQ(s.records[2].x, 100);
  EXPECT_EQ(s.records[2].y, 50);
  EXPECT_EQ(s.records[3].x, -21);
  EXPECT_EQ(s.records[4].y, 12) << "a header without free text is still a header";
  ASSERT_EQ(s.labelCount, 2);
  EXPECT_EQ(s.labels[1].name, "Baltimore");
  EXPECT_FLOAT_EQ(s.labels[1].range, 64);
  EXPECT_EQ(s.labels[2].name, "$/4Twelve-ch");
  EXPECT_TRUE(app.map.mapLoaded);
  EXPECT_EQ(app.map.nextSlot, 1);
  EXPECT_TRUE(plat.screen.Printed("   ******   LOADING  NEW  MAP  (A.MAP)  INTO  ON-LINE  MEMORY"));
}

// Y is multiplied on loading: 350 * 0.5714286 gives 200 and 7 gives 4. The header's type 3 must
// stay as it is, since scaling would turn it into 2, another line type.
TEST_F(MapFileTest, YIsScaledByTheVerticalFactor) {
  app.screen.verticalScale = 0.5714286;
  plat.fs.Put("MAPS\\A.MAP", MapFileText(40, 78, 200, {"0,0,3,x", "10, 350", "10, 7"}));
  List({"A.MAP"});
  LoadMapFile(app, 1);
  EXPECT_EQ(app.map.slots[0].records[1].y, 3);
  EXPECT_EQ(app.map.slots[0].records[2].y, 200);
  EXPECT_EQ(app.map.slots[0].records[3].y, 4);
}

TEST_F(MapFileTest, PathsAreInMapsUnlessWrittenOut) {
  List({"A.MAP", "\\X\\B.MAP", ".\\C.MAP", "D:E.MAP"});
  for (int i = 1; i <= 4; ++i) LoadMapFile(app, i);
  EXPECT_EQ(plat.fs.opened,
            (std::vector<std::string>{"MAPS\\A.MAP", "\\X\\B.MAP", ".\\C.MAP", "D:E.MAP"}));
}

TEST_F(MapFileTest, OutsideInputLoadsBounded) {
  // One header and 4000 points exceed the 3000 records kept. X runs from 1, because a point with x
  // 0 would be taken as a header.
  std::vector<std::string> big = {"0,0,2,x"};
  for (int i = 0; i < 4000; ++i) big.push_back(std::to_string(i + 1) + "," + std::to_string(i));
  big.push_back("0,-1,0,labels");
  for (int i = 0; i < 150; ++i) big.push_back("L" + std::to_string(i) + ",1,2,3");

  std::string garbage = "\xff\xfe\x01junk\n1e999\n-nan,\n,,,,\n\n\n\n";
  for (int i = 0; i < 3000; ++i)
    garbage += std::string(i % 7, static_cast<char>(i % 250 + 1)) + (i % 3 ? "," : "") +
               std::to_string(i * 7919 % 99991 - 50000) + "\n";
  garbage += "0,-1\n" + std::string(10000, ',') + "\n1e300,-1e300,1e300,-1e300\n";

  const std::pair<const char*, std::string> cases[] = {
      {"oversized", MapFileText(40, 78, 200, big)},
      {"truncated in the header", "40, lat\n78"},
      {"truncated in a record", MapFileText(40, 78, 200, {"0,0,3,x", "12,"}).substr(0, 60) + "12,"},
      {"garbage", garbage},
      {"empty", ""},
  };
  for (const auto& [what, text] : cases) {
    plat.fs.Put("MAPS\\A.MAP", text);
    List({"A.MAP"});
    app.map.nextSlot = 0;
    ASSERT_EQ(LoadMapFile(app, 1), 0) << what;
    const MapSlot& s = app.map.slots[0];
    EXPECT_LE(s.recordCount, 3000) << what;
    EXPECT_LE(s.labelCount, 99) << what;
    // Painting what was loaded must stay defined whatever the numbers.
    View(39, 77, 64);
    app.map.currentSlot = 0;
    app.map.view.redrawMode = 1;
    ReDraw(app);
    PltLines(app, 0);
    PaintLabels(app, 0);
  }
  // The loop shows that the limits are not passed; this load shows that they are reached. Labels
  // after the surplus records are still read, and L0 is label 1, so label 99 is L98.
  plat.fs.Put("MAPS\\A.MAP", MapFileText(40, 78, 200, big));
  app.map.nextSlot = 0;
  LoadMapFile(app, 1);
  EXPECT_EQ(app.map.slots[0].recordCount, 3000);
  EXPECT_EQ(app.map.slots[0].labelCount, 99);
  EXPECT_EQ(app.map.slots[0].labels[99].name, "L98");
}

// Entries 1 to 4 fill slots 0 to 3 in order and get use counts 9, 8, 7 and 6; slot 1 is then
// lowered to 6. The fifth map finds no free slot and takes the lower of the two tied ones.
TEST_F(MapFileTest, FindOrLoadReusesSlotsAndReplacesTheLeastUsed) {
  std::vector<std::string> names = {"A.MAP", "B.MAP", "C.MAP", "D.MAP", "E.MAP"};
  for (auto& n : names) plat.fs.Put("MAPS\\" + n, MapFileText(40, 78, 200, {"0,0,3,x"}));
  List(names);
  for (int i = 1; i <= 4; ++i) {
    app.map.current = i;
    FindOrLoadMap(app);
    EXPECT_EQ(app.map.currentSlot, i - 1);
    app.map.slots[i - 1].useCount = 10 - i;  // D.MAP (slot 3) least used
  }
  app.map.slots[1].useCount = 6;  // ties with slot 3: the lower slot goes
  app.map.current = 2;
  plat.fs.opened.clear();
  FindOrLoadMap(app);
  EXPECT_EQ(app.map.currentSlot, 1);
  EXPECT_TRUE(plat.fs.opened.empty()) << "a loaded map is not read again";

  // Finding B.MAP above must not raise its count: at 7, slot 3 would be replaced instead.
  app.map.current = 5;
  FindOrLoadMap(app);
  EXPECT_EQ(app.map.currentSlot, 1);
  EXPECT_EQ(app.map.slots[1].name, "E.MAP");
  for (const MapSlot& s : app.map.slots) EXPECT_FLOAT_EQ(s.useCount, 1);
}

// A.MAP takes slot 0 and B.MAP slot 1, so the fall back to slot 0 can be told from simply keeping
// the current slot.
TEST_F(MapFileTest, MissingMapFileLeavesSlotZeroCurrent) {
  plat.fs.Put("MAPS\\A.MAP", MapFileText(40, 78, 200, {"0,0,3,x"}));
  List({"A.MAP", "GONE.MAP"});
  app.map.current = 1;
  FindOrLoadMap(app);
  plat.fs.Put("MAPS\\B.MAP", MapFileText(40, 78, 200, {"0,0,3,x"}));
  app.map.list[3] = {"B.MAP", 0, 0, 1};
  app.map.listCount = 3;
  app.map.current = 3;
  FindOrLoadMap(app);
  ASSERT_EQ(app.map.currentSlot, 1);
  const double before = plat.clock_.now;
  app.map.current = 2;
  FindOrLoadMap(app);
  EXPECT_EQ(app.map.currentSlot, 0);
  EXPECT_EQ(app.map.slots[0].name, "A.MAP");
  EXPECT_EQ(app.map.nextSlot, 2);
  EXPECT_GE(plat.clock_.now - before, 1.0) << "pauses a second";
}

// Unlike a missing map after a good load, there is no slot 0 to fall back on, so ShowMap must stop
// before it paints.
TEST_F(MapFileTest, NoMapEverLoadedStopsTheMap) {
  List({"GONE.MAP"});
  View(39, 77, 64);
  ShowMap(app);
  EXPECT_TRUE(
      plat.screen.Printed("Can't find MAPS!  Did you use PKUNZIP -d when you installed TOKA???"));
  EXPECT_FALSE(plat.screen.Printed("ReDrawing"));
}

}  // namespace
}  // namespace toka::maptest

#include <fstream>
#include <sstream>

namespace toka::maptest {
namespace {

// A file that can't be opened gives an empty string rather than an error, so the caller has to
// check for that.
std::string ReadData(const std::string& name) {
  std::ifstream f(std::string(TOKA_SOURCE_DIR) + "/data/" + name);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The default map set loads within the slot bounds and every map it names
// has lines or place names in it.
TEST_F(MapFileTest, DefaultMapSetLoads) {
  plat.fs.Put("MAPLIST.TOK", ReadData("MAPLIST.TOK"));
  LoadMapList(app, "MAPLIST.TOK", true);
  ASSERT_GT(app.map.listCount, 10);
  for (int i = 1; i <= app.map.listCount; ++i) {
    const std::string& name = app.map.list[i].name;
    std::string text = ReadData("MAPS/" + name);
    ASSERT_FALSE(text.empty()) << name;
    plat.fs.Put("MAPS\\" + name, text);
    app.map.nextSlot = 0;
    ASSERT_EQ(LoadMapFile(app, i), 0) << name;
    // A lone header counts as one record, so more than one is asked for.
    EXPECT_GT(app.map.slots[0].recordCount + app.map.slots[0].labelCount, 1) << name;
    EXPECT_GT(app.map.slots[0].scale, 0) << name;
  }
}

}  // namespace
}  // namespace toka::maptest
