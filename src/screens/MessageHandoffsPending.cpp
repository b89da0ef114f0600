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
int OutgoingCount(const App&) {
  return 0;
}
std::string OutgoingLine(const App&, int) {
  return {};
}
void ClearOutgoingMessages(App&) {}
void RestoreOutgoingLine(App&, const std::string&) {}

}  // namespace toka
