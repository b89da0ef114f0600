// A fresh station for the map tests on the headless platform: files go into
// its scratch home, keys through the key script, time on the simulated
// clock, and the drawing calls are written down (no frames are kept: the
// recorded calls and texts stand for them).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/App.h"
#include "core/Text.h"
#include "support/RecordingDisplay.h"
#include "support/Station.h"

namespace toka::maptest {

using test::DrawCall;

// Extended key text.
inline std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

// A map file: origin, scale, then the record lines given.
inline std::string MapFileText(double lat, double lon, double scale,
                               const std::vector<std::string>& lines) {
  std::string s = std::to_string(lat) + ", origin lat\n" + std::to_string(lon) + ", origin lon\n" +
                  std::to_string(scale) + ", scale\n1\n2\n3\n4\nNAME\n";
  for (auto& l : lines) s += l + "\n";
  return s;
}

// A map list of entries "NAME,lat,lon,range" after the default view.
inline std::string MapListText(double lat, double lon, double range,
                               const std::vector<std::string>& entries) {
  std::string s = std::to_string(lat) + ", lat\n" + std::to_string(lon) + ", lon\n" +
                  std::to_string(range) + ", range\n0, list\nfree text\n* BEGIN *\n";
  for (auto& e : entries) s += e + "\n";
  return s;
}

// No console fonts: the tests read texts from the grid, and loading the
// fonts would be most of a test's time.
inline toka::testing::StationSetup MapStationSetup() {
  return {.clock = "12-14-2026 10:00:00",
          .recordDrawing = true,
          .keepFrames = false,
          .fontDir = "/nonexistent-font-dir"};
}

// A station with an EGA screen.
struct MapFixture : ::testing::Test {
  toka::testing::Station station{MapStationSetup()};
  App& app = station.app;
  test::RecordingDisplay& screen = station.platform.drawing();

  MapFixture() { screen.setMode(VideoMode::Ega640x350); }

  // A file of the home, named the DOS way ("MAPS\A.MAP").
  void Put(const std::string& name, const std::string& text) { station.WriteHome(name, text); }
  std::string Get(const std::string& name) const { return station.ReadHome(name); }
  // Names the program opened, in order.
  std::vector<std::string>& Opened() { return station.platform.failable().opened; }
  // The keys still to come are dropped and the script's keys take their place.
  void Keys(const std::string& script) {
    while (!station.NextKey().empty()) {
    }
    ASSERT_TRUE(station.Type(script)) << script;
  }
  double Now() { return station.platform.clock().timer(); }
  void Wait(double seconds) { station.platform.simClock().advance(seconds); }
  // The text of a row of the active page, trailing blanks cut.
  std::string Row(int r) const { return RTrim(station.Row(r)); }

  // Puts the view at a centre and range and sets up the transform the way
  // a redraw does, without painting.
  void View(Single lat, Single lon, Single range) {
    app.settings.mapLat = lat;
    app.settings.mapLon = lon;
    app.settings.mapRange = range;
    app.map.view.cosLat = std::cos(lat / 57.296f);
    app.map.view.pixelsPerDegree = 10000 / range;
    app.map.view.xFactor = 1.3714286f * app.map.view.cosLat;
    app.screen.cursorStepScale = app.map.view.pixelsPerDegree;
  }
};

}  // namespace toka::maptest
