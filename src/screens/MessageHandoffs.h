// The outgoing messages as the transmit scheduler, the queries and the top
// row reach them. MessageHandoffsPending.cpp holds do-nothing stand-ins
// until the outgoing message queue exists; whoever builds it replaces them.
#pragma once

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

}  // namespace toka
