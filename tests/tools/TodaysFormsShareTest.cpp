// The demo traffic through the decoder: every later position form is in
// it, and with the later forms read, at least 95 % of the stations and
// objects that sent a position end in the P-List where they last were.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "decode/DecodeFixture.h"
#include "platform/sim/TrafficScript.h"
#include "support/TempDir.h"

namespace toka::testing {
namespace {

// Angles and tolerance are in degrees. The tolerance is applied to latitude and longitude
// separately, not as a distance.
struct Sent {
  double lat = 0, lon = 0, tolerance = 0;  // north and east positive
};

// The demo traffic and the positions its stations sent.
struct Demo {
  std::vector<TrafficLine> lines;
  std::map<std::string, Sent> sent;
};

const Demo& DemoTraffic() {
  // The generator runs once, on first use, and later calls share the result. Both files are read
  // into memory while the temporary directory still exists. If the command fails the Demo stays
  // empty, which the size assertions in the tests then report.
  static const Demo demo = [] {
    Demo d;
    const test::TempDir dir;
    const std::string command = std::string(TOKA_BINARY_DIR) +
                                "/trafficgen --lat 39.0N --lon 77.0W --radius 40 --minutes 30 "
                                "--mycall N0CALL --seed 1 --out " +
                                dir.file("t.txt") + " --positions " + dir.file("t.pos");
    if (std::system(command.c_str()) != 0) return d;
    d.lines = ParseTraffic(dir.read("t.txt"));
    std::istringstream in(dir.read("t.pos"));
    for (std::string line; std::getline(in, line);) {
      // A line reads name|latitude|longitude|tolerance, and atof() stops at the next bar. A later
      // line for the same name replaces the earlier one, so the map ends with the last position.
      const std::size_t a = line.find('|'), b = line.find('|', a + 1), c = line.find('|', b + 1);
      if (c == std::string::npos) continue;
      d.sent[line.substr(0, a)] = {std::atof(line.substr(a + 1).c_str()),
                                   std::atof(line.substr(b + 1).c_str()),
                                   std::atof(line.substr(c + 1).c_str())};
    }
    return d;
  }();
  return demo;
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

class TodaysFormsShare : public DecodeTest {
 protected:
  // The share of senders whose P-List entry is where they last were.
  double Share(bool todaysForms, std::string* missed) {
    app.settings.todaysForms = todaysForms;
    for (const TrafficLine& l : DemoTraffic().lines) Feed(l.text);
    int right = 0;
    for (const auto& [name, s] : DemoTraffic().sent) {
      const std::string r = PRecord(name);
      // Record columns counted from 1: degrees at 26, minutes at 28 and N or S at 33, then 35, 38
      // and 43 for longitude. "3859.50N" gives 38 + 59.50 / 60 = 38.9917, and "07701.50W" gives
      // -77.025, matching the signs in Sent.
      const double lat =
          (Val(Mid(r, 26, 2)) + Val(Mid(r, 28, 5)) / 60) * (At(r, 33) == 'S' ? -1 : 1);
      const double lon =
          (Val(Mid(r, 35, 3)) + Val(Mid(r, 38, 5)) / 60) * (At(r, 43) == 'W' ? -1 : 1);
      // The extra 1e-6 absorbs rounding, so a position exactly at its tolerance still counts as
      // right.
      const bool ok = !r.empty() && std::fabs(lat - s.lat) <= s.tolerance + 1e-6 &&
                      std::fabs(lon - s.lon) <= s.tolerance + 1e-6;
      right += ok ? 1 : 0;
      if (!ok) *missed += name + " ";
    }
    // The divisor is the number of senders, not of records found, so a missing station lowers the
    // share just as a wrong position does.
    return static_cast<double>(right) / static_cast<double>(DemoTraffic().sent.size());
  }
};

TEST_F(TodaysFormsShare, DemoTrafficCarriesEveryLaterForm) {
  struct Kind {
    const char* name;
    bool (*test)(const std::string& info);
    int count = 0;
  };
  // The tests look at fixed places in the text after the header. A plain latitude starts with a
  // digit, so another character there marks the compressed form; behind "/" and a seven-character
  // time that place is index 8. Kinds may overlap: an overlay also counts as one of the "=" forms.
  // find() returns a huge value when the mark is absent, which makes "< 11" false.
  Kind kinds[] = {
      {"messaging \"=\"", [](const std::string& i) { return i.starts_with("=") && Digit(i[1]); }},
      {"\"=\" compressed", [](const std::string& i) { return i.starts_with("=") && !Digit(i[1]); }},
      {"\"h\" time", [](const std::string& i) { return i.size() > 8 && i[7] == 'h'; }},
      {"\"/\" compressed",
       [](const std::string& i) { return i.starts_with("/") && i.size() > 8 && !Digit(i[8]); }},
      {"overlay", [](const std::string& i) { return i.starts_with("=") && i[9] == '2'; }},
      {"object", [](const std::string& i) { return i.starts_with(";") && i[10] == '*'; }},
      {"killed object", [](const std::string& i) { return i.starts_with(";") && i[10] == '_'; }},
      {"item", [](const std::string& i) { return i.starts_with(")") && i.find('!') < 11; }},
      {"killed item", [](const std::string& i) { return i.starts_with(")") && i.find('_') < 11; }},
      {"destination-encoded", [](const std::string& i) { return i.starts_with("`"); }},
      {"older fix", [](const std::string& i) { return i.starts_with("'"); }},
  };
  ASSERT_GT(DemoTraffic().lines.size(), 500u);
  for (const TrafficLine& l : DemoTraffic().lines) {
    // The first colon ends the header; later ones belong to the text.
    const std::size_t colon = l.text.find(':');
    if (colon == std::string::npos) continue;
    for (Kind& k : kinds) k.count += k.test(l.text.substr(colon + 1)) ? 1 : 0;
  }
  for (const Kind& k : kinds) EXPECT_GT(k.count, 0) << k.name;
}

TEST_F(TodaysFormsShare, NinetyFivePercentOfSendersArePlacedRight) {
  ASSERT_GT(DemoTraffic().sent.size(), 40u);
  std::string missed;
  const double share = Share(true, &missed);
  std::printf("placed right with the later forms: %.1f %% of %zu (missed: %s)\n", share * 100,
              DemoTraffic().sent.size(), missed.c_str());
  EXPECT_GE(share, 0.95) << missed;
}

TEST_F(TodaysFormsShare, WithoutTheLaterFormsTheirSendersAreMissing) {
  std::string missed;
  const double share = Share(false, &missed);
  std::printf("placed right with the classic forms only: %.1f %% (missed: %s)\n", share * 100,
              missed.c_str());
  // The upper limit shows that the setting matters: if the later forms were read regardless, the
  // test above would pass without proving anything about the switch.
  EXPECT_LT(share, 0.8);
}

}  // namespace
}  // namespace toka::testing
