// The commands of the key tables.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Hooks.h"
#include "control/Keys.h"
#include "control/LoopHandoffs.h"
#include "control/Menus.h"
#include "control/Prompt.h"
#include "control/Setup.h"
#include "files/Files.h"
#include "map/MapFiles.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "screens/ListScreens.h"
#include "screens/Objects.h"
#include "screens/ScreenHandoffs.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

using A = KeyAction;

constexpr Single kGoToMaxRange = 32;

// The letter the menu returns picks the follow-up: R or F redraws the stations, P opens the
// positions list, and other answers need nothing more here.
void Controls(App& app) {
  std::string a = ControlsMenu(app);
  if (a == "R" || a == "F") DrawAllStations(app);
  if (a == "P") ShowPositions(app);
}

// LookupKey chooses this action only for a hooked index above 0, so neither the own station (0)
// nor "none hooked" (-1) gets here by key.
void DeleteHooked(App& app) {
  DeleteStation(app, app.lists.hooked);
  ShowMap(app);
}

// G: the tracked station, else the own one; off the map the view is
// re-centred on it.
void GoToStation(App& app) {
  StationLists& l = app.lists;
  // A negative index means that no station is tracked; index 0 is the own station.
  int k = l.tracked >= 0 ? l.tracked : 0;
  l.currentPList = k;
  if (app.screen.screenMode != "MAP") {
    app.cmd.lastCommand = " ";
    // Coming from another screen, a wide view is narrowed: a range of 128 becomes 32, while 8
    // stays 8. On the map itself the range is left alone.
    if (app.settings.mapRange > kGoToMaxRange) app.settings.mapRange = kGoToMaxRange;
  }
  ShowStation(app, k);
  ShowHookedStation(app, k);
}

// Bound under the same condition as DeleteHooked: a hooked index above 0.
void KillHooked(App& app) {
  KillStation(app, app.lists.hooked);
  ShowMap(app);
}

void NextWxStation(App& app) {
  if (HookNextWxStation(app)) return;
  Display& d = app.plat.display();
  // With no weather station to hook, 34 blanks from column 17 wipe row 1 up to column 50. Printing
  // without a line end keeps the cursor on that row.
  d.locate(1, 17);
  d.print(Space(34), false);
}

// A refusal only goes back to the map; the TNC and the saved data are not touched until
// QuitConfirmed runs.
void Quit(App& app) {
  if (!ConfirmQuit(app)) {
    ReturnToMap(app);
    return;
  }
  QuitConfirmed(app);
}

// Space also switches off the symbol filter, the borders and hierarchy
// modes and any requested plot before returning to the map.
void SpaceBar(App& app) {
  ResetMapSelections(app);
  ReturnToMap(app);
}

void ShowMarked(App& app) {
  // The show-all setting must be off before the map is drawn, because ShowMap follows at once.
  SetShowAll(app, false);
  ShowMap(app);
}

void Unproto(App& app) {
  // The mode is changed before the text and the dialog appear, and the status line is drawn last,
  // once the dialog has returned.
  app.screen.screenMode = "VIA";
  ShowTextFile(app, "UNPROTO.sys");
  UnprotoDialog(app);
  DrawStatusLine(app);
}

// The list gets the key first. If ListPaging declines it, the zoom factor carried in the same
// command is used: PgUp brings step -16 and factor 2.
void Paging(App& app, const KeyCommand& c) {
  if (!ListPaging(app, c.a)) ZoomView(app, c.factor);
}

// Insert is bound for a hooked index of 0 or more, so unlike delete and kill this can also act on
// the own station.
void MoveHooked(App& app) {
  PlotCur(app);
  MoveStationToCursor(app, app.lists.hooked);
}

void EmptyBulletins(App& app) {
  // Only the count is reset; it has to happen before ShowBulletins so that the redraw sees an
  // empty list.
  app.lists.bulletinCount = 0;
  ShowBulletins(app);
}

void DxSpotFilter(App& app) {
  SelectDxSpotFilter(app);
  ShowAllList(app, true);
}

void Setup(App& app) {
  // "DoPos" is the one answer that needs work after the menu closes: the positions list, then the
  // controls line.
  if (SetupMenu(app) != "DoPos") return;
  ShowPositions(app);
  DrawControlsLine(app);
}

void Toggle3DView(App& app) {
  Toggle3D(app);
  ShowMap(app);
}

