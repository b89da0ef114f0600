// Own objects: adding one at the cursor or a typed position, moving a
// station or object to the cursor, uplinking, killing and deleting.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "core/Text.h"
#include "map/MapGeometry.h"
#include "map/Stations.h"
#include "screens/Objects.h"
#include "screens/ScreenHandoffs.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

constexpr int kNameLength = 9;  // what goes out before the object mark
constexpr Single kOwnPositionRepeat = 5;

bool InPList(const App& app, int k) {
  return k >= 0 && k < kPListSlots && k <= app.lists.plistCount;
}

void SetType(App& app, int k, char type) {
  SetMid(app.lists.plist[k], 18, std::string(1, type));
}

// Due at the next scheduler run, then every interval x 1.5 + 2.
void UplinkFromNow(App& app, int k, Single interval) {
  app.lists.plistUplinkInterval[k] = interval;
  app.lists.plistNextUplink[k] = TransmitClock(app);
}

void ClearPromptRow(App& app) {
  const int r = app.screen.textRows - 2;
  PrintAt(app, r, 1, Space(80));
  BoxRows(app, r, r, 0);
}

// Stores the record in entry k through the station plotting (drawn, and a
// Track Memory point when it changed).
void Store(App& app, int k, const std::string& record) {
  StationLists& l = app.lists;
  StoreRecord(l.workRecord, record, kPListWidth);
  StoreRecord(l.plotBuffer, record, kPListWidth);
  l.currentPList = k;
  PlotStation(app);
}

// The entry an added object goes into: an existing one of that name, or a
// new one; -1 when the name is the station's own.
int ObjectEntry(App& app, const std::string& call) {
  const int found = FindInPList(app.lists, call);
  if (found == 0) return -1;
  return found > 0 ? found : AddToPList(app.lists, call);
}

}  // namespace

void AddObjectAtCursor(App& app) {
  StationLists& l = app.lists;
  if (!AskPosition(app, CursorPositionText(app))) return;
  const std::string position = CursorPositionText(app);
  const std::string name =
      Left(Trim(InputLine(app, "Enter callsign or object name to add")), kNameLength);
  if (name.empty()) return ClearPromptRow(app);
  std::string w =
      Fit(CallField(name) + l.receiptStamp + l.positionStamp + position + "/object", kPListWidth);
  SetMid(w, 18, "+");
  if (!CourseSpeedDialog(app, w)) return ClearPromptRow(app);
  const int k = ObjectEntry(app, Left(w, 10));
  if (k < 0) {
    app.plat.sound().beep();
    return ClearPromptRow(app);
  }
  Store(app, k, w);
  UplinkFromNow(app, k, kMovedObjectInterval);
  l.hooked = -1;
  ShowHookedStation(app, k);
}

void MoveStationToCursor(App& app, int k) {
  StationLists& l = app.lists;
  if (!InPList(app, k)) return;
  std::string w = l.plist[k];
  SetMid(w, 26, CursorPositionText(app));
  if (!CourseSpeedDialog(app, w)) return ClearPromptRow(app);
  if (k > 0) SetMid(w, 18, "+");
  if (k == 0) app.settings.gps = false;  // the typed position is kept
  Store(app, k, w);
  UplinkFromNow(app, k, kMovedObjectInterval);
  if (k == 0) {
    app.settings.positionPeriod = kOwnPositionRepeat;
    app.tnc.tx.positionDue = TransmitClock(app);
  }
  l.hooked = -1;
  ShowHookedStation(app, k);
}

void KillStation(App& app, int k) {
  if (k < 1 || !InPList(app, k) || At(app.lists.plist[k], 18) != '+') return;
  SetType(app, k, '_');
  UplinkFromNow(app, k, kUplinkedObjectInterval);
}

void UplinkStation(App& app, int k) {
  // The own record's column 18 begins its position report.
  if (k < 1 || !InPList(app, k)) return;
  SetType(app, k, '+');
  if (app.settings.uplinksOn) UplinkFromNow(app, k, kUplinkedObjectInterval);
}

void QuitUplink(App& app, int k) {
  if (InPList(app, k) && At(app.lists.plist[k], 18) == '+') SetType(app, k, '*');
}

bool DeleteStation(App& app, int k) {
  // The list's own delete lets entry 1 go whatever it is (a full list drops
  // it); a user's own uplinked object there must be killed first as well.
  const bool ownObject = InPList(app, k) && k >= 1 && At(app.lists.plist[k], 18) == '+';
  if (!ownObject && DeletePListEntry(app.lists, k)) return true;
  PromptBox(app);
  app.plat.display().print(kOwnObjectDeleteRefusal, false);
  const int r = app.screen.textRows - 2;
  BoxRows(app, r, r, kOwnObjectDeleteRefusalColour);
  app.plat.sound().beep();
  Pause(app, kOwnObjectDeleteRefusalPause);
  return false;
}

}  // namespace toka
