// The bulletins, with a blank row between groups of the same sender and
// identifier when they fit on the screen.
#include "control/App.h"
#include "core/Text.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kBulletinBand = 13;
constexpr int kRowsForGroups = 22;

}  // namespace

void ShowBulletins(App& app) {
  StationLists& l = app.lists;
  ScreensState& s = app.scr;
  bool separate = app.screen.textRows == 43;
  // The separator count here comes from an earlier draw, since this one has not counted yet. With
  // 5 separators, 17 bulletins make 22 and the groups are spaced; 18 make 23, and then only a
  // 43-row screen spaces them.
  if (s.bulletinSeparators + l.bulletinCount <= kRowsForGroups) {
    s.bulletinSeparators = 0;
    separate = true;
  }
  PrintAt(app, 1, 18, Space(25));
  OpenListScreen(app, "BLTNS", kBulletinBand);
  PrintHeads(app, 3, " BULLETINS OF GENERAL INTEREST  ", "", "");
  PrintAt(app, 2, 52, " alt-E to ERASE Bltns ");
  app.plat.display().locate(4, 1);
  for (int i = 1; i <= l.bulletinCount && i < kBulletinScratch; ++i) {
    // Only neighbours are compared, by their first four characters, so a group is an unbroken run
    // in list order.
    if (separate && Left(l.bulletins[i], 4) != Left(l.bulletins[i - 1], 4)) {
      PrintRow(app, "");
      ++s.bulletinSeparators;
    }
    PrintRow(app, Left(l.bulletins[i], 80));
  }
  CloseListScreen(app, kBulletinBand);
  s.newBulletin = false;
  app.loop.newBulletin = false;
}

bool EraseBulletins(App& app) {
  if (app.screen.screenMode != "BLTNS") return false;
  // Erasing resets the count alone; the redraw then finds no rows to print.
  app.lists.bulletinCount = 0;
  ShowBulletins(app);
  return true;
}

}  // namespace toka
