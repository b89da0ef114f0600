// The weather-service files: station positions loaded around the cursor,
// observations parsed into those stations' records.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "control/CommandHandoffs.h"
#include "decode/DecodeFixture.h"
#include "decode/WeatherService.h"

namespace toka::testing {
namespace {

// Loads weather-service site and observation files into the station lists and checks the resulting
// records. Site lines inside a box around the cursor become P-List and LATEST entries; observation
// lines then fill in the weather of stations that already have an entry, so sites must be loaded
// before data. The last suite checks the observation parser alone, without any app state. Files
// are read in binary so that their line ends reach the loader unchanged, and a file that cannot be
// opened gives an empty string.
std::string SourceFile(const std::string& name) {
  std::ifstream in(std::string(TOKA_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class NwsFiles : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    // West longitude counts as positive here: 77 means 07700 W, as in the site file.
    app.settings.mapLat = 39;
    app.settings.mapLon = 77;
    app.settings.mapRange = 64;
    app.map.view.cursorLat = 39;
    app.map.view.cursorLon = 77;
  }
  void Sites(const std::string& text) { station.WriteHome("SYSTEM\\NWSposns.dat", text); }
};

// KJFK lies more than three degrees east of the cursor and stays out; the garbage and blank lines
// are skipped without ending the load, since KDCA after them is still stored.
TEST_F(NwsFiles, StationsInsideTheBoxBecomeServiceStationRecords) {
  Sites(
      "KBWI   3910 07640  Baltimore MD\r\n"
      "KJFK   4038 07346  New York NY\r\n"
      "garbage\r\n"
      "\r\n"
      "KDCA   3851 07702  Washington DC\r\n");
  LoadNwsSites(app);
  ASSERT_EQ(app.lists.plistCount, 2);
  // The site file has whole minutes, so the decimals stay blank. The time comes from the receipt
  // stamp, and "_" in column 44 marks a weather station.
  EXPECT_EQ(RTrim(PRecord("KBWI")),
            "KBWI      141530 *141530/3910.  N/07640.  W_NWS in Baltimore MD");
  EXPECT_EQ(PIndex("KJFK"), -1);
  EXPECT_EQ(RTrim(app.lists.latest[LIndex("KDCA")]), "KDCA      141530 *141530/Washington DC");
  // Loading again keeps one entry per station.
  LoadNwsSites(app);
  EXPECT_EQ(app.lists.plistCount, 2);
  EXPECT_EQ(app.lists.latestCount, 2);
}

TEST_F(NwsFiles, TheRangeIsClippedAndKept) {
  Sites("KBWI   3910 07640  Baltimore MD\r\n");
  // Pairs of the range set and the range expected after loading. The limits are 32 and 256, and
  // the clipped value is written back to the setting.
  const float ranges[][2] = {{600, 256}, {8192, 256}, {16, 32}, {128, 128}};
  for (const auto& r : ranges) {
    app.settings.mapRange = r[0];
    LoadNwsSites(app);
    EXPECT_EQ(app.settings.mapRange, r[1]) << r[0];
  }
}

// Every site lies at the cursor, so the box drops none of the 85. K077 keeps the entry before the
// last, while K078 to K084 go into the last one in turn, leaving K084.
TEST_F(NwsFiles, AFullListOverwritesItsLastEntry) {
  std::string text;
  for (int i = 0; i < 85; ++i)
    text += "K" + ZeroPad(i, 3) + "   3900 07700  Place " + Str(i) + "\r\n";
  Sites(text);
  LoadNwsSites(app);
  EXPECT_EQ(app.lists.plistCount, kListCapacity);
  EXPECT_EQ(Left(app.lists.plist[kListCapacity], 4), "K084");
  EXPECT_EQ(Left(app.lists.plist[kListCapacity - 1], 4), "K077");
  EXPECT_EQ(app.lists.latestCount, kListCapacity);
}

TEST_F(NwsFiles, TheShippedFilesLoadTheDemoArea) {
  station.WriteHome("SYSTEM\\NWSposns.dat", SourceFile("data/SYSTEM/NWSposns.dat"));
  station.WriteHome("NWSDATA.TXT", SourceFile("data/NWSDATA.TXT"));
  LoadNwsSites(app);
  // A full list would overwrite its last entry, and a station looked up below could be lost.
  EXPECT_LT(app.lists.plistCount, kListCapacity);
  for (const char* id : {"KBWI", "KDCA", "KIAD", "KMRB", "KNHK"}) EXPECT_GT(PIndex(id), 0) << id;
  EXPECT_EQ(PIndex("KRIC"), -1);
  LoadNwsData(app, "NWSDATA.TXT");
  const std::string bwi = PRecord("KBWI");
  // Hours and minutes of the observation (SA1450) replace those of the loading time, 1530.
  EXPECT_EQ(Mid(bwi, 21, 4), "1450");
  EXPECT_EQ(Mid(bwi, 44, 34), "_270/012/T068/D052/B992/NWS data  ");
  // The trailing blanks matter: the short message has to cover what the field held before.
  EXPECT_EQ(Mid(PRecord("KMRB"), 44, 37), "_NWS Wx garbled...                   ");
  EXPECT_EQ(Mid(PRecord("KNHK"), 45, 4), "360/");
  EXPECT_EQ(RTrim(Mid(app.lists.latest[LIndex("KBWI")], 21)), "1450/ SA132/68/52/2712/992");
}

// W3PL has the home symbol "-" and not "_", so an observation under its name must not touch the
// record.
TEST_F(NwsFiles, ObservationsNeedAWeatherStationToStartFrom) {
  Feed("W3PL>APRS:!3901.00N/07701.00W-Home");
  station.WriteHome("OBS.TXT", "W3PL SA1450 132/68/52/2712/992\r\n");
  const std::string before = PRecord("W3PL");
  LoadNwsData(app, "OBS.TXT");
  EXPECT_EQ(PRecord("W3PL"), before);
  LoadNwsData(app, "MISSING.TXT");  // nothing happens
  EXPECT_EQ(PRecord("W3PL"), before);
}

struct ObsCase {
  const char* name;
  const char* line;
  const char* fields;  // columns 45 on
};

class NwsObservation : public ::testing::TestWithParam<ObsCase> {};

TEST_P(NwsObservation, FieldsOfTheReport) {
  EXPECT_EQ(RTrim(NwsWeatherFields(GetParam().line)), GetParam().fields);
}

// The wind group splits into tens of degrees and speed: 2712 is 270 degrees at 12, 0503 is 050 at
// 003. Temperature and dew point pass up to 130 and direction up to 36; one more makes the whole
// report garbled. A line without slashes is not garbled but gives zeros and a blank pressure.
INSTANTIATE_TEST_SUITE_P(
    Cases, NwsObservation,
    ::testing::Values(
        ObsCase{"Plain", "KBWI SA1450 132/68/52/2712/992", "270/012/T068/D052/B992/NWS data"},
        ObsCase{"ShortTemperaturesGetZeros", "KBWI SA1450 132/5/1/0503/001",
                "050/003/T005/D001/B001/NWS data"},
        ObsCase{"Temperature131IsGarbled", "KBWI SA1450 132/131/52/2712/992", "NWS Wx garbled..."},
        ObsCase{"Temperature130IsNot", "KBWI SA1450 132/130/52/2712/992",
                "270/012/T130/D052/B992/NWS data"},
        ObsCase{"DewPoint131IsGarbled", "KBWI SA1450 132/68/131/2712/992", "NWS Wx garbled..."},
        ObsCase{"Direction370IsGarbled", "KBWI SA1450 132/68/52/3712/992", "NWS Wx garbled..."},
        ObsCase{"NorthIsADirection", "KBWI SA1450 132/68/52/3612/992",
                "360/012/T068/D052/B992/NWS data"},
        ObsCase{"NoSlashes", "KBWI SA1450 nothing", "000/000/T000/D000/B   /NWS data"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace toka::testing
