// The station's own transmissions: the transmit scheduler and its steps,
// the transmit notice, NETCON and the commands that reset the periods.
// The hand-offs the key tables and the main loop call (TransmitScheduler,
// TransmitNowCommand, ShowTransmitNotice, ...) are declared in
// control/CommandHandoffs.h and control/LoopHandoffs.h.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

// The clock (seconds since midnight) as the due times keep it.
Single TransmitClock(const App& app);

// True while the last command is "X": everything is sent at once and no
// period or due time changes.
bool TransmitNowActive(const App& app);

// The scheduler's steps; each decides for itself whether it is due.
void BeaconStep(App& app);
void PositionStep(App& app);
void ObjectStep(App& app, int k);
// Midnight passed: every due time becomes its period.
void ResetDueTimesAtMidnight(App& app);

// The texts sent in AMTOR mode (control characters included).
std::string AmtorBeaconText(const std::string& latestRecord);
std::string AmtorPositionText(const std::string& ownRecord);
// The position text of the own record (grid-square mode: stamp and the
// record from column 45).
std::string OwnPositionText(const std::string& ownRecord, bool gridSquare);
// The position counts as changed when characters 8-41 or 53 onwards differ.
bool PositionChanged(const std::string& text, const std::string& lastSent);
// Growing periods: beacon and position 2 + 2p, objects 1.5p + 2, all
// limited to the maximum.
Single NextDoubledPeriod(Single period, Single maximum);
Single NextObjectPeriod(Single period, Single maximum);

// Sends P-List entry k as an object: first 9 characters, the mark, the
// record from column 19.
void SendObject(App& app, int k, char mark);

// The path warnings of the transmit notice (GATE on VHF, ECHO on HF).
void PathWarning(App& app);

}  // namespace toka
