// Long runs of list operations against a model that keeps the records in
// plain arrays and moves them one by one: after every step each slot of
// the P-List, LATEST, the raw headers and ALL holds the model's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/StationLists.h"

namespace toka {
namespace {

// What the lists look like when every entry moves as text.
struct Model {
  std::array<std::string, kPListSlots> plist;
  std::array<std::string, kLatestSlots> latest, raw;
  std::array<std::string, kAllSlots> all;
  int plistCount = 0, latestCount = 0, allCount = 0;

  // Entries k+1..count up one place; the last slot keeps its record.
  void Delete(int k) {
    if (k < 1 || k > plistCount) return;
    for (int j = k; j < plistCount; ++j) plist[j] = plist[j + 1];
    --plistCount;
  }
  int AddP(int capacity) {
    if (++plistCount >= capacity) {
      plistCount = capacity;
      Delete(1);
    }
    return plistCount;
  }
  int AddL(int capacity, bool dx) {
    if (++latestCount >= capacity) {
      latestCount = capacity - 1;
      std::rotate(latest.begin() + 1, latest.begin() + 2, latest.begin() + capacity);
      if (!dx) std::rotate(raw.begin() + 1, raw.begin() + 2, raw.begin() + capacity);
    }
    return latestCount;
  }
  int AddA() {
    if (++allCount >= kAllCapacity) {
      allCount = kAllCapacity - 1;
      std::rotate(all.begin() + 1, all.begin() + 2, all.begin() + kAllCapacity);
    }
    return allCount;
  }
};

template <class List, class Array>
std::string Differ(const char* name, const List& list, const Array& model) {
  for (std::size_t i = 0; i < model.size(); ++i)
    if (list[i] != model[i]) return std::string(name) + " slot " + std::to_string(i);
  return {};
}

struct ListRun {
  std::unique_ptr<StationLists> l = std::make_unique<StationLists>();
  Model m;
  int serial = 0;
  bool dx = false;

  ListRun() {
    m.plist.fill(std::string(kPListWidth, ' '));
    m.latest.fill(std::string(kLatestWidth, ' '));
    m.raw.fill(std::string(kRawHeaderWidth, ' '));
    m.all.fill(std::string(kAllWidth, ' '));
  }
  std::string Call() { return "C" + std::to_string(++serial); }

  // One step: P add a station, L add a LATEST entry (with a raw header),
  // A add an ALL entry, D delete P-List entry n, p / l set the P-List or
  // LATEST capacity to n, x toggle DX-cluster mode.
  void Step(char op, int n) {
    switch (op) {
      case 'P': {
        const int k = AddToPList(*l, Call());
        ASSERT_EQ(k, m.AddP(std::clamp(l->plistCapacity, 2, kPListSlots - 1)));
        m.plist[k] = l->plist[k];
        break;
      }
      case 'L': {
        const int k = AddToLatest(*l, Call(), "", dx);
        ASSERT_EQ(k, m.AddL(std::clamp(l->latestCapacity, 2, kLatestSlots - 1), dx));
        const std::string header = "*" + std::to_string(serial) + ">TOKA:";
        StoreRecord(l->rawHeaders[k], header, kRawHeaderWidth);
        m.latest[k] = l->latest[k];
        m.raw[k] = l->rawHeaders[k];
        break;
      }
      case 'A': {
        AddToAll(*l, Call() + " beacon");
        const int k = m.AddA();
        ASSERT_EQ(l->allCount, k);
        m.all[k] = l->all[k];
        break;
      }
      case 'D':
        DeletePListEntry(*l, n);
        m.Delete(n);
        break;
      case 'p':
        l->plistCapacity = n;
        break;
      case 'l':
        l->latestCapacity = n;
        break;
      case 'x':
        dx = !dx;
        break;
    }
  }
  std::string Mismatch() const {
    for (const std::string& d :
         {Differ("P-List", l->plist, m.plist), Differ("LATEST", l->latest, m.latest),
          Differ("raw header", l->rawHeaders, m.raw), Differ("ALL", l->all, m.all)})
      if (!d.empty()) return d;
    if (l->plistCount != m.plistCount || l->latestCount != m.latestCount) return "counts";
    return {};
  }
};

struct Stage {
  char op;
  int n;
  int times;
};

TEST(StationListSequences, MatchRecordsMovedOneByOne) {
  struct Case {
    const char* name;
    std::vector<Stage> stages;
  };
  const std::vector<Case> cases = {
      {"below capacity", {{'P', 0, 40}, {'L', 0, 40}, {'A', 0, 40}}},
      {"full and turning many times", {{'P', 0, 300}, {'L', 0, 300}, {'A', 0, 300}}},
      {"mixed, full", {{'P', 0, 90}, {'L', 0, 90}, {'A', 0, 90}, {'D', 5, 3}, {'P', 0, 10}}},
      {"deletes in the middle and at the ends",
       {{'P', 0, 60}, {'D', 30, 5}, {'D', 1, 2}, {'D', 53, 1}, {'P', 0, 40}, {'D', 78, 1}}},
      {"capacity lowered and raised while full",
       {{'P', 0, 100},
        {'L', 0, 100},
        {'p', 30, 1},
        {'l', 30, 1},
        {'P', 0, 50},
        {'L', 0, 50},
        {'p', 79, 1},
        {'l', 80, 1},
        {'P', 0, 120},
        {'L', 0, 120}}},
      {"raw headers stay put in DX-cluster mode",
       {{'L', 0, 85}, {'x', 0, 1}, {'L', 0, 20}, {'x', 0, 1}, {'L', 0, 20}}},
  };
  for (const Case& c : cases) {
    ListRun run;
    int step = 0;
    for (const Stage& s : c.stages) {
      for (int t = 0; t < s.times; ++t) {
        ++step;
        run.Step(s.op, s.n);
        ASSERT_EQ(run.Mismatch(), "") << c.name << ", step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace toka
