// The backup reader and the track-history replay on arbitrary file text.
// The first byte picks the mode: bit 0 append, bit 1 lists already full.
// After the read every list keeps to its capacity and width, and the lists
// written out again and read into a fresh station give the same file (but
// for the map-centre line, whose numbers need not come back to the bit).
// Every line is then drawn as a replayed track point.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Text.h"
#include "files/Files.h"
#include "fuzz/FuzzStation.h"
#include "map/Stations.h"

namespace {

void Fill(toka::App& app) {
  toka::StationLists& l = app.lists;
  for (int i = 1; i < toka::kListCapacity; ++i) {
    const std::string call = "K" + std::to_string(i);
    toka::AddToLatest(l, call, "NEW");
    toka::AddToPList(l, call);
  }
}

void Check(const toka::App& app) {
  const toka::StationLists& l = app.lists;
  if (l.latestCount < 0 || l.latestCount >= toka::kListCapacity) std::abort();
  if (l.plistCount < 0 || l.plistCount >= toka::kListCapacity) std::abort();
  if (l.allCount < 0 || l.allCount > 79) std::abort();
  if (l.incomingCount < 0 || l.incomingCount > 22) std::abort();
  if (l.trafficNewest < 0 || l.trafficNewest > toka::kTrafficRing) std::abort();
  if (l.heardSlots < 0 || l.heardSlots > 22) std::abort();
  for (const std::string& r : l.latest)
    if (r.size() != toka::kLatestWidth) std::abort();
  for (const std::string& r : l.plist)
    if (r.size() != toka::kPListWidth) std::abort();
}

std::vector<std::string> WithoutCentre(std::vector<std::string> lines) {
  if (!lines.empty() && lines[0].starts_with("c,")) lines.erase(lines.begin());
  return lines;
}

void Reload(toka::App& app, const std::string& text, bool append) {
  toka::fuzz::WriteHomeFile("BAKS/F.BK", text);
  auto file = app.plat.files().open("BAKS\\F.BK", toka::FileMode::Read);
  if (!file) std::abort();
  toka::ReadBackup(app, *file, append);
  file->close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int mode = data[0];
  const std::string text(toka::fuzz::Bytes(data + 1, size - 1));

  auto app = toka::fuzz::FreshStation();
  if (mode & 2) Fill(*app);
  Reload(*app, text, (mode & 1) != 0);
  Check(*app);

  if (!(mode & 1) && !(mode & 2)) {
    std::string saved;
    for (const std::string& line : toka::BackupLines(*app)) saved += line + "\r\n";
    auto again = toka::fuzz::FreshStation();
    Reload(*again, saved, false);
    const auto a = WithoutCentre(toka::BackupLines(*app));
    const auto b = WithoutCentre(toka::BackupLines(*again));
    if (a != b) {
      for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
          std::fprintf(stderr, "line %zu: [%s] vs [%s]\n", i, i < a.size() ? a[i].c_str() : "-",
                       i < b.size() ? b[i].c_str() : "-");
      std::abort();
    }
  }

  app->settings.mapLat = 39;
  app->settings.mapLon = 77;
  app->settings.mapRange = 64;
  int drawn = 0;
  for (const std::string& line : toka::fuzz::Split(text, '\n')) {
    if (++drawn > 200) break;
    toka::DrwUnit(*app, 1, toka::Fit(line, toka::kPListWidth), 0, "", 0, 0);
  }
  return 0;
}
