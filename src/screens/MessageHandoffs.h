// The outgoing messages as the transmit scheduler, the queries and the top
// row reach them. MessageHandoffsPending.cpp holds do-nothing stand-ins
// until the outgoing message queue exists; whoever builds it replaces them.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

// Step 3 of the transmit scheduler (and T, with the last command "T"):
// sends the outgoing messages that are due and grows their intervals.
void MessageScheduler(App& app);
// Midnight: every outgoing message's next send time becomes its interval.
void ResetMessageTimesAtMidnight(App& app);
// A query brings the messages forward: every outgoing message i (1-based)
// whose next send time is later than `base` is sent at base + step * i.
void BringMessagesForward(App& app, Single base, Single step);

// What the top row shows of the outgoing messages.
struct OutgoingMessageTimes {
  Single nextDue = 0;    // earliest next send time
  int count = 0;         // outgoing messages listed
  bool pending = false;  // unacknowledged ones among them
};
OutgoingMessageTimes MessageTimes(const App& app);

// The outgoing message slots as the backup file keeps them: the count, the
// line of slot 1..count as stored, emptying the list, and adding a line
// from a backup (at most 8; a later line overwrites slot 8). Reloaded
// messages keep the send times and intervals their slots last had.
int OutgoingCount(const App& app);
std::string OutgoingLine(const App& app, int slot);
void ClearOutgoingMessages(App& app);
void RestoreOutgoingLine(App& app, const std::string& line);

}  // namespace toka
