// Map list, loaded maps, feature switches and the map view.
//
// The view's centre and range are the settings kept in the configuration
// file (app.settings.mapLat, mapLon, mapRange), the stored views are
// app.settings.views[1, 3, 5, 7, 9] and the home view is
// app.settings.homeView; the border threshold and cursor step scale are in
// app.screen; a key read while map lines are painted goes to
// app.cmd.pendingKey. Everything else of the map lives here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Text.h"

namespace toka {

inline constexpr int kMapListSlots = 171;  // entries 1..170
inline constexpr int kMapListMax = 170;
inline constexpr int kMapSlots = 4;
inline constexpr int kMapRecordMax = 3000;  // records 1..3000
inline constexpr int kMapLabelMax = 99;     // labels 1..99
inline constexpr int kMapNameWidth = 12;

struct MapListEntry {
  std::string name;  // at most 12 characters
  Single lat = 0;
  Single lon = 0;  // west-positive
  Single range = 0;
};

// A point record (X != 0) or a line header (X == 0, Y the line type).
struct MapRecord {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct MapLabel {
  std::string name;  // at most 12 characters; "$" + symbol + colour + text
  Single lat = 0;
  Single lon = 0;
  Single range = 0;  // largest view range at which it is printed
};

struct MapSlot {
  std::string name;  // the map-list name it was loaded for
  Single originLat = 0;
  Single originLon = 0;
  Single scale = 1;  // grid units per degree
  Single useCount = 0;
  int recordCount = 0;
  std::array<MapRecord, kMapRecordMax + 1> records{};  // 1-based
  int labelCount = 0;
  std::array<MapLabel, kMapLabelMax + 1> labels{};  // 1-based
};

// Feature switches (letters of the FEATURES menu).
struct MapFeatures {
  bool all = true;       // A: map lines at all
  bool borders = true;   // B: type 6
  bool calls = true;     // C: call signs beside symbols
  bool dim = false;      // D: types above 8 in colour type - 8
  bool headings = true;  // H: course/speed vectors
  bool labels = true;    // L: place names
  bool roads = true;     // R: types 4, 7, 12
  bool water = true;     // W: type 3
  bool tint = false;     // T: light background
};

// The derived screen transform and the map cursor.
struct MapView {
  Single cosLat = 1;             // cos(centre latitude), set when a map is selected
  Single pixelsPerDegree = 156;  // 10000 / range, set at every redraw
  Single xFactor = 1.3714286f;   // 1.3714286 x cosLat, set at every redraw
  Single cursorLat = 0;
  Single cursorLon = 0;
  Single cursorX = 0;  // where the cursor mark was last drawn
  Single cursorY = 0;
  int redrawMode = 0;  // 0 clearing, 1 no clearing and no lines, 99 overlay
  int lock = -1;       // slot the view is locked to, or -1
  bool threeD = false;
  bool readoutPending = false;
};

// Scale factors of the map being painted.
struct MapTransform {
  Single sx = 0;
  Single sy = 0;
  Single x0 = 0;
  Single y0 = 0;
};

struct MapState {
  // Map list.
  std::array<MapListEntry, kMapListSlots> list{};  // 1-based
  int listCount = 0;
  int current = 1;    // entry shown
  int alternate = 1;  // entry chosen before it
  bool defaultList = false;

  // Map memory.
  std::array<MapSlot, kMapSlots> slots{};
  int currentSlot = 0;
  int nextSlot = 0;
  bool mapLoaded = false;
  MapTransform transform;

  MapFeatures features;
  bool bordersMode = false;
  bool hierarchyMode = false;

  MapView view;

  // Station display selection (read by the station drawing): the show-all
  // flag, the SHOW JUST selection and the browse index of + and -.
  bool showAll = true;
  std::string selection;
  int browseIndex = 0;
  // Requested plots drawn by ShowMap: the DF / heard plot and the plot mode
  // of the station drawing (-1 coverage circles).
  bool dfPlot = false;
  int plotMode = 0;

  // The CAP chart table (entries 0..36, 24 characters each), loaded from
  // "SYSTEM\CAPGRID.dat" on first use.
  std::array<std::string, 37> capCharts{};

  // The map page holds a picture that Space may show again unrepainted
  // (unless app.screen.mapRedrawNeeded says it went stale).
  bool pageValid = false;

  // Mouse zoom bar: open, and the cursor position when it opened.
  bool zoomBarOpen = false;
  Single zoomLat = 0;
  Single zoomLon = 0;
};

}  // namespace toka
