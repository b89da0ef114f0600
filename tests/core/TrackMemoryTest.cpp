#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/StationLists.h"

namespace toka {
namespace {

// The track-point rule read field by field as numbers, as it is stated.
bool ChangedAsStated(std::string_view a, std::string_view b, bool filter30ft) {
  const Single threshold = filter30ft ? 0.005f : 0.04f;
  const char symbol = At(b, 44);
  if (filter30ft && (symbol == '_' || symbol == '\\')) return true;
  for (auto [col, len] : {std::pair{26, 7}, std::pair{35, 8}})
    if (std::fabs(S(Val(MidView(b, col, len))) - S(Val(MidView(a, col, len)))) > threshold)
      return true;
  return RTrimView(MidView(b, 44)) != RTrimView(MidView(a, 44));
}

std::string TrackRecord(std::string_view lat, std::string_view lon, std::string_view tail) {
  return Fit(
      std::string("N0CALL    150230 @150230z").append(lat).append("/").append(lon).append(tail),
      80);
}

// Every pair of a set of records, both filters: equal fields, moves just
// under and over both thresholds, blanks, garbage and huge numbers in the
// fields, symbol and comment changes, short records.
TEST(TrackPoint, ChangedAsTheFieldsReadAsNumbersSay) {
  std::vector<std::string> records;
  for (std::string_view lat : {"3853.17N", "3853.18N", "3853.21N", "3853.22N", "3853.17S",
                               "385 .17N", "38e99999", "", "3853.1 N", "    .  N", "3853.175"})
    for (std::string_view lon : {"07702.25W", "07702.26W", "07702.30W", "07702.29W", "1e999999W"})
      for (std::string_view tail : {">090/010", "_", "\\", ">090/010 comment  ", ""})
        records.push_back(TrackRecord(lat, lon, tail));
  records.push_back("short");
  records.push_back("");
  int changed = 0;
  for (const std::string& a : records)
    for (const std::string& b : records)
      for (bool filter30ft : {false, true}) {
        const bool expected = ChangedAsStated(a, b, filter30ft);
        ASSERT_EQ(RecordChanged(a, b, filter30ft), expected) << "\n"
                                                             << a << "\n"
                                                             << b << "\nfilter " << filter30ft;
        changed += expected;
      }
  EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace toka
