// Stand-ins until the outgoing message queue exists: no messages.
#include "control/App.h"
#include "screens/MessageHandoffs.h"

namespace toka {

void MessageScheduler(App&) {}
void ResetMessageTimesAtMidnight(App&) {}
void BringMessagesForward(App&, Single, Single) {}
OutgoingMessageTimes MessageTimes(const App&) {
  return {};
}

}  // namespace toka
