// The outgoing message slots as the backup file keeps them.
#include "control/App.h"
#include "screens/MessageHandoffs.h"

namespace toka {

namespace {
constexpr int kReloadMax = 8;  // a backup brings back at most 8 messages
}  // namespace

int OutgoingCount(const App& app) {
  return std::clamp(app.msgs.outCount, 0, kOutgoingMax);
}

std::string OutgoingLine(const App& app, int slot) {
  if (slot < 1 || slot > OutgoingCount(app)) return {};
  return RTrim(app.msgs.out[slot]);
}

void ClearOutgoingMessages(App& app) {
  app.msgs.outCount = 0;
}

// Reloaded messages keep the send times and intervals their slots last had.
void RestoreOutgoingLine(App& app, const std::string& line) {
  MessagesState& m = app.msgs;
  m.outCount = std::min(std::max(m.outCount, 0) + 1, kReloadMax);
  m.out[m.outCount] = Left(line, 80);
}

}  // namespace toka
