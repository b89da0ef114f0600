// The record list against a plain array of strings doing the same
// operations: every index must show the same record after each step, and
// every call lookup must find what a scan of the plain array finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/RecordList.h"

namespace toka {
namespace {

constexpr std::size_t kN = 20;

// Calls that several records share, so that lookups meet duplicates; two
// differ only after the eighth character.
const std::vector<std::string> kPool = {"N0CALL",     "W1ABC-9",    "K2DEF",     "N0CALL-1",
                                        "W1ABC-9  X", "NINECALL-1", "NINECALL-2"};

std::string CallField(const std::string& call) {
  return (call + std::string(10, ' ')).substr(0, 10);
}

struct Op {
  // 'w' write a plain text, 'k' write a record of pool call b (b past the
  // pool: a record shorter than a call field), 'r' RotateDown(a, b),
  // 's' swap, 'c' copy assignment, 'S' Settle, 'K' write pool call b into
  // every record (more slots marked than the index follows).
  char kind;
  std::size_t a, b;
};

struct Pair {
  RecordList<kN> list;
  std::array<std::string, kN> plain;

  Pair() {
    for (std::size_t i = 0; i < kN; ++i) Write(i, "slot" + std::to_string(i));
  }
  void Write(std::size_t i, const std::string& text) {
    list[i] = text;
    plain[i] = text;
  }
  static std::string Record(std::size_t b) {
    return b < kPool.size() ? CallField(kPool[b]) + "141200 text" : "SHORT";
  }
  void Apply(const Op& op, int step) {
    switch (op.kind) {
      case 'w':
        Write(op.a, "step" + std::to_string(step));
        break;
      case 'k':
        Write(op.a, Record(op.b));
        break;
      case 'K':
        for (std::size_t i = 0; i < kN; ++i) Write(i, Record(op.b));
        break;
      case 'r':
        list.RotateDown(op.a, op.b);
        if (op.a + 1 < op.b && op.b <= kN)
          std::rotate(plain.begin() + op.a, plain.begin() + op.a + 1, plain.begin() + op.b);
        break;
      case 's':
        std::swap(list[op.a], list[op.b]);
        std::swap(plain[op.a], plain[op.b]);
        break;
      case 'c':
        list[op.a] = list[op.b];
        plain[op.a] = plain[op.b];
        break;
      case 'S':
        list.Settle();
        break;
    }
  }
  std::string Mismatch() const {
    for (std::size_t i = 0; i < kN; ++i)
      if (list[i] != plain[i]) return "index " + std::to_string(i) + ": " + list[i];
    std::size_t i = 0;
    for (const std::string& r : list)
      if (r != plain[i++]) return "iteration at " + std::to_string(i - 1);
    return {};
  }
  std::string LookupMismatch() const {
    for (const std::string& call : kPool) {
      const std::string field = CallField(call);
      for (std::size_t last = 0; last <= kN; ++last) {
        int want = -1;
        for (std::size_t i = 0; i <= std::min(last, kN - 1) && want < 0; ++i)
          if (plain[i].size() >= 10 && plain[i].compare(0, 10, field) == 0)
            want = static_cast<int>(i);
        if (list.FindFirst(last, CallKey::OfCall(call)) != want)
          return call + " up to " + std::to_string(last);
      }
    }
    return {};
  }
};

TEST(RecordList, MatchesAPlainArrayOverSequencesOfOperations) {
  struct Case {
    const char* name;
    std::vector<Op> ops;
  };
  const std::vector<Case> cases = {
      {"whole list, many turns", std::vector<Op>(45, Op{'r', 0, kN})},
      {"tail kept, new entries written at the end",
       {{'r', 1, 18}, {'w', 17, 0}, {'r', 1, 18}, {'w', 17, 0}, {'r', 1, 18}, {'w', 17, 0}}},
      {"ranges that change", {{'r', 1, 18}, {'r', 1, 5}, {'r', 3, 9}, {'r', 1, 19}, {'r', 0, 2}}},
      {"a middle entry removed, the last kept",
       {{'r', 4, 7}, {'c', 6, 5}, {'r', 1, 6}, {'c', 5, 4}, {'w', 5, 0}}},
      {"sorting swaps between turns",
       {{'r', 1, 8}, {'s', 1, 7}, {'s', 2, 3}, {'r', 1, 8}, {'s', 0, 8}, {'r', 1, 8}}},
      {"empty and one-entry ranges do nothing", {{'r', 3, 3}, {'r', 3, 4}, {'r', 5, 2}}},
      {"a range past the end does nothing", {{'r', 1, kN + 1}}},
      {"lookups over settled, written and moved records",
       {{'k', 1, 0},  {'k', 4, 1}, {'k', 6, 0},  {'S', 0, 0}, {'r', 0, kN}, {'k', 2, 1},
        {'r', 1, 7},  {'S', 0, 0}, {'k', 0, 0},  {'s', 0, 6}, {'c', 8, 3},  {'S', 0, 0},
        {'r', 0, kN}, {'k', 3, 9}, {'k', 5, 2},  {'S', 0, 0}, {'k', 5, 3},  {'r', 2, 9},
        {'k', 19, 2}, {'S', 0, 0}, {'r', 0, kN}, {'k', 0, 9}, {'S', 0, 0}}},
      {"calls that differ past eight characters, short records",
       {{'k', 0, 1},
        {'k', 1, 4},
        {'k', 2, 5},
        {'k', 3, 6},
        {'S', 0, 0},
        {'k', 0, 9},
        {'k', 1, 9},
        {'S', 0, 0},
        {'k', 3, 4},
        {'k', 4, 1},
        {'r', 0, 5},
        {'S', 0, 0}}},
      {"every slot written, settled or not",
       {{'K', 0, 2},
        {'k', 7, 0},
        {'S', 0, 0},
        {'K', 0, 1},
        {'r', 0, kN},
        {'S', 0, 0},
        {'k', 9, 3},
        {'r', 3, 12}}},
  };
  for (const Case& c : cases) {
    Pair p;
    int step = 0;
    for (const Op& op : c.ops) {
      p.Apply(op, ++step);
      ASSERT_EQ(p.Mismatch(), "") << c.name << ", step " << step;
      ASSERT_EQ(p.LookupMismatch(), "") << c.name << ", step " << step;
    }
  }
}

// A call of any length has the key of its field padded or cut to ten
// characters (a call of ten or more is read in place).
TEST(CallKey, ACallHasTheKeyOfItsTenCharacterField) {
  const std::string text = "N0CALL-15XYZ\0\xff";
  for (std::size_t n = 0; n <= text.size(); ++n) {
    const std::string call = text.substr(0, n);
    const CallKey k = CallKey::OfCall(call), field = CallKey::OfRecord(CallField(call));
    EXPECT_TRUE(k.Matches(field) && field.Matches(k)) << n;
    EXPECT_EQ(k.tag, field.tag) << n;
    EXPECT_EQ(k.Matches(CallKey::OfRecord(CallField(text.substr(0, n + 1)))), n >= 10) << n;
  }
}

TEST(RecordList, ACopyShowsTheSameRecordsAndLookupsAndIsIndependent) {
  Pair p;
  p.Apply({'k', 3, 0}, 1);
  p.list.Settle();
  p.list.RotateDown(0, kN);
  p.list.RotateDown(2, 6);
  RecordList<kN> copy = p.list;
  RecordList<kN> assigned;
  assigned.RotateDown(1, kN);
  assigned = p.list;
  for (std::size_t i = 0; i < kN; ++i) {
    EXPECT_EQ(copy[i], p.list[i]) << i;
    EXPECT_EQ(assigned[i], p.list[i]) << i;
  }
  const CallKey key = CallKey::OfCall(kPool[0]);
  EXPECT_EQ(copy.FindFirst(kN, key), p.list.FindFirst(kN, key));
  EXPECT_EQ(copy.FindFirst(kN, key), 5);
  copy[3] = "changed";
  EXPECT_NE(p.list[3], "changed");
}

}  // namespace
}  // namespace toka
