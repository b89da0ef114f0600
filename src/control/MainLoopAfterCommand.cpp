// What the dispatcher does after every processed command.
#include "control/App.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr Single kBulletinNoticeGap = 10;

// Extended keys come as two characters, a zero byte and then a scan code. An ordinary
// one-character key fails the first test, so it takes the help list off the screen.
bool KeepsHelpList(const std::string& key) {
  if (key.size() != 2 || key[0] != '\0') return false;
  int scan = static_cast<unsigned char>(key[1]);
  // Up, Down, F1, and Left and Right, which repeat the last Up or Down
  return scan == 72 || scan == 80 || scan == 59 || scan == 75 || scan == 77;
}

void NetconNotice(App& app) {
  Display& d = app.plat.display();
  int r = app.screen.textRows - 1;
  d.locate(r, 1);
  d.print("***  CAUTION !  NETCON is enabled!  You control ALL POSITS!  (^N to cancel)  ***",
          false);
  BoxTextRows(app, r, r, 12);
}

void BulletinNotice(App& app, Single now) {
  // The flag is left set here, so while it stays set the notice returns with the first command
  // more than 10 s after the last showing.
  if (!app.loop.newBulletin || Elapsed(now, app.loop.lastBulletinNotice) <= kBulletinNoticeGap)
    return;
  Display& d = app.plat.display();
  d.locate(1, 18);
  d.print(" NEW BULLETIN! CK B-PAGE ", false);
  double h = app.screen.rowHeight;
  // With 8 pixels to a column, the 25 characters from column 18 fill x 136 to 335; the box runs
  // from 135 to 336, just outside them.
  d.box(17 * 8 - 1, 0, (17 + 25) * 8, static_cast<int>(h) - 1, 13, false);
  if (!app.settings.beepsOff) {
    for (double hz : {200.0, 700.0, 1500.0}) app.plat.sound().tone(hz, 3);
  }
  app.loop.lastBulletinNotice = now;
}

}  // namespace

void AfterCommand(App& app, const std::string& key) {
  Single now = static_cast<Single>(app.plat.clock().timer());
  app.loop.lastKeyTime = now;
  // MainLoopPass clears this before Dispatch and reads it afterwards: a pass that ran a command
  // does not idle.
  app.loop.commandRan = true;
  app.loop.screenSaved = false;
  if (app.loop.netcon) NetconNotice(app);
  if (app.screen.screenMode != "MAP") {
    // Grid-square mode keeps the own station hooked.
    app.lists.hooked = app.settings.gridSquare ? 0 : -1;
    ResetMapSelections(app);
  }
  if (app.screen.screenMode == "VIEW") ShowView(app, false);
  if (!KeepsHelpList(key)) HelpListOff(app);
  BulletinNotice(app, now);
}

}  // namespace toka
