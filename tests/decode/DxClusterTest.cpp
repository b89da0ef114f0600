// DX-cluster lines: spots kept once, filtered by band, placed by grid square
// or prefix; cluster users placed from their location answers.
#include <cmath>
#include <fstream>

#include "DecodeFixture.h"
#include "core/Position.h"

namespace toka {
namespace {

// A spot as the cluster prints it: the frequency right-aligned at column
// 24, the DX call from column 27, the comment from column 40.
std::string SpotText(const std::string& freq, const std::string& call, const std::string& comment) {
  // 16 columns of heading plus 8 for the frequency end at column 24, and two blanks bring the call
  // to column 27. The frequency may have at most 8 characters, since the padding is an unsigned
  // subtraction; "14025.0" gets one blank.
  std::string t = Fit("DX de W3LPL:", 16) + std::string(8 - freq.size(), ' ') + freq + "  ";
  return t + Fit(call, 12) + " " + comment;
}

// Adds a small prefix table to the scratch home, so the expected positions do not depend on the
// table shipped in data.
class DxTest : public testing::DecodeTest {
 protected:
  void SetUp() override {
    // The base must run first: it sets the own record and the fixed stamps that the expected
    // records contain.
    DecodeTest::SetUp();
    app.settings.dxCluster = true;
    // Each row is key, latitude and longitude with west positive, so F at -2 lies east of
    // Greenwich. Keys ascend, "#" standing for a US district and "*" for a Canadian one.
    station.WriteHome("\\dxcalls.dat",
                      "#1,42,72\r\n*3,50,85\r\nF,47,-2\r\nG,54,3\r\nGD,54,5\r\nVE,56,100\r\n"
                      "END,0,0\r\n");
  }
  void Spot(const std::string& freq, const std::string& call, const std::string& comment = "") {
    Feed("K1TTT>DX:" + SpotText(freq, call, comment));
  }
  RecordPosition Where(const std::string& call) { return ReadPosition(PRecord(call)); }
};

TEST_F(DxTest, TheSameSpotTwiceIsStoredOnce) {
  Spot("14025.0", "G3ABC", "cq dx");
  Spot("14025.0", "G3ABC", "cq dx");
  EXPECT_EQ(app.lists.allCount, 1);
  // The list is filled from index 1.
  EXPECT_EQ(RTrim(app.lists.all[1]), SpotText("14025.0", "G3ABC", "cq dx"));
  EXPECT_GE(LIndex("DX"), 1) << "the cluster is a LATEST entry";
}

TEST_F(DxTest, TheBandFilterDecidesWhatIsPlottedNotWhatIsStored) {
  struct Case {
    Single filter;
    const char* freq;
    bool plotted;
  } cases[] = {
      {1, "144200.0", false}, {1, "14025.0", true},  {1, "28025.0", true},
      {2, "14025.0", false},  {2, "144200.0", true}, {0, "1825.0", true},
  };
  for (const Case& c : cases) {
    app.settings.dxSpotFilter = c.filter;
    const int before = app.lists.allCount;
    // The growing count makes each call new (G0AB, G1AB and so on), so a station plotted by an
    // earlier case cannot pass for this one.
    const std::string call = "G" + std::to_string(before) + "AB";
    Spot(c.freq, call);
    EXPECT_EQ(app.lists.allCount, before + 1) << c.freq;
    EXPECT_EQ(PIndex(call) >= 0, c.plotted) << c.filter << " " << c.freq;
  }
}

TEST_F(DxTest, CallsArePlacedByDistrictProvinceOrPrefix) {
  struct Case {
    const char* call;
    Single lat, lon;  // table position before the spread
  } cases[] = {
      {"KB1XYZ", 42, 72},  // K + B: US district 1
      {"VE3ABC", 50, 85},  // Canada by "*3"
      {"G3ABC", 54, 3},    // by the call itself
      {"GD4XYZ", 54, 5},  {"F5ABC", 47, -2},
  };
  for (const Case& c : cases) {
    Spot("14025.0", c.call, "loud");
    const std::string record = PRecord(c.call);
    // Column 18 starts the source note, which tells a position guessed from the call from one
    // given by a grid square.
    EXPECT_EQ(Mid(record, 18, 8), "*ByCall/") << c.call;
    EXPECT_EQ(At(record, 44), 'c') << c.call;
    EXPECT_EQ(Mid(record, 45, 4), "loud") << c.call;
    const RecordPosition p = Where(c.call);
    // The placed position may lie up to 2 degrees of latitude and 3 of longitude from the table
    // row, with a hundredth of slack.
    EXPECT_LE(std::fabs(p.lat - c.lat), 2.01) << c.call;
    EXPECT_LE(std::fabs(p.lon - c.lon), 3.01) << c.call;
    // The latitude starts at column 26, so these are the point and both hundredths.
    EXPECT_EQ(Mid(record, 30, 3), "   ") << "hundredths blanked";
  }
  // District 0 sorts before the first entry of this table.
  Spot("14025.0", "WA0XYZ", "nowhere");
  EXPECT_EQ(Mid(PRecord("WA0XYZ"), 26, 7), "0000.00") << "no prefix: no position";
}

TEST_F(DxTest, AGridSquareInTheCommentPlacesTheSpot) {
  Spot("50125.0", "EA8XX", "IL18 via es");
  const std::string record = PRecord("EA8XX");
  EXPECT_EQ(Mid(record, 18, 8), "[IL18] /");
  const RecordPosition p = Where("EA8XX");
  EXPECT_GE(p.lat, 28);
  EXPECT_LT(p.lat, 29);
  EXPECT_GE(p.lon, 16) << "west of Greenwich";
  EXPECT_LE(p.lon, 18);

  Spot("14260.0", "EA8YY", "IOTA AF-004");
  // An IOTA reference is not a grid square; it changes the symbol to i.
  EXPECT_EQ(At(PRecord("EA8YY"), 44), 'i');
}

// The two lines work as a pair: the first leaves the call in dx.userCall and the second uses it
// up.
TEST_F(DxTest, AUserLineThenALocationPlacesThatUser) {
  Feed("K1TTT>DX:" + Fit("User", 15) + "W1XYZ is here");
  Feed("K1TTT>DX:" + Fit("Location     :", 15) + "42 21 N 071 05 W");
  const std::string record = PRecord("W1XYZ");
  // "42 21 N" becomes 4221 with blank hundredths, and 141530 comes from the fixture's receipt
  // stamp.
  EXPECT_EQ(record, Fit("W1XYZ     141530 *DXbase/4221.  N/07105.  W? From Cluster Database", 80));
  // This value means that no user is waiting for a location.
  EXPECT_EQ(app.dec.dx.userCall, "xxxx");
  Feed("K1TTT>DX:" + Fit("Location     :", 15) + "10 00 N 020 00 E");
  EXPECT_EQ(app.lists.plistCount, 1) << "a location without a user places nobody";
}

// Two-letter US prefixes reduce to "#" and the digit, VE and VA to "*" and the digit.
// Single-letter calls such as W1AW, and KH6, keep the call itself as key. Other calls are cut to
// nine characters, as the last case shows.
TEST_F(DxTest, PrefixKeys) {
  struct Case {
    const char* call;
    const char* key;
  } cases[] = {
      {"KB1ABC", "#1"},
      {"WA6XYZ", "#6"},
      {"AA7BB", "#7"},
      {"VE3ABC", "*3"},
      {"VA7XX", "*7"},
      {"W1AW", "W1AW"},
      {"K1ABC", "K1ABC"},
      {"KH6ABC", "KH6ABC"},
      {"G3ABC", "G3ABC"},
      {"VK2ABC", "VK2ABC"},
      {"DL1ABCDEFGH", "DL1ABCDEF"},
  };
  for (const Case& c : cases) EXPECT_EQ(DxPrefixKey(c.call), c.key) << c.call;
}

}  // namespace
}  // namespace toka

