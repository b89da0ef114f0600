// Track replay from Track Memory and from a track-history file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "core/Position.h"
#include "map/MapView.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;

std::string Record(const std::string& call, const std::string& lat, const std::string& lon) {
  return Fit(call, 10) + "141020 !141020/" + lat + "/" + lon + "-/000/000";
}

const std::string kTrack[] = {
    Record("W1ABC", "3900.00N", "07700.00W"),
    Record("K2DEF-9", "3910.00N", "07650.00W"),
    Record("W1ABC", "3920.00N", "07640.00W"),
};

// A station with its view over the track.
struct Replaying : Station {
  explicit Replaying(const std::string& keys) : Station(keys) {
    app.settings.mapLat = 39.1f;
    app.settings.mapLon = 76.8f;
    app.settings.mapRange = 64;
  }
  // A map of the area with one coast line, so that a redraw paints lines
  // (and polls the keyboard while it does).
  void WithMap() {
    WriteHome("\\MAPS\\AREA.MAP",
              "39, lat\n77, lon\n100, scale\n1\n2\n3\n4\nAREA\n0,0,11, Coast\n10,10\n90,40\n");
    app.map.list[1] = {"AREA.MAP", 39.1f, 76.8f, 1000};
    app.map.listCount = 1;
  }
  // Track Memory holds the track, and the map shows its area.
  void WithTrack() {
    for (int i = 0; i < 3; ++i) StoreRecord(app.lists.track[i + 1], kTrack[i], kTrackWidth);
    app.lists.trackCount = 3;
    ShowMap(app);
  }
};

// Index of the first kept frame whose bottom row starts with the text.
int FrameShowing(const Station& s, const std::string& text) {
  const auto& frames = s.platform.frames();
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].Row(s.app.screen.textRows).starts_with(text)) return static_cast<int>(i);
  return -1;
}

// A lit pixel within 3 pixels of the record's place on the map.
bool DrawnAt(const Station& s, const std::string& record) {
  const RecordPosition at = ReadPosition(record);
  const ScreenPoint p = MapPoint(s.app, at.lat, at.lon);
  const testing::Frame f = s.Screen();
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
      if (x >= 0 && x < f.width && y >= 0 && y < f.height && f.pixels[y * f.width + x] != 0)
        return true;
    }
  return false;
}

TEST(Replay, TrackMemoryIsDrawnInOrderAndTheReplayEnds) {
  Replaying s("{Enter}");
  s.WithTrack();
  for (const std::string& r : kTrack) ASSERT_FALSE(DrawnAt(s, r));

  ReplayAllTracks(s.app);
  const int a = FrameShowing(s, kTrack[0]), b = FrameShowing(s, kTrack[1]),
            c = FrameShowing(s, kTrack[2]);
  EXPECT_GE(a, 0);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  for (const std::string& r : kTrack) EXPECT_TRUE(DrawnAt(s, r)) << r;
  EXPECT_TRUE(s.SawText("**** REPLAYING TRACKS ***"));
  EXPECT_TRUE(s.app.settings.deadReckoning) << "restored after the replay";
  EXPECT_EQ(s.app.lists.trackCount, 3) << "Track Memory is not changed";
}

TEST(Replay, AFilterDrawsOnlyItsStationAndKeysChangeTheSpeed) {
  Replaying s("K2{Enter}S");
  s.WithTrack();
  ReplayAllTracks(s.app);
  EXPECT_EQ(FrameShowing(s, kTrack[0]), -1);
  EXPECT_GE(FrameShowing(s, kTrack[1]), 0);
  EXPECT_FALSE(DrawnAt(s, kTrack[2]));
  EXPECT_FLOAT_EQ(s.app.files.replayDelay, 1.6f) << "S: one record per 1.6 s";
}

TEST(Replay, PauseHoldsTheRecordAndItsBannerGoesWhenItResumes) {
  Replaying s("{Enter}PP");
  s.WithTrack();
  ReplayAllTracks(s.app);
  const auto& frames = s.platform.frames();
  const auto paused = std::find_if(frames.begin(), frames.end(), [](const testing::Frame& f) {
    return f.Row(1).substr(50).starts_with(" PAUSE!  Hit (P) to continue ");
  });
  ASSERT_NE(paused, frames.end());
  EXPECT_TRUE(paused->Row(s.app.screen.textRows).starts_with(kTrack[0]));
  const auto resumed = std::find_if(paused, frames.end(), [](const testing::Frame& f) {
    return f.Row(1).substr(50).starts_with(" **** REPLAYING");
  });
  ASSERT_NE(resumed, frames.end());
  EXPECT_EQ(resumed->Row(1).substr(50), Fit(" **** REPLAYING TRACKS *** ", 30))
      << "nothing of the pause banner is left";
  EXPECT_GE(FrameShowing(s, kTrack[2]), 0) << "the replay went on to the end";
}

// AUTOTRACK: with a call of two or more characters the map follows the
// station as it follows a tracked station, jumping ahead of it once it leaves
// the central box; a one-character filter never moves the map.
TEST(Replay, AutotrackFollowsTheStationAsATrackedStationIsFollowed) {
  struct Case {
    std::string keys, lon;
    double eastOfCentre;  // degrees the map centre moves east
    const char* what;
  };
  // Centre 76.8 W at range 64: the box reaches w degrees of longitude either
  // side; a station 1.2 degrees east lands 0.8 w west of the new centre.
  const double w = 64 / (std::cos(39.1 / 57.296) * 75);
  const Case cases[] = {
      {"W1ABC{Enter}", "07536.00W", 1.2 + 0.8 * w, "left the central box"},
      {"W1ABC{Enter}", "07612.00W", 0, "still inside the box"},
      {"W{Enter}", "07536.00W", 0, "one character: never re-centred"},
  };
  for (const Case& c : cases) {
    Replaying s(c.keys);
    StoreRecord(s.app.lists.track[1], Record("W1ABC", "3906.00N", c.lon), kTrackWidth);
    s.app.lists.trackCount = 1;
    ShowMap(s.app);
    ReplayAllTracks(s.app);
    EXPECT_NEAR(s.app.settings.mapLon, 76.8 - c.eastOfCentre, 1e-3) << c.what;
    EXPECT_NEAR(s.app.settings.mapLat, 39.1, 1e-4) << c.what;
  }
}

// A key typed while a redraw of the replay paints the map lines belongs to
// the replay: Q after the space bar ends it, and nothing is left over for
// the main loop (where Q would start the quit dialog).
TEST(Replay, AKeyTypedWhileTheReplayRedrawsIsTheReplays) {
  Replaying s("");
  s.WithMap();
  s.WithTrack();
  ASSERT_TRUE(s.Type("{Enter} Q"));
  ReplayAllTracks(s.app);
  EXPECT_EQ(FrameShowing(s, kTrack[2]), -1) << "Q ended the replay";
  EXPECT_EQ(s.app.cmd.pendingKey, "");
}

TEST(Replay, AHistoryFileIsReplayedAndAMissingOneIsAnError) {
  Replaying s("TK1{Enter}{Enter}");
  s.WriteHome("\\HSTS\\TK1.HST", kTrack[0] + "\r\n" + kTrack[1] + "\r\n");
  ReplayTrackFile(s.app);
  EXPECT_GE(FrameShowing(s, kTrack[1]), 0);
  EXPECT_TRUE(DrawnAt(s, kTrack[0]));

  Replaying missing("NOPE{Enter}");
  ReplayTrackFile(missing.app);
  EXPECT_TRUE(missing.SawText("FILE ERROR!"));
}

}  // namespace
}  // namespace toka
