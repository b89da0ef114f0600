// The P-List as the POSITIONS screen, with its flags and legend.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "core/Text.h"
#include "decode/BeaconText.h"
#include "decode/Handoffs.h"
#include "map/stations/StationHandoffs.h"
#include "screens/HookCursor.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

// Draws the P-List as a page of rows, entry firstP on row 6 and the others below it, and repaints
// single rows or the tail of the page when entries change. ShowPositions sets the window (firstP
// to lastP) that the row writers rely on, so they fit only the page it last drew. PositionsRow
// builds the text for all of them, which keeps a repainted row identical to a freshly drawn one.
constexpr int kFirstEntryRow = 6;
constexpr int kLastEntryRow = 22;

void DrawGridSquareBanner(App& app) {
  Display& d = app.plat.display();
  const double v = app.screen.verticalScale;
  d.box(1, static_cast<int>(8 * v), 190, static_cast<int>(32 * v), 12, true);
  PrintAt(app, 2, 2, "  POSIT VIA GRIDSQUARE  (");
  d.box(0, static_cast<int>(32 * v), 639, static_cast<int>(38 * v), 12, true);
}

void DrawLegend(App& app) {
  const int r = app.screen.textRows;
  PrintAt(app, r, 54, "Track Memory is" + NumText(TrackFillPercent(app.lists)) + "% full.");
  BoxRow(app, r, 416, 639, 4);
  PrintAt(app, r - 2, 1,
          " ! fixed site,   @/z Local/Zulu time,    # Markd for spcl dsply  |  T Tracking ");
  PrintAt(app, r - 1, 1,
          " * objs(violet), +   Your UPLINKs(yel),  / TNC only    - Killed  |  A Alarm set");
  app.plat.display().box(0, RowY(app, r - 3), 639, RowY(app, r - 1) - 1, 11, false);
}

int Band(const App& app) {
  return app.settings.posFilter30ft ? 1 : 3;
}

}  // namespace

std::string PositionsRow(const App& app, int index) {
  const StationLists& l = app.lists;
  if (index < 0 || index >= kPListSlots) return Space(80);
  // Later tests win: an entry that is marked, alarmed and tracked shows T.
  char flag = l.plistMark[index] != 0 ? '#' : ' ';
  if (l.alarm == index) flag = 'A';
  if (l.tracked == index) flag = 'T';
  const std::string& rec = l.plist[index];
  // The flag takes the place of the record's column 10, so the row stays in step with the
  // headings: 9 + 1 + 70 = 80 columns.
  return Left(rec, 9) + flag + Mid(rec, 11, 70);
}

void WritePositionsRows(App& app, int index) {
  const ScreensState& s = app.scr;
  const int count = app.lists.plistCount;
  // An entry above the page would give a row inside the headings, so writing starts at the first
  // shown entry instead.
  if (index < s.firstP) index = s.firstP;
  app.plat.display().locate(index - s.firstP + 6, 1);
  for (int i = index; i <= s.lastP && i <= count && i < kPListSlots; ++i)
    PrintRow(app, PositionsRow(app, i));
  // When the page reaches the end of the list, a blank row follows the last entry. After a
  // deletion this wipes the row that the shortened list no longer fills.
  if (s.lastP >= count) PrintRow(app, Space(80));
}

void DrawPositionsFrame(App& app) {
  OpenListScreen(app, "POSITS", Band(app));
  PrintHeads(app, 3,
             app.settings.posFilter30ft ? " P-Filter=30 ft and all WX/DF data will be saved "
                                        : " POSITIONS  (80 yard Pos filter is on)  ",
             "UNIT      RECVED ENTERED   LAT      LONG    CSE SPD Comments ",
             "--------- ------ ------- ------------------$--- --- ----------------------------");
  PrintAt(app, 2, 54, " Hook with cursr & Enter ");
  if (app.settings.gridSquare) DrawGridSquareBanner(app);
}

void RewritePositionsLine(App& app, int i, const std::string& tag) {
  if (i < 0 || i >= kPListSlots) return;
  // On any other screen the record goes to RefreshRow; the tag is used only there.
  if (app.screen.screenMode != "POSITS") {
    RefreshRow(app, app.lists.plist[i], tag);
    return;
  }
  // With firstP at 20, entry 23 falls on row 9. Entries outside rows 6 to 22 are not on the page
  // and are skipped.
  const int row = i - app.scr.firstP + kFirstEntryRow;
  if (row < kFirstEntryRow || row > kLastEntryRow) return;
  // Rows under the message lines at the foot of the screen are left alone.
  const int messages = MessageLinesShown(app);
  // With 25 text rows and 3 message lines, rows from 21 down are skipped.
  if (messages > 0 && row >= app.screen.textRows - 1 - messages) return;
  PrintAt(app, row, 1, PositionsRow(app, i));
}

void ShowPositions(App& app) {
  DrawPositionsFrame(app);
  ScreensState& s = app.scr;
  // lastP must be set before the rows are written, as it bounds their loop.
  s.lastP = PageWindow(app, s.firstP, app.lists.plistCount);
  WritePositionsRows(app, s.firstP);
  DrawLegend(app);
  CloseListScreen(app, Band(app));
  PlaceHookCursor(app, kHookXWide);
}

}  // namespace toka