namespace toka {
namespace {

// The prefix table of the default home: in ascending order within its 450
// entries, and placing calls in the right part of the world.
TEST(DxTable, TheDefaultTablePlacesCallsInTheirCountries) {
  testing::Station s;
  std::ifstream in(std::string(TOKA_SOURCE_DIR) + "/data/dxcalls.dat", std::ios::binary);
  // Copies the shipped table byte for byte: binary mode keeps the line ends and the stream buffer
  // iterator does not skip white space.
  s.WriteHome("\\dxcalls.dat", std::string(std::istreambuf_iterator<char>(in), {}));
  ReadDxPrefixes(s.app);
  const DxState& dx = s.app.dec.dx;
  // An assertion that stops the test, because with an empty table the loops below would check
  // nothing.
  ASSERT_GT(dx.count, 200);
  ASSERT_LE(dx.count, kDxPrefixMax);
  // The table is 1-based, so the first pair is 1 and 2. Strictly ascending also rules out
  // duplicate prefixes.
  for (int i = 2; i <= dx.count; ++i) EXPECT_LT(dx.table[i - 1].prefix, dx.table[i].prefix);
  // Latitude 0 is "no position" to the look-up: such a prefix is never placed.
  for (int i = 1; i <= dx.count; ++i) EXPECT_NE(dx.table[i].lat, 0) << dx.table[i].prefix;
  struct Case {
    const char* call;
    Single lat, lon;  // roughly, west-positive
  } cases[] = {
      {"JA1ABC", 37, -138}, {"DL1ABC", 51, -10}, {"G3ABC", 54, 2},   {"VK2ABC", -26, -134},
      {"PY1ABC", -11, 53},  {"KB1ABC", 43, 72},  {"VE3ABC", 50, 85}, {"ZS6ABC", -29, -25},
      {"UA9ABC", 58, -75},  {"KH6ABC", 21, 157}, {"W1AW", 40, 99},   {"EA8ABC", 28, 16},
      {"YB1ABC", -1, -114}, {"HC8ABC", -1, 91},  {"S92ABC", 1, -7},
  };
  for (const Case& c : cases) {
    // The text in front fills columns 1 to 24, so the position text lands at column 25 and the
    // symbol c at 44, as in a stored record.
    const RecordPosition p = ReadPosition("X         141530 *ByCall" +
                                          DxPrefixPosition(s.app, DxPrefixKey(c.call)) + "c");
    // The limits are wider than the spread of 2 and 3 degrees, which leaves some room for changes
    // to the table.
    EXPECT_NEAR(p.lat, c.lat, 4) << c.call;
    EXPECT_NEAR(p.lon, c.lon, 5) << c.call;
  }
}

}  // namespace
}  // namespace toka

