// The raw packet headers of each LATEST station, or in DX-cluster mode the
// DX mail lines kept in the same storage.
#include "control/App.h"
#include "control/Commands.h"
#include "core/Text.h"
#include "screens/HookCursor.h"
#include "screens/ListFrame.h"
#include "screens/ListRows.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

// DigiRow splits a header at its first ">". For "AB1CDE>TO,D1" gt is 7, so the six characters
// before it are padded to 10 columns and up to 70 more follow from the ">", which keeps a row
// within 80 columns.
constexpr int kDigiBand = 6;

// "FROM      >TO,DIGI..." from a raw header; empty without a ">".
std::string DigiRow(std::string_view header) {
  const int gt = InStr(header, ">");
  // The empty result is still printed as a blank row, so the rows stay in step with the entry
  // indices that HookCursorEntry works out from the cursor row.
  if (gt == 0) return "";
  return Fit(Left(header, gt - 1), 10) + RTrim(Mid(header, gt, 70));
}

void ShowDxMail(App& app) {
  StationLists& l = app.lists;
  OpenListScreen(app, "DXmsgs", kDigiBand);
  PrintHeads(app, 5, " DX Active MAIL MESSAGES accumulated  ",
             "MSG     SIZE      TO        FROM  DATE   TIME  SUBJECT    ", Repeat(80, '-'));
  const int last = PageWindow(app, app.scr.firstDx, l.dxMailCount);
  for (int i = app.scr.firstDx; i <= last && i < kLatestSlots; ++i)
    PrintRow(app, RTrim(Left(l.rawHeaders[i], 80)));
  CloseListScreen(app, kDigiBand);
}

}  // namespace

void WriteDigipeaterRows(App& app, int from) {
  for (int i = from; i <= app.scr.lastL && i < kLatestSlots; ++i)
    PrintRow(app, DigiRow(app.lists.rawHeaders[i]));
}

void ShowDigipeaters(App& app) {
  // The mail list returns before firstL and lastL are touched and places no hook cursor.
  if (app.settings.dxCluster) {
    ShowDxMail(app);
    return;
  }
  OpenListScreen(app, "LSD", kDigiBand);
  PrintHeads(app, 5, " DIGIPEATERS USED (raw packet headers) ",
             "*FROM     >TO..,DIGI-1,DIGI-2*,DIGI-3....:   (* shows last digi heard by you)",
             Repeat(80, '-'));
  ScreensState& s = app.scr;
  // PageWindow has to run first: it may reset firstL to 0, and it leaves the text cursor on row 6,
  // where the rows begin.
  s.lastL = PageWindow(app, s.firstL, app.lists.latestCount);
  s.firstDx = s.firstL;
  WriteDigipeaterRows(app, s.firstL);
  DrawControlsLine(app);
  CloseListScreen(app, kDigiBand);
  PlaceHookCursor(app, kHookXNarrow);
}

}  // namespace toka
