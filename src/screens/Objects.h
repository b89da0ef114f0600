// Own objects and the commands on P-List entries: the course/speed dialog,
// uplinking, killing and deleting. The key tables reach the rest through
// control/CommandHandoffs.h and screens/ScreenHandoffs.h.
#pragma once

#include <string>

namespace toka {

struct App;

// Uplink interval of an object that was just added or moved, and of one
// that was just uplinked or killed (seconds; each then grows by x 1.5 + 2).
inline constexpr float kMovedObjectInterval = 5;
inline constexpr float kUplinkedObjectInterval = 8;

// Asks course, speed, symbol and comment for a P-List record (an empty
// answer keeps the value shown), then the confirmation. Writes the answers
// into the record and returns true only when confirmed.
bool CourseSpeedDialog(App& app, std::string& record);

// U: entry k (above 0) becomes an own uplinked object; with uplinks on it
// goes out at the next scheduler run.
void UplinkStation(App& app, int k);
// QuitUP: an own uplinked object stays on the screen but is no longer sent.
void QuitUplink(App& app, int k);

// Deletes entry k; an own uplinked object is refused with the notice on the
// prompt row. False when refused.
bool DeleteStation(App& app, int k);

// The map cursor's position as "DDMM.mmN/DDDMM.mmW".
std::string CursorPositionText(const App& app);

}  // namespace toka
