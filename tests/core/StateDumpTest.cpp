/*
 * Fills a small set of station lists through the ordinary list functions, dumps it as text and
 * checks the dump line by line. Sections must come in a fixed order, and records must appear at
 * their full padded width, so that trailing blanks stay visible between the bars.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/StateDump.h"

namespace toka {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(DumpCoreLists, SectionsInOrderWithFullWidthRecords) {
  StationLists l;
  l.receiptStamp = "150230 ";
  StoreRecord(l.plist[0], "OWN", 80);
  AddToPList(l, "N0CALL");
  AddToLatest(l, "N0CALL", "");
  OpenNewHourSlot(l);
  CountHeard(l, 1);
  CountHeard(l, 1);
  AddToAll(l, l.latest[1]);
  l.tracked = 1;
  const std::vector<std::string> lines = Lines(DumpCoreLists(l));
  const std::vector<std::string> headers = {
      "[PLIST] count=1",     "[LATEST] count=1",   "[RAWHDR] count=1",
      "[HEARD] slots=1",     "[ALL] count=1",      "[TRACK] count=0",
      "[BULLETINS] count=0", "[TRAFFIC] newest=0", "[INCOMING] count=0",
      "[VIEW] next=0",       "[MARKERS]"};
  size_t at = 0;
  // The position in the dump carries over from one header to the next and never goes back, so a
  // header that exists but comes too early fails as well.
  for (const std::string& h : headers) {
    while (at < lines.size() && lines[at] != h) ++at;
    ASSERT_LT(at, lines.size()) << "missing or out of order: " << h;
  }
  auto after = [&](const std::string& header, int offset) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == header) return lines[i + static_cast<size_t>(offset)];
    return std::string();
  };
  EXPECT_EQ(after("[PLIST] count=1", 1), "0|" + Fit("OWN", 80) + "|mark=0 next=0 interval=0");
  EXPECT_EQ(after("[PLIST] count=1", 2), "1|" + l.plist[1] + "|mark=0 next=0 interval=8");
  EXPECT_EQ(after("[LATEST] count=1", 2), "1|" + Fit("N0CALL    150230 NEW", 120) + "|");
  EXPECT_EQ(after("[RAWHDR] count=1", 1), "1|" + std::string(80, ' ') + "|");
  // Slot 1, then its hour label 2 from the stamp 150230, then the two receptions counted for
  // station 1.
  EXPECT_EQ(after("[HEARD] slots=1", 1), "1|2|2");
  // Traffic slots are listed from 1 and appear even when unused, so slot 23 is the 23rd line after
  // the header.
  EXPECT_EQ(after("[TRAFFIC] newest=0", 23), "23|" + std::string(80, ' ') + "|");
  const std::string markers = after("[MARKERS]", 1);
  EXPECT_NE(markers.find("tracked=1 alarm=-1 hooked=-1 current_plist=1 current_latest=1"),
            std::string::npos)
      << markers;
  EXPECT_NE(markers.find("receipt_stamp=\"150230 \""), std::string::npos) << markers;
}

}  // namespace
}  // namespace toka
