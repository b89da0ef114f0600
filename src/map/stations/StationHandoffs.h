// Work of other parts of the program that station drawing calls.
// StationHandoffsPending.cpp holds do-nothing stand-ins until the owning
// code exists; whoever builds one removes its stand-in there.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// The DF bearing line of a direction-finding station drawn at (x, y).
void DrawDfBearingLine(App& app, const std::string& record, Single x, Single y);
// The coverage circle of a station drawn at (x, y) in colour while a
// coverage plot is on; level is the DF signal level index (plot mode 2).
void DrawCoverageCircle(App& app, const std::string& record, Single x, Single y, int colour,
                        int level);
// The weather alarm verdict of a weather record: 12 when an alarm limit is
// passed inside the alarm range, else 0.
int CheckWeatherAlarms(App& app, std::string_view record);
// Writes Track Memory to a track-history file when automatic logging is on
// (called just before a full Track Memory is refilled).
void WriteTrackHistory(App& app);
// Rewrites the POSITIONS screen line of P-List entry i with the given tag.
void RewritePositionsLine(App& app, int i, const std::string& tag);
// StreetsOutput (the street-map exchange file) is declared in control/LoopHandoffs.h.
// The device port counts as serviced now (its next read waits a period).
void MarkDeviceServiced(App& app);
// Hooking a station ends the first alarm display: the next alarm shows its
// station again.
void ClearFirstAlarmDisplay(App& app);

}  // namespace toka
