// A fresh station (own scratch home) with the map shown, and helpers
// to build P-List records and read the screen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/App.h"
#include "core/Position.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "support/Station.h"

namespace toka::test {

// The parts of a P-List record (columns of the 80-character layout).
struct RecordParts {
  std::string call = "W1AW";
  std::string stamp = "151200";  // receipt DDHHMM
  char type = '@';
  std::string time = "151200";  // position DDHHMM
  char zone = '/';
  Single lat = 38.9f;
  Single lon = 77.0f;
  char table = '/';
  char symbol = '/';
  std::string course = "000";
  char c48 = '/';
  std::string speed = "000";
  std::string comment;
};

inline std::string MakeRecord(const RecordParts& p) {
  const PositionTexts pos = WritePosition(p.lat, p.lon);
  std::string r = CallField(p.call) + p.stamp + " " + p.type + p.time + p.zone + pos.lat + p.table +
                  pos.lon + p.symbol + p.course + p.c48 + p.speed + p.comment;
  return Fit(r, 80);
}

class StationTest : public ::testing::Test {
 protected:
  StationTest() {
    app.screen.screenMode = "MAP";
    app.lists.receiptStamp = "151200 ";
    app.settings.timeZone = -5;
    SetView(38.9f, 77.0f, 64);
  }

  // The view as a redraw leaves it: centre, range, cursor on the centre.
  void SetView(Single lat, Single lon, Single range) {
    app.settings.mapLat = lat;
    app.settings.mapLon = lon;
    app.settings.mapRange = range;
    MapView& v = app.map.view;
    v.cosLat = std::cos(lat / 57.296f);
    v.pixelsPerDegree = 10000 / range;
    v.xFactor = 1.3714286f * v.cosLat;
    v.cursorLat = lat;
    v.cursorLon = lon;
  }

  // Puts a record into P-List entry i (extending the count).
  void Store(int i, const std::string& record, Single mark = 0) {
    app.lists.plist[i] = record;
    app.lists.plistMark[i] = mark;
    if (i > app.lists.plistCount) app.lists.plistCount = i;
  }

  ScreenPoint At(Single lat, Single lon) { return ToScreen(app, lat, lon); }
  int Pixel(Single x, Single y) {
    return platform.framebuffer().point(static_cast<int>(x), static_cast<int>(y));
  }
  int Pixel(ScreenPoint p) { return Pixel(p.x, p.y); }
  // The characters printed on a text row, trailing blanks removed.
  std::string Row(int row) { return RTrim(station.Row(row)); }
  // Number of lit pixels on the whole screen.
  int LitCount() {
    int n = 0;
    Framebuffer& fb = platform.framebuffer();
    for (int y = 0; y < fb.height(); ++y)
      for (int x = 0; x < fb.width(); ++x)
        if (fb.point(x, y) != 0) ++n;
    return n;
  }

  testing::Station station{testing::StationSetup{.clock = SimClock::kDefaultStart, .runFor = -1}};
  testing::StationPlatform& platform = station.platform;
  App& app = station.app;
};

}  // namespace toka::test
