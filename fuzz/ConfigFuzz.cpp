// The configuration file loader on arbitrary file text: the bytes are
// written as the configuration file of a fresh station and loaded through
// the platform's file reader. The settings it keeps are then written out
// and read back into a second station, which must give the same lines (a
// saved file reloads to the settings it was saved from). Line 1 gets the
// receipt stamp of the loading station in columns 11-16, so those columns
// are left out of its comparison.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/Config.h"
#include "core/Text.h"
#include "fuzz/FuzzStation.h"

namespace {

std::string WithoutStamp(std::string line) {
  line = toka::Fit(line, 80);
  toka::SetMid(line, 11, toka::Space(6));
  return toka::RTrim(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto app = toka::fuzz::FreshStation();
  toka::fuzz::WriteHomeFile("CFIG66a.TOK", toka::fuzz::Bytes(data, size));
  if (!toka::LoadConfig(*app)) std::abort();  // the file is there

  const std::vector<std::string> saved = toka::ConfigLines(*app);
  if (saved.size() != toka::kConfigLines) std::abort();
  auto again = toka::fuzz::FreshStation();
  toka::ApplyConfigLines(*again, saved);
  const std::vector<std::string> reloaded = toka::ConfigLines(*again);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    const bool same =
        i == 0 ? WithoutStamp(saved[i]) == WithoutStamp(reloaded[i]) : saved[i] == reloaded[i];
    if (!same) {
      std::fprintf(stderr, "line %zu saved  : [%s]\nline %zu reloaded: [%s]\n", i + 1,
                   saved[i].c_str(), i + 1, reloaded[i].c_str());
      std::abort();
    }
  }
  return 0;
}