namespace toka {
namespace {

// No prefix table is written here, and each test switches dxCluster on itself.
class DxStoredTest : public testing::DecodeTest {};

TEST_F(DxStoredTest, AnnouncementsWeatherAndTalkAreKeptInTheAllList) {
  app.settings.dxCluster = true;
  const char* lines[] = {
      "To ALL de K1TTT: net at 2000z",
      "WWV de VE7CC <18>:   SFI=150, A=5, K=1",
      "WX de K1TTT: rain",
  };
  // Three different headings, "To ALL", "WWV" and "WX", each add one entry.
  for (const char* t : lines) Feed(std::string("K1TTT>DX:") + t);
  EXPECT_EQ(app.lists.allCount, 3);
  Feed("K1TTT>DX:just chatter");
  EXPECT_EQ(app.lists.allCount, 3) << "other lines are not kept";
}

TEST_F(DxStoredTest, TalkLinesGoToTheTrafficList) {
  app.settings.dxCluster = true;
  // The addressee stands before "de" and the sender after it.
  Feed("K1TTT>DX:W1ABC de K2DEF: see you on 20m\x07\x07");
  // Stops here if nothing was stored, before entry 1 is read.
  ASSERT_EQ(app.lists.trafficNewest, 1);
  const std::string& t = app.lists.traffic[1];
  EXPECT_NE(t.find(": see you on 20m"), std::string::npos) << t;
  EXPECT_EQ(t.find('\x07'), std::string::npos) << "the bells are dropped";
  // The sender comes first, and each call gives its last four characters: K2DEF becomes 2DEF and
  // W1ABC becomes 1ABC.
  EXPECT_EQ(t.substr(0, 9), "2DEF>1ABC") << "the traffic list key of sender and addressee";
}

}  // namespace
}  // namespace toka
