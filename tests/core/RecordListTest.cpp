// The record list against a plain array of strings doing the same
// operations: every index must show the same record after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/RecordList.h"

namespace toka {
namespace {

constexpr std::size_t kN = 9;

struct Op {
  char kind;  // 'w' write, 'r' RotateDown, 's' swap, 'c' copy assignment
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
  void Apply(const Op& op, int step) {
    switch (op.kind) {
      case 'w':
        Write(op.a, "step" + std::to_string(step));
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
};

TEST(RecordList, MatchesAPlainArrayOverSequencesOfOperations) {
  struct Case {
    const char* name;
    std::vector<Op> ops;
  };
  const std::vector<Case> cases = {
      {"whole list, many turns", std::vector<Op>(20, Op{'r', 0, kN})},
      {"tail kept, new entries written at the end",
       {{'r', 1, 8}, {'w', 7, 0}, {'r', 1, 8}, {'w', 7, 0}, {'r', 1, 8}, {'w', 7, 0}}},
      {"ranges that change", {{'r', 1, 8}, {'r', 1, 5}, {'r', 3, 9}, {'r', 1, 8}, {'r', 0, 2}}},
      {"a middle entry removed, the last kept",
       {{'r', 4, 7}, {'c', 6, 5}, {'r', 1, 6}, {'c', 5, 4}, {'w', 5, 0}}},
      {"sorting swaps between turns",
       {{'r', 1, 8}, {'s', 1, 7}, {'s', 2, 3}, {'r', 1, 8}, {'s', 0, 8}, {'r', 1, 8}}},
      {"empty and one-entry ranges do nothing", {{'r', 3, 3}, {'r', 3, 4}, {'r', 5, 2}}},
      {"a range past the end does nothing", {{'r', 1, kN + 1}}},
  };
  for (const Case& c : cases) {
    Pair p;
    int step = 0;
    for (const Op& op : c.ops) {
      p.Apply(op, ++step);
      ASSERT_EQ(p.Mismatch(), "") << c.name << ", step " << step;
    }
  }
}

TEST(RecordList, ACopyShowsTheSameRecordsAndIsIndependent) {
  Pair p;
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
  copy[3] = "changed";
  EXPECT_NE(p.list[3], "changed");
}

}  // namespace
}  // namespace toka
