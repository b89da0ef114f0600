// Track replay: stored positions drawn again one at a time, from Track
// Memory or a track-history file. Modal: no packet is decoded meanwhile.
#include <functional>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "control/Keys.h"
#include "control/Prompt.h"
#include "core/Position.h"
#include "files/Files.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "screens/ListFrame.h"

namespace toka {

namespace {

constexpr int kBannerColour = 11;
constexpr int kCommandsColour = 14;
constexpr std::string_view kBanner = " **** REPLAYING TRACKS *** ";
constexpr std::string_view kPauseBanner = " PAUSE!  Hit (P) to continue ";

const char* const kFileIntro[] = {
    "Track history files are automatically saved when ever a system save (ctrl-S)",
    "is performed, or periodically whenever 100 position reports have been logged.",
    "Track history files are named TKddhhmm.HST where ddhhmm is the day, hour and",
    "minute that the file was saved. If several files result from one event, they",
    "can be concatenated together using any editor and renamed for easy recall.",
    "",
    "The following TRACK HISTORY files are in this directory:",
    "",
};

// Row r (1-based) as pixel rows, in an outline box of the colour.
void RowBox(App& app, int row, int colour) {
  const double h = app.screen.rowHeight;
  app.plat.display().box(0, static_cast<int>((row - 1) * h), 639, static_cast<int>(row * h) - 1,
                         colour, false);
}

// The replay and pause banners take turns at the top right: the longer
// pause banner and its box are wiped before the replay banner goes back.
void TopBanner(App& app, std::string_view text) {
  Display& d = app.plat.display();
  const int bottom = static_cast<int>(app.screen.rowHeight) - 1;
  d.box(400, 0, 400 + 8 * static_cast<int>(kPauseBanner.size()), bottom, 0, true);
  d.locate(1, 51);
  d.print(Fit(text, static_cast<int>(kPauseBanner.size())), false);
  d.box(400, 0, 400 + 8 * static_cast<int>(text.size()), bottom, kBannerColour, false);
}

void ShowBanner(App& app) {
  Display& d = app.plat.display();
  TopBanner(app, kBanner);
  const int r = app.screen.textRows;
  d.locate(r - 1, 1);
  d.print(" REPLAY COMMANDS: PgUp/Dn, HOME, Calls, Grid, Fast, Med, Slow, Pause, Quit ", false);
  RowBox(app, r - 1, kCommandsColour);
}

// The replay owns the keyboard: a key that a map redraw of the replay took
// while it painted is the replay's next key, not the main loop's.
std::string ReplayInkey(App& app) {
  std::string key;
  std::swap(key, app.cmd.pendingKey);
  return key.empty() ? app.plat.keyboard().inkey() : key;
}

// A key during the replay; false when it ends the replay.
bool ReplayKey(App& app, const std::string& raw, const RecordPosition& at) {
  FilesState& f = app.files;
  app.map.view.cursorLat = at.lat;
  app.map.view.cursorLon = at.lon;
  const std::string key = NormaliseKey(raw);
  if (key.size() == 2 && key[0] == '\0') {
    const KeyCommand c = LookupKey(key, KeyContext{"MAP"});
    if (c.action == KeyAction::Zoom) ZoomView(app, c.factor);
  } else if (key == "Q") {
    return false;
  } else if (key == "C") {
    app.map.features.calls = !app.map.features.calls;
  } else if (key == "F" || key == "M" || key == "S") {
    f.replayDelay = key == "F" ? 0.1f : key == "M" ? 0.4f : 1.6f;
  } else if (key == "P") {
    f.replayPaused = !f.replayPaused;
  } else if (key == "G") {
    CapGridPlot(app);
  } else if (key == " ") {
    ShowMap(app);
  }
  ShowBanner(app);
  return true;
}

// One record; false when the replay is to end.
bool ReplayRecord(App& app, const std::string& record, const std::string& filter) {
  Display& d = app.plat.display();
  if (!filter.empty() && !record.starts_with(filter)) return true;
  d.locate(app.screen.textRows, 1);
  d.print(Fit(record, 79), false);
  const RecordPosition at = ReadPosition(record);
  // AUTOTRACK: the map follows the station as it does a tracked station.
  if (filter.size() > 1 && FollowStation(app, at.lat, at.lon, true)) {
    ShowMap(app);
    ShowBanner(app);
  }
  DrwUnit(app, 1, Fit(record, kPListWidth), 0, app.map.selection, 0, 0);
  const std::string key = ReplayInkey(app);
  if (!key.empty() && !ReplayKey(app, key, at)) return false;
  Pause(app, app.files.replayDelay);
  return true;
}

// The replay loop over a source of records (false at its end).
void Replay(App& app, const std::function<bool(std::string&)>& next) {
  Display& d = app.plat.display();
  const std::string filter =
      UCase(Trim(InputLine(app, "Enter one callsign to AUTOTRACK, or hit ENTER to see all")));
  if (app.screen.screenMode != "MAP")
    ShowMap(app);
  else
    ClearMenuRow(app);
  const bool deadReckoning = app.settings.deadReckoning;
  app.settings.deadReckoning = false;
  app.files.replayPaused = false;
  app.files.replayDelay = 0.4f;
  ShowBanner(app);
  const int r = app.screen.textRows;
  std::string record;
  for (bool more = true; more;) {
    if (!app.map.mapLoaded) {
      d.locate(r - 10, 40);
      d.print("MAP not FOUND!", false);
    }
    if (app.files.replayPaused) {
      TopBanner(app, kPauseBanner);
      const std::string key = ReplayInkey(app);
      if (!key.empty()) more = ReplayKey(app, key, ReadPosition(record));
      if (more) Pause(app, app.files.replayDelay);
      continue;
    }
    if (!next(record)) break;
    more = ReplayRecord(app, record, filter);
  }
  d.locate(r - 1, 1);
  d.print(Space(80), false);
  RowBox(app, r - 1, 0);
  CursorToCentre(app);
  app.settings.deadReckoning = deadReckoning;
  Housekeeping(app);
}

}  // namespace

void ReplayAllTracks(App& app) {
  int index = 0;
  Replay(app, [&app, &index](std::string& record) {
    if (index >= std::min(app.lists.trackCount, kTrackSlots - 1)) return false;
    record = app.lists.track[++index];
    return true;
  });
}

void ReplayTrackFile(App& app) {
  Display& d = app.plat.display();
  ClearListScreen(app);
  for (const char* line : kFileIntro) d.print(line, true);
  ListFilesOnScreen(app, "HSTS\\*.*");
  std::string name = UCase(Trim(InputLine(app, "Enter Filename desired")));
  if (InStr(Mid(name, 2), ".") == 0) name += ".HST";
  auto file = app.plat.files().open(PlaceInDir(name, "HSTS"), FileMode::Read);
  if (!file) {
    PromptBox(app);
    d.print("FILE ERROR!", false);
    return;
  }
  app.map.plotMode = 0;
  app.map.dfPlot = false;
  app.screen.screenMode = "none";
  Replay(app, [&file](std::string& record) { return file->readLine(record); });
  file->close();
}

}  // namespace toka
