// Commands and values of other parts of the program that the key tables,
// menus and status lines reach. CommandHandoffsPending.cpp holds do-nothing
// stand-ins; whoever builds one of these fills its stand-in there, and the
// keys and menus need no change.
#pragma once

#include <string>

#include "core/Text.h"
#include "tnc/AirText.h"

namespace toka {

struct App;

// --- the main loop ------------------------------------------------------------
// Refreshes the cursor read-out when the cursor moved and more than 0.1 s
// passed since the last key (before a key is read).
void CursorReadoutStep(App& app);
// Housekeeping switches Fade on again 3600 s after this.
void NoteFadeOff(App& app);
// The quit command's last step: the loop ends after this pass.
void RequestQuit(App& app);
// The map page needs a full redraw before it is shown again.
void MarkMapForRedraw(App& app);

// --- transmission ---------------------------------------------------------------
// The values the top row shows; times are clock seconds since midnight.
struct TransmitTimes {
  Single beaconDue = 0;
  Single positionDue = 0;
  Single objectDue = 0;
  bool objectsPending = false;  // own objects being transmitted
  Single messageDue = 0;
  int messageCount = 0;          // outgoing messages
  bool messagesPending = false;  // unacknowledged ones among them
  Single lastTransmit = 0;
  Single lastDigipeatHeard = 0;
};
TransmitTimes TransmitStatus(const App& app);
void SetLastTransmitTime(App& app, Single t);
void ShowTransmitNotice(App& app);
// The query text queued for the housekeeping ("?TOKA?" after the first run).
// It may carry received text, so it goes out through the safe path.
AirText QueuedQueryText(const App& app);
// Puts the TNC into converse mode.
void ConverseMode(App& app);
// X: the scheduler with the last command "X".
void TransmitNowCommand(App& app);
void NetconCommand(App& app);    // Ctrl-N: on with its period, or off
void EnterBeaconText(App& app);  // Alt-B

// --- messages and traffic ----------------------------------------------------------
void EraseToMessage(App& app);     // E
void KillFromMessage(App& app);    // K with nothing hooked
void ShowMailScreen(App& app);     // R
void SendMessageDialog(App& app);  // S
void TrafficCommand(App& app);     // T: scheduler with "T", then the traffic block

// --- objects and stations -----------------------------------------------------------
// PListCommand (Enter on the POSITIONS screen) is declared in screens/ScreenHandoffs.h.
// Kills P-List entry k (an own uplinked object is killed on the air).
void KillStation(App& app, int k);
// Moves P-List entry k to the map cursor with the course/speed dialog.
void MoveStationToCursor(App& app, int k);
void AddObjectAtCursor(App& app);
// The info rows of a LATEST entry, framed in the colour.
void ShowLatestInfoRows(App& app, int latestIndex, int colour);
// N: hook the next weather station and show its data (false: none left).
bool HookNextWxStation(App& app);

// --- map --------------------------------------------------------------------------
// The digit keys: the cursor moves north / west by these many steps of 20 /
// cursor step scale.
void StepCursor(App& app, int north, int west);
void Toggle3D(App& app);
void RepaintBorders(App& app);  // F3: borders again over the picture
void SetShowAll(App& app, bool on);
// The SHOW JUST selection: "DoL", "DoM", "DoW", a symbol code or "".
void SetShowSelection(App& app, const std::string& selection);
// With two pages, a valid map page and the text page visible: show page 1
// and redraw the pending message marks; returns false when the map must be
// redrawn instead.
bool ShowMapPage(App& app);
// The typed position entry starting from a position text; false when
// abandoned.
bool AskPosition(App& app, const std::string& positionText);
void DrawGridSquare(App& app, const std::string& square);

// --- overlay plots ----------------------------------------------------------------
void CapGridPlot(App& app);
void DfPlot(App& app);
void FadePointPlot(App& app);
void GridSquarePlot(App& app);
void HeardPlot(App& app);
void NotHeardPlot(App& app);
void PhgPlot(App& app);
void RangeRingsPlot(App& app);

// --- list screens and help -------------------------------------------------------------
void ShowReadmeList(App& app);  // ? and F1
bool HelpListShown(const App& app);
void ScrollHelpList(App& app, int entries);
// Right / Left: the step of the last Up or Down again.
void RepeatListStep(App& app);
// The first entry shown and the hook-cursor row of the POSITIONS screen and
// of the LATEST screens.
void SetPositionsWindow(App& app, int first, int hookRow);
void SetLatestWindow(App& app, int first, int hookRow);
void DrawPositionsFrame(App& app);
void ShowTelemetry(App& app);  // Alt-T

// --- DX cluster and weather ----------------------------------------------------------
void ShowDxCalls(App& app);         // Alt-A
void SelectDxSpotFilter(App& app);  // Alt-F
void WxAlarmSettings(App& app);
void EnterOwnWeather(App& app);  // and replot the own station
void LoadNwsSites(App& app);
void LoadNwsData(App& app, const std::string& fileName);
void QueryDialog(App& app);

// --- Morse --------------------------------------------------------------------------
bool MorseOutputOn(const App& app);
void SetMorseOutput(App& app, bool on);
void SendMorse(App& app, const std::string& text);

// --- files -------------------------------------------------------------------------
void LoadBackup(App& app, bool append);  // list the backups, then load
void SaveBackup(App& app);
void ReplayTrackFile(App& app);  // FILE R
void ReplayAllTracks(App& app);  // OPERATIONS R
void DigiPathDialog(App& app);

// --- DF and coverage ------------------------------------------------------------------
void FadePointEntry(App& app);  // F5: for the work-record station, then plotted
void DfEntry(App& app);         // bearing or signal for the own station, plotted
void PhgEntry(App& app);

// --- devices -------------------------------------------------------------------------
// GPS OPTIONS T is waiting for the next GPS time.
bool TimesyncWaiting(const App& app);

}  // namespace toka
