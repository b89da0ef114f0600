// The ALL list: new beacon texts (DX spots in DX-cluster mode), and the
// same list cut down to one station.
#include "control/App.h"
#include "core/Text.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kAllBand = 12;

void DrawAllHeader(App& app) {
  OpenListScreen(app, "ALL", kAllBand);
  if (app.settings.dxCluster) {
    PrintHeads(app, 3, " ALL DX SPOTS, ANNOUNCEMENTS & WEATHER  ",
               "DX de SPOTTER    FREQ     DX STATION   COMMENTS                       TIME       ",
               "---------------  -------  ------------ ------------------------------ -----      ");
    const int band = static_cast<int>(app.settings.dxSpotFilter);
    if (band == 1) PrintAt(app, 2, 60, " HF  spots only! ");
    if (band == 2) PrintAt(app, 2, 60, " VHF spots only! ");
    return;
  }
  PrintHeads(app, 4, " ALL BEACONS, SHOWN AT TIME OF FIRST RECEIPT ",
             "STATION   RECVED BEACON TEXT                      ",
             "--------  ------ ---------------------------------------------------------------");
  if (!app.settings.beaconLog)
    PrintAt(app, 3, 30, "[*** While OTHERpkts is on, LOG is not updated ***]");
}

// Only the first nine characters count, so rows from different lists match whatever text follows
// the station.
bool SameStation(std::string_view a, std::string_view b) {
  return Left(a, 9) == Left(b, 9);
}

}  // namespace

void ShowAllList(App& app, bool header) {
  StationLists& l = app.lists;
  // Without the header OpenListScreen is not called, so the mode name has to be set here.
  if (header)
    DrawAllHeader(app);
  else
    app.screen.screenMode = "ALL";
  const int hooked = l.hooked;
  // A hooked slot cuts the list to that station and prints its matches without regard to firstAll;
  // with an index outside plist the list is paged instead. The range test also guards the plist
  // access below.
  if (hooked >= 0 && hooked < kPListSlots) {
    app.plat.display().locate(6, 1);
    // Entries start at 1, and the second bound keeps i inside the array whatever the count says.
    for (int i = 1; i <= l.allCount && i < kAllSlots; ++i)
      if (SameStation(l.all[i], l.plist[hooked])) PrintRow(app, Left(l.all[i], 80));
  } else {
    const int last = PageWindow(app, app.scr.firstAll, l.allCount);
    for (int i = app.scr.firstAll; i <= last && i < kAllSlots; ++i)
      PrintRow(app, Left(l.all[i], 80));
    PrintRow(app, Space(80));
  }
  CloseListScreen(app, kAllBand);
}

void ShowOnlyFrom(App& app, int latestIndex) {
  StationLists& l = app.lists;
  // An index out of range returns before anything is drawn, so the screen already shown stays.
  if (latestIndex < 0 || latestIndex > l.latestCount || latestIndex >= kLatestSlots) return;
  DrawAllHeader(app);
  const double v = app.screen.verticalScale;
  const int y = static_cast<int>(28 * v);
  // The bar is as wide as the text printed at column 18: 22 characters of caption and 9 of station
  // at 8 pixels each, so it runs from 17 * 8 = 136 to 136 + 248 = 384.
  app.plat.display().box(136, y, 384, y + 4, 10, true);
  const std::string station = Left(l.latest[latestIndex], 9);
  PrintAt(app, 2, 18, "ONLY FROM THE STATION " + station);
  app.plat.display().locate(6, 1);
  for (int i = 1; i <= l.allCount && i < kAllSlots; ++i)
    if (SameStation(l.all[i], station)) PrintRow(app, RTrim(l.all[i]));
  PrintRow(app, "");
  CloseListScreen(app, kAllBand);
}

}  // namespace toka
