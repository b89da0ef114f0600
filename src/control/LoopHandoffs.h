// Steps of start-up and the main loop whose work belongs to other parts of
// the program. LoopHandoffsPending.cpp holds do-nothing stand-ins; whoever
// builds one of these replaces its stand-in there.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

// Start-up.
void ShowTitleScreen(App& app);                    // title screen and on-screen help
void ScheduleFirstBeacons(App& app, Single when);  // both beacon due-times

// Port probes for the loop's byte thresholds (0 when the port is not open).
int TncBytesWaiting(App& app);
int DeviceBytesWaiting(App& app);

// Device-port steps.
void StreetsOutput(App& app);  // writes "STREETS.GPS"
void ReadWxStation(App& app);  // into the work record
void ReadDfUnit(App& app);     // into the work record

// The list update of a decoded position (kind tag such as " Pos").
void PositionListUpdate(App& app, const std::string& kindTag);

// Housekeeping.
void DxClusterStep(App& app);
void NetconStep(App& app);       // advance NETCON by one station
void ExpireDfBearing(App& app);  // a typed bearing set more than 10800 s ago
void TimeTick(App& app);         // "TIME*TICK:" mark in the traffic list
void TransmitScheduler(App& app);
void WriteBeaconLog(App& app);  // append to the beacon log, clear its counter
void ChannelLoadSample(App& app);

// After a command.
void ResetMapSelections(App& app);  // what the space bar also resets
void HelpListOff(App& app);         // on-screen help position 0

}  // namespace toka
