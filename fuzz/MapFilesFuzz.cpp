// The map list and map file loaders on arbitrary text. The input is the map
// list, a NUL byte, then the text of the map file "MAPS\M.MAP" (entries of
// the list that name other files find none). The list is loaded and shown
// as at start-up, then every entry is loaded into the slots in turn and
// painted, and a few views choose their map.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/FuzzStation.h"
#include "map/MapFiles.h"
#include "map/MapView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = toka::fuzz::Bytes(data, size);
  const std::size_t nul = bytes.find('\0');
  const std::string_view list = bytes.substr(0, nul);
  const std::string_view map = nul == std::string_view::npos ? "" : bytes.substr(nul + 1);
  toka::fuzz::WriteHomeFile("MAPLIST.TOK", list);
  toka::fuzz::WriteHomeFile("MAPS/M.MAP", map);

  auto app = toka::fuzz::FreshStation();
  const bool useDefault = !list.empty() && (list.back() & 1);
  if (!useDefault) {
    app->settings.mapLat = 39;
    app->settings.mapLon = 77;
    app->settings.mapRange = 32;
  }
  toka::LoadMapList(*app, "MAPLIST.TOK", useDefault);

  const int entries = app->map.listCount < 6 ? app->map.listCount : 6;
  for (int entry = 1; entry <= entries; ++entry) {
    const int slot = toka::LoadMapFile(*app, entry);
    if (slot < 0) continue;
    app->map.currentSlot = slot;
    toka::PltLines(*app, slot);
    toka::PaintLabels(*app, slot);
  }
  toka::PaintMapBorders(*app);
  toka::SelectMap(*app, 39, 77, 16, 0.77f);
  toka::SelectMap(*app, -91, 400, 1e30f, 0);
  toka::FindOrLoadMap(*app);
  toka::ShowMap(*app);
  return 0;
}