// Commands without arguments, by action.
void RunSimple(App& app, KeyAction action) {
  // Each case returns the void call directly, so no case can fall through into the next.
  switch (action) {
    case A::PListCommand:
      return PListCommand(app);
    case A::LListCommand:
      return HookedLListCommand(app);
    case A::HookAtCursor:
      return HookAtCursor(app);
    case A::ShowAll:
      return ShowAllList(app, true);
    case A::ShowBulletins:
      return ShowBulletins(app);
    case A::ControlsMenu:
      return Controls(app);
    case A::DeleteHooked:
      return DeleteHooked(app);
    case A::ShowDigipeaters:
      return ShowDigipeaters(app);
    case A::EraseTo:
      return EraseToMessage(app);
    case A::FileMenu:
      return FileMenu(app);
    case A::GoToStation:
      return GoToStation(app);
    case A::ShowHeardLog:
      return ShowHeardLog(app);
    case A::ShowReadmeList:
      return ShowReadmeList(app);
    case A::InputsMenu:
      return InputsMenu(app);
    case A::ShowJustMenu:
      return ShowJustMenu(app);
    case A::KillHooked:
      return KillHooked(app);
    case A::KillFrom:
      return KillFromMessage(app);
    case A::ShowLatest:
      return ShowLatest(app);
    case A::MapMenu:
      return MapMenu(app);
    case A::NextWxStation:
      return NextWxStation(app);
    case A::OperationsMenu:
      return OperationsMenu(app);
    case A::ShowPositions:
      return ShowPositions(app);
    case A::Quit:
      return Quit(app);
    case A::ReadMail:
      return ShowMailScreen(app);
    case A::ShowMap:
      // The space bar's action runs SpaceBar rather than ShowMap, since the map selections must be
      // reset first.
      return SpaceBar(app);
    case A::ShowMarked:
      return ShowMarked(app);
    case A::SendMessage:
      return SendMessageDialog(app);
    case A::Traffic:
      return TrafficCommand(app);
    case A::UnprotoPath:
      return Unproto(app);
    case A::ShowView:
      return ShowView(app, true);
    case A::WxMenu:
      return WxMenu(app);
    case A::TransmitNow:
      return TransmitNowCommand(app);
    case A::Toggle3D:
      return Toggle3DView(app);
    case A::Netcon:
      return NetconCommand(app);
    case A::RedrawStatus:
      return DrawStatusLine(app);
    case A::CursorToCentre:
      return CursorToCentre(app);
    case A::MoveHookedStation:
      return MoveHooked(app);
    case A::RepeatListStep:
      return RepeatListStep(app);
    case A::HomeView:
      // Slot 0 is the home view; the digit keys recall slots 1, 3, 5, 7 and 9.
      return RecallView(app, 0);
    case A::DxCalls:
      return ShowDxCalls(app);
    case A::BeaconText:
      return EnterBeaconText(app);
    case A::EmptyBulletins:
      return EmptyBulletins(app);
    case A::DxSpotFilter:
      return DxSpotFilter(app);
    case A::Telemetry:
      return ShowTelemetry(app);
    case A::SetupMenu:
      return Setup(app);
    case A::FinerBorders:
      return SmallerBorders(app);
    case A::CoarserBorders:
      return LargerBorders(app);
    case A::FadePoint:
      return FadePointEntry(app);
    case A::ToggleTextRows:
      return ToggleTextRows(app);
    case A::FitAllStations:
      return FitAllStations(app);
    // Reached by None, which LookupKey returns for an unbound key, so such a key does nothing.
    default:
      return;
  }
}

}  // namespace

// Ends the run without asking; the question belongs to Quit. The TNC is restored and the data
// saved before the quit is requested.
void QuitConfirmed(App& app) {
  RestoreTncOnQuit(app);
  QuitSave(app, true);
  RequestQuit(app);
}

// Handles the actions that use a, b or factor and passes the rest to RunSimple. A new action that
// needs its arguments must get a case here, because RunSimple receives only the action. PgDn on
// the "ALL" screen, for example, arrives as PageList with a = 16 and factor 0.5.
void RunKeyCommand(App& app, const KeyCommand& c) {
  switch (c.action) {
    case A::Browse:
      return BrowseStations(app, c.a);
    case A::CursorStep:
      return StepCursor(app, c.a, c.b);
    case A::PageList:
      return Paging(app, c);
    case A::Zoom:
      return ZoomView(app, c.factor);
    case A::MoveCursor:
      return MoveCursor(app, c.a, c.b);
    // The step is noted before the cursor moves. The Right and Left keys are bound to
    // RepeatListStep without a step of their own.
    case A::MoveHookCursor:
      NoteListStep(app, c.a);
      return MoveHookCursor(app, c.a);
    case A::ScrollHelp:
      NoteListStep(app, c.a);
      return ScrollHelpList(app, c.a);
    default:
      return RunSimple(app, c.action);
  }
}

}  // namespace toka
