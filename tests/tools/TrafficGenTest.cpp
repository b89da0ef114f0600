// Runs the trafficgen program and checks what it writes: lines the
// simulated TNC plays and the program's header parser accepts, positions
// inside the region, every kind of packet, the same output for a seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/sim/TrafficScript.h"

namespace toka {
namespace {

// Binary mode keeps line ends as they are, so texts can be compared byte for byte. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Generate(const std::string& args) {
  // Tests run in parallel: one file per test and call.
  static int calls = 0;
  // The test name separates tests running at once, and the counter separates calls within one
  // test, as when the same seed is generated twice.
  std::string out = std::string(TOKA_BINARY_DIR) + "/trafficgen-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                    std::to_string(++calls) + ".txt";
  std::string command = std::string(TOKA_BINARY_DIR) + "/trafficgen " + args + " --out " + out;
  // A failed command is recorded but does not end the test, so callers may get an empty text and
  // check its size or contents themselves.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string text = ReadFile(out);
  std::remove(out.c_str());
  return text;
}

// Header as the program reads it: a source of 3 to 9 characters before the
// first ">" from column 4, and a ":" at or after column 7 that is not in the
// last 3 characters. Positions are 0-based here.
struct Header {
  bool ok = false;
  std::string source, destination, path, info;
};

Header Parse(const std::string& line) {
  Header h;
  std::size_t gt = line.find('>', 3);
  std::size_t colon = line.find(':', 6);
  if (gt == std::string::npos || gt < 3 || gt > 9) return h;
  // At least three characters must follow the colon. The check on ">" comes first and ensures a
  // line of four or more characters, so size() - 3 cannot wrap below zero.
  if (colon == std::string::npos || colon + 1 > line.size() - 3 || colon < gt) return h;
  h.ok = true;
  h.source = line.substr(0, gt);
  // "N0CALL>BEACON,WIDE:abc" gives destination "BEACON" and path "WIDE". Without a comma the whole
  // rest is the destination and the path stays empty, which CarriesEveryKindOfPacket takes as
  // heard directly.
  std::string rest = line.substr(gt + 1, colon - gt - 1);
  h.destination = rest.substr(0, rest.find(','));
  h.path = rest.find(',') == std::string::npos ? "" : rest.substr(rest.find(',') + 1);
  h.info = line.substr(colon + 1);
  return h;
}

// "DDMM.mmN" / "DDDMM.mmW" -> degrees, north and west positive.
double Degrees(const std::string& text, int degreeDigits) {
  // "3859.50N" with two degree digits gives 38 + 59.50 / 60 = 38.9917; longitudes need three
  // digits. West is positive here, so a region at 77.0W is compared as +77.
  double whole = std::atof(text.substr(0, static_cast<std::size_t>(degreeDigits)).c_str());
  double minutes = std::atof(text.substr(static_cast<std::size_t>(degreeDigits), 5).c_str());
  char hemisphere = text.back();
  double value = whole + minutes / 60;
  return hemisphere == 'S' || hemisphere == 'E' ? -value : value;
}

// The receiving side's decoding of a compressed report.
void Uncompress(const std::string& dest, const std::string& s, double& lat, double& lon) {
  // Index 0 is unused, so that d[1] to d[6] match the character positions counted from 1.
  int d[7], e[7];
  for (int i = 1; i <= 6; ++i) {
    int v = dest[static_cast<std::size_t>(i - 1)] - 48;
    // Values above 8 drop by 8, which joins the letters to the digits: "8" stays 8, and "A", 65 -
    // 48 = 17, becomes 9. Characters below the range count as 0.
    if (v > 8) v -= 8;
    d[i] = v < 0 ? 0 : v;
    v = s[static_cast<std::size_t>(i - 1)] - 64;
    e[i] = v < 0 ? 0 : v;
  }
  // d[1] packs the north flag (16), the west flag (8), the hundred degrees of longitude (4) and
  // two high bits for d[2]. Each flag is taken off before the next division, so this order has to
  // stay. North, west and below 100 degrees with high bits 1 is 16 + 8 + 1 = 25.
  int s1 = d[1] / 16;
  d[1] -= 16 * s1;
  int s2 = d[1] / 8;
  d[1] -= 8 * s2;
  int h = d[1] / 4;
  d[2] += 32 * (d[1] - 4 * h);
  // One number holds both tens digits: for 38 and 77 degrees it is 37, sent as high bits 1 and
  // d[2] = 5, since 32 + 5 = 37.
  int a = d[2] / 10, b = d[2] - 10 * a;
  // Minutes above 31 need a sixth bit, carried as 16 in the units digit: 59 minutes with units 8
  // are d[3] = 24 and d[4] = 27, and 32 + 27 = 59.
  int u = d[3] % 16, mm = 32 * (d[3] / 16) + d[4];
  int w = d[5] % 16, nn = 32 * (d[5] / 16) + d[6];
  // The low two bits of e[1] extend the hundredths of a minute in the same way, adding 64 to e[2]
  // for latitude and to e[3] for longitude.
  int d8 = e[1] % 32 % 4;
  int p = d8 / 2, q = d8 % 2;
  lat = (10 * a + u + (mm + (64 * p + e[2]) / 100.0) / 60) * (s1 == 1 ? 1 : -1);
  lon = (100 * h + 10 * b + w + (nn + (64 * q + e[3]) / 100.0) / 60) * (s2 == 1 ? 1 : -1);
}

// Position of a report (north and west positive); false when it carries none.
bool ReportPosition(const Header& h, double& lat, double& lon) {
  const std::string& info = h.info;
  if (!info.empty() && info[0] == '\x1c' && info.size() >= 7 && h.destination.size() == 6) {
    Uncompress(h.destination, info.substr(1, 6), lat, lon);
    return true;
  }
  std::size_t start = std::string::npos;
  // "@", six digits and the zone mark fill indexes 0 to 7, so the latitude starts at 8.
  if (info.size() > 26 && (info[0] == '@') && (info[7] == 'z' || info[7] == '/')) start = 8;
  // An object has a nine-character name, "*" and a seven-character time, 17 in all; the "/"
  // between its coordinates is then at 17 + 8 = 25.
  if (info.size() > 35 && info[9] == '*' && info[25] == '/') start = 17;
  // A "!" may also be plain punctuation, so it counts just when the decimal point of "DDMM.mm"
  // stands five places behind it.
  std::size_t bang = info.find('!');
  if (start == std::string::npos && bang != std::string::npos && bang + 5 < info.size() &&
      info[bang + 5] == '.') {
    start = bang + 1;
  }
  // Latitude 8, separator 1 and longitude 9 make the 18 characters required.
  if (start == std::string::npos || start + 18 > info.size()) return false;
  std::string latText = info.substr(start, 8), lonText = info.substr(start + 9, 9);
  EXPECT_TRUE(info[start + 8] == '/' || info[start + 8] == '\\') << info;
  EXPECT_TRUE(lonText.back() == 'W' || lonText.back() == 'E') << info;
  lat = Degrees(latText, 2);
  lon = Degrees(lonText, 3);
  return true;
}

// Treats the region as flat, which is close enough over tens of miles. A degree of longitude
// shrinks with the cosine of the latitude, to about 53.7 miles at 39 degrees; 57.296 converts
// degrees to radians.
double Miles(double lat1, double lon1, double lat2, double lon2) {
  double dy = (lat1 - lat2) * 69.05;
  double dx = (lon1 - lon2) * 69.05 * std::cos(lat2 / 57.296);
  return std::sqrt(dx * dx + dy * dy);
}

// The demo file and its README are checked against this exact string, so a change here also
// requires updating both.
const char kRegion[] = "--lat 39.0N --lon 77.0W --radius 40 --minutes 30 --mycall N0CALL";

TEST(TrafficGen, WritesTimedMonitorLinesInsideTheRegion) {
  // Without garbage lines a header that fails to parse is an error, which lets the loop assert
  // h.ok.
  std::string text = Generate(std::string(kRegion) + " --seed 3 --no-garbage");
  auto lines = ParseTraffic(text);
  ASSERT_GT(lines.size(), 300u);
  std::size_t rawLines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  EXPECT_EQ(lines.size(), rawLines);  // every line carries its "@SECONDS " prefix
  double previous = 0;
  int positions = 0;
  for (const TrafficLine& l : lines) {
    EXPECT_GE(l.time, previous);
    EXPECT_LT(l.time, 1800);
    previous = l.time;
    EXPECT_LE(l.text.size(), 128u) << l.text;
    Header h = Parse(l.text);
    ASSERT_TRUE(h.ok) << l.text;
    double lat, lon;
    if (ReportPosition(h, lat, lon)) {
      ++positions;
      // The limit is 12 miles wider than the radius asked for, so a station somewhat outside the
      // circle still passes.
      EXPECT_LT(Miles(lat, lon, 39.0, 77.0), 52) << l.text;
    }
  }
  EXPECT_GT(positions, 150);
}

TEST(TrafficGen, CarriesEveryKindOfPacket) {
  auto lines = ParseTraffic(Generate(std::string(kRegion) + " --seed 1"));
  using Test = std::function<bool(const Header&)>;
  // Reading past the end gives a zero character, so the tests below can look at fixed places in
  // short texts.
  auto at = [](const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; };
  struct Kind {
    const char* name;
    Test test;
    int count = 0;
  };
  Kind kinds[] = {
      {"time-stamped position",
       [&](const Header& h) { return at(h.info, 0) == '@' && at(h.info, 7) == 'z'; }},
      {"local-time position",
       [&](const Header& h) { return at(h.info, 0) == '@' && at(h.info, 7) == '/'; }},
      {"plain position", [&](const Header& h) { return at(h.info, 0) == '!'; }},
      {"position after text",
       [&](const Header& h) { return h.info.find(" !") != std::string::npos; }},
      {"compressed", [&](const Header& h) { return at(h.info, 0) == '\x1c'; }},
      {"grid square", [&](const Header& h) { return at(h.info, 0) == '['; }},
      {"object", [&](const Header& h) { return at(h.info, 9) == '*' && at(h.info, 25) == '/'; }},
      {"killed object",
       [&](const Header& h) { return at(h.info, 9) == '_' && at(h.info, 25) == '/'; }},
      {"weather report",
       [&](const Header& h) { return at(h.info, 0) == '@' && at(h.info, 26) == '_'; }},
      {"remote weather",
       [&](const Header& h) {
         return (at(h.info, 0) == '*' || at(h.info, 0) == '#') && h.info.size() == 14;
       }},
      {"message to own call",
       [&](const Header& h) {
         // The addressee is padded to nine characters before the colon. The "{" distinguishes a
         // numbered message from the acks and rejects sent to the same call.
         return h.info.starts_with("N0CALL   :") && h.info.find('{') != std::string::npos;
       }},
      {"ack to own call", [&](const Header& h) { return h.info.starts_with("N0CALL   :ack"); }},
      {"reject to own call", [&](const Header& h) { return h.info.starts_with("N0CALL   :rej"); }},
      {"ack between others",
       [&](const Header& h) {
         // The colon at index 9 proves that the text has ten characters, so substr(10, 3) cannot
         // throw even if nothing follows.
         return at(h.info, 9) == ':' && h.info.substr(10, 3) == "ack" &&
                !h.info.starts_with("N0CALL");
       }},
      {"bulletin",
       [&](const Header& h) { return h.info.starts_with("BLN") && at(h.info, 9) == ':'; }},
      {"status text",
       [&](const Header& h) {
         return h.destination == "BEACON" && h.info.find('!') == std::string::npos;
       }},
      {"ID", [&](const Header& h) { return h.destination == "ID"; }},
      {"query", [&](const Header& h) { return h.info == "?TOKA?"; }},
      {"heard directly", [&](const Header& h) { return h.path.empty(); }},
      {"digipeated", [&](const Header& h) { return h.path.find('*') != std::string::npos; }},
      {"WIDE path", [&](const Header& h) { return h.path.find("WIDE") != std::string::npos; }},
  };
  int garbage = 0;
  for (const TrafficLine& l : lines) {
    Header h = Parse(l.text);
    if (!h.ok) {
      ++garbage;
      continue;
    }
    // A packet may count for several kinds, for instance a position that was also digipeated.
    for (Kind& k : kinds) k.count += k.test(h) ? 1 : 0;
    EXPECT_NE(h.source, "N0CALL") << "the own call's echoes come from the TNC itself";
  }
  for (const Kind& k : kinds) EXPECT_GT(k.count, 0) << k.name;
  EXPECT_GT(garbage, 0);
  // Garbage must stay below a twentieth of the lines: with 600 lines, at most 29.
  EXPECT_LT(garbage, static_cast<int>(lines.size()) / 20);
}

TEST(TrafficGen, SameSeedSameTrafficAndTheOwnCallIsHonoured) {
  std::string a = Generate(std::string(kRegion) + " --seed 9");
  EXPECT_EQ(a, Generate(std::string(kRegion) + " --seed 9"));
  EXPECT_NE(a, Generate(std::string(kRegion) + " --seed 10"));
  // A second region and call show that neither is fixed in the generator; "N0CALL" must not turn
  // up anywhere in this output.
  std::string other =
      Generate("--lat 51.5 --lon -0.1 --radius 20 --minutes 10 --seed 9 --mycall G0ABC");
  EXPECT_NE(other.find("G0ABC    :"), std::string::npos);
  EXPECT_EQ(other.find("N0CALL"), std::string::npos);
  for (const TrafficLine& l : ParseTraffic(other)) EXPECT_LT(l.time, 600);
}

TEST(TrafficGen, RejectsBadArguments) {
  // In order: a latitude beyond 90, a radius of zero, an unknown hemisphere letter, an option
  // without its value and an unknown option.
  for (const char* args : {"--lat 95N", "--radius 0", "--lon 77X", "--minutes", "--bogus 1"}) {
    std::string command =
        std::string(TOKA_BINARY_DIR) + "/trafficgen " + args + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0) << args;
  }
}

TEST(TrafficGen, DemoTrafficIsWhatTheReadmeCommandWrites) {
  std::string demo = ReadFile(std::string(TOKA_SOURCE_DIR) + "/data/DEMO/TRAFFIC.TXT");
  ASSERT_FALSE(demo.empty());
  // The match is byte for byte, so a change to the generator's output for seed 1 requires writing
  // the demo file again.
  EXPECT_EQ(demo, Generate(std::string(kRegion) + " --seed 1"));
  std::string readme = ReadFile(std::string(TOKA_SOURCE_DIR) + "/data/DEMO/README.md");
  EXPECT_NE(readme.find(std::string(kRegion) + " --seed 1"), std::string::npos);
}

}  // namespace
}  // namespace toka
