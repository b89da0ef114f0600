#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "map/symbols/DrawString.h"
#include "support/RecordingDisplay.h"

namespace toka {
namespace {

using test::RecordingDisplay;

struct DrawCase {
  const char* commands;
  std::vector<std::string> calls;
  double endX, endY;
  int endColour;
};

// Every case starts with the pen at (100, 100) in colour 15.
const DrawCase kDrawCases[] = {
    {"u3d2l4r1",
     {"line 100,100 100,97 c15", "line 100,97 100,99 c15", "line 100,99 96,99 c15",
      "line 96,99 97,99 c15"},
     97,
     99,
     15},
    {"e2f3g1h4",
     {"line 100,100 102,98 c15", "line 102,98 105,101 c15", "line 105,101 104,102 c15",
      "line 104,102 100,98 c15"},
     100,
     98,
     15},
    // A missing number is 1; letters in either case.
    {"RuL",
     {"line 100,100 101,100 c15", "line 101,100 101,99 c15", "line 101,99 100,99 c15"},
     100,
     99,
     15},
    // Blank prefix: no line, the pen still moves; it covers one move only.
    {"bre2", {"line 101,100 103,98 c15"}, 103, 98, 15},
    // Return prefix: the line is drawn and the pen comes back.
    {"nl4nr4nu4nd4",
     {"line 100,100 96,100 c15", "line 100,100 104,100 c15", "line 100,100 100,96 c15",
      "line 100,100 100,104 c15"},
     100,
     100,
     15},
    // M with a sign on x is relative, without one absolute.
    {"m+5,-10m-4,2", {"line 100,100 105,90 c15", "line 105,90 101,92 c15"}, 101, 92, 15},
    {"m20,30", {"line 100,100 20,30 c15"}, 20, 30, 15},
    {"bm-3,+2c0r3", {"line 97,102 100,102 c0"}, 100, 102, 0},
    // Colour out of range is ignored.
    {"c4r1c99r1", {"line 100,100 101,100 c4", "line 101,100 102,100 c4"}, 102, 100, 4},
    // Turns are counter-clockwise and stay until the next turn.
    {"ta90u2r2", {"line 100,100 98,100 c15", "line 98,100 98,98 c15"}, 98, 98, 15},
    {"TA-90u2TA0u2", {"line 100,100 102,100 c15", "line 102,100 102,98 c15"}, 102, 98, 15},
    {"ta180m+3,+1", {"line 100,100 97,99 c15"}, 97, 99, 15},
    {"a3u2", {"line 100,100 102,100 c15"}, 102, 100, 15},
    // Absolute moves are not turned.
    {"ta90m10,10", {"line 100,100 10,10 c15"}, 10, 10, 15},
    // Scale n / 4.
    {"s8r3s2l4", {"line 100,100 106,100 c15", "line 106,100 104,100 c15"}, 104, 100, 15},
    // Fill at the pen, with a border colour; the pen stays.
    {"br2p4,15r1", {"paint 102,100 c4 b15", "line 102,100 103,100 c15"}, 103, 100, 15},
    {"p4", {"paint 100,100 c4 b4"}, 100, 100, 15},
    {"p44,1p", {}, 100, 100, 15},
    // Blanks and separators are skipped, unknown letters ignored.
    {"r 2; xzq d1", {"line 100,100 102,100 c15", "line 102,100 102,101 c15"}, 102, 101, 15},
};

TEST(DrawString, RunsEachCommand) {
  for (const DrawCase& c : kDrawCases) {
    RecordingDisplay d;
    Pen pen;
    pen.x = 100;
    pen.y = 100;
    RunDrawString(d, pen, c.commands);
    EXPECT_EQ(d.Calls(), c.calls) << c.commands;
    EXPECT_NEAR(pen.x, c.endX, 1e-9) << c.commands;
    EXPECT_NEAR(pen.y, c.endY, 1e-9) << c.commands;
    EXPECT_EQ(pen.colour, c.endColour) << c.commands;
  }
}

TEST(DrawString, TurnAndScaleStayWithThePen) {
  RecordingDisplay d;
  Pen pen;
  RunDrawString(d, pen, "ta90s8");
  RunDrawString(d, pen, "u1");
  EXPECT_EQ(d.Calls(), std::vector<std::string>{"line 0,0 -2,0 c15"});
}

// Outside strings cannot push the pen to coordinates a display could not
// clip, nor hand it colours outside 0..15.
TEST(DrawString, GarbageStaysBounded) {
  const std::string alphabet = "UDLREFGHMBNCTAPSudlr0123456789999+-,; xZ=\xff\x01";
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 60);
  std::vector<std::string> strings = {"m+99999999999,-99999999999r",
                                      "m-,",
                                      "m",
                                      "ta",
                                      "p,",
                                      "c-5r",
                                      "s0r",
                                      "s999999r",
                                      "n",
                                      "b",
                                      "",
                                      "ta999999999u99999"};
  for (int i = 0; i < 3000; ++i) {
    std::string s;
    for (int n = length(rng); n > 0; --n) s += alphabet[pick(rng)];
    strings.push_back(s);
  }
  for (const std::string& s : strings) {
    RecordingDisplay d;
    Pen pen;
    RunDrawString(d, pen, s);
    for (const std::string& call : d.Calls()) {
      std::istringstream in(call);
      std::string op, a, b, c;
      in >> op >> a >> b >> c;
      for (const std::string& p : {a, b}) {
        if (p.empty() || p[0] == 'c' || p[0] == 'b') continue;
        const int x = std::stoi(p), y = std::stoi(p.substr(p.find(',') + 1));
        ASSERT_LE(std::abs(x), 32767) << s;
        ASSERT_LE(std::abs(y), 32767) << s;
      }
    }
    EXPECT_GE(pen.colour, 0);
    EXPECT_LE(pen.colour, 15);
  }
}

// Strings of whole-pixel moves run as lines worked out in advance when the
// pen is on a whole pixel; "ta0" in front makes the same string go through
// the interpreter. Both must draw the same and leave the same pen, from
// any pen: whole, fractional, negative, near the coordinate limit, turned.
TEST(DrawString, KnownLinesMatchTheInterpreter) {
  const char* strings[] = {"bd4l5u8r10d8l5bu4",
                           "nl4nr4nu4nd4",
                           "ne4nf4ng4nh4",
                           "c0bm-3,+2u3e2f2d3bm-4,-2c0r3",
                           "bnr5",
                           "nbr5u2",
                           "c12bll11dr11",
                           "m-12,-3e2r3d3u3r3f3",
                           "c9l12dr12dl12",
                           "r32767",
                           "m+20000,-20000u1",
                           "d20",
                           "br3c7",
                           "u0d0",
                           "b",
                           "n",
                           ""};
  struct Start {
    double x, y, angle, scale;
    int colour;
  } starts[] = {{100, 100, 0, 1, 15},    {0, 0, 0, 1, 3},        {-7, 12, 0, 1, 15},
                {100.5, 99.5, 0, 1, 15}, {320.25, 7, 0, 1, 1},   {32760, -32760, 0, 1, 15},
                {12000, 200, 0, 1, 15},  {100, 32760, 0, 1, 15}, {100, 100, 0, 2, 15},
                {100, 100, 45, 1, 15}};
  for (const char* text : strings) {
    const DrawProgram known(text), interpreted(std::string("ta0") + text);
    for (const Start& st : starts) {
      RecordingDisplay a, b;
      Pen pa, pb;
      pa.x = pb.x = st.x, pa.y = pb.y = st.y, pa.colour = pb.colour = st.colour;
      pa.scale = pb.scale = st.scale;
      pa.angle = st.angle;
      known.Run(a, pa);
      if (st.angle != 0) {
        // Turned pens keep their turn: compare with the interpreter unturned
        // after the turn, through a string that sets it.
        pb.angle = st.angle;
        DrawProgram(std::string("ta") + std::to_string(static_cast<int>(st.angle)) + text)
            .Run(b, pb);
      } else {
        interpreted.Run(b, pb);
      }
      const std::string where = std::string(text) + " from " + std::to_string(st.x) + "," +
                                std::to_string(st.y) + " turn " + std::to_string(st.angle);
      EXPECT_EQ(a.Calls(), b.Calls()) << where;
      EXPECT_EQ(pa.x, pb.x) << where;
      EXPECT_EQ(pa.y, pb.y) << where;
      EXPECT_EQ(pa.colour, pb.colour) << where;
    }
  }
}

// A string's commands are read once and kept: running it again, from
// another pen, draws what reading it afresh would.
TEST(DrawString, AKeptStringDrawsAsTheFirstRun) {
  std::mt19937 rng(11);
  const std::string alphabet = "UDLREFGHMBNCTAPSudlr0123456789+-,; x";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  std::vector<std::string> strings;
  for (const DrawCase& c : kDrawCases) strings.push_back(c.commands);
  for (int i = 0; i < 500; ++i) {
    std::string s;
    for (int n = length(rng); n > 0; --n) s += alphabet[pick(rng)];
    strings.push_back(s);
  }
  std::string longer;  // beyond the length that is kept
  while (longer.size() < 400) longer += "ta30r3s6e2c4bu1nf2";
  strings.push_back(longer);
  auto run = [](const std::string& s, double x, Pen& pen) {
    RecordingDisplay d;
    pen.x = x;
    pen.y = 100;
    pen.angle = 45;
    RunDrawString(d, pen, s);
    return d.Calls();
  };
  for (const std::string& s : strings) {
    Pen first, other, again;
    const std::vector<std::string> calls = run(s, 100, first);
    run(s, 250, other);  // the kept commands from another pen in between
    EXPECT_EQ(run(s, 100, again), calls) << s;
    EXPECT_EQ(again.x, first.x) << s;
    EXPECT_EQ(again.y, first.y) << s;
    EXPECT_EQ(again.colour, first.colour) << s;
    EXPECT_EQ(again.angle, first.angle) << s;
    EXPECT_EQ(again.scale, first.scale) << s;
  }
}

}  // namespace
}  // namespace toka
