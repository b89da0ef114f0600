// The outgoing queue: only the oldest unacknowledged message to each
// addressee is on the air, repeated on a lengthening schedule until it is
// acknowledged or erased.
#include <algorithm>
#include <set>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "core/Text.h"
#include "decode/Messages.h"
#include "screens/MessageHandoffs.h"
#include "screens/Messages.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

// Runs the queue in passes over slots 1 to outCount, lowest first, where the text, send time and
// interval of a message share one index. A pass sends what is due, lengthens the intervals and
// leaves the next expected time and the pending flag for MessageTimes. Removing a message closes
// the gap in all three arrays, so slot order stays the order of precedence.
constexpr Single kIdleWait = 750;  // next message time when nothing is due sooner

Single Now(App& app) {
  return static_cast<Single>(app.plat.clock().timer());
}

bool Acknowledged(const std::string& msg) {
  // The mark sits in columns 10 to 15, right after the nine-character addressee.
  return UCase(MidView(msg, 10, 6)) == "*ACK* ";
}

// A bulletin goes into the own bulletin list each time it is sent.
void FileOwnBulletin(App& app, const std::string& msg) {
  StoreBulletin(app, msg, 0, Left(app.lists.plist[0], 9), Left(msg, 4));
}

void Transmit(App& app, const std::string& msg) {
  ShowTransmitNotice(app);
  // The addressee may have come from a received packet.
  SendTncText(app, AirText(msg));
  SendTnc(app, "\r");
}

}  // namespace

void RunMessageQueue(App& app, std::string_view command) {
  MessagesState& m = app.msgs;
  const bool immediate = command == "T" || command == "X";
  // With transmitting off, a periodic pass leaves before touching nextMessageTime or pending, so
  // both keep their last values.
  if (!app.settings.transmitOn && !immediate) return;
  const Single now = Now(app);
  m.nextMessageTime = now + kIdleWait;
  m.pending = false;
  std::set<std::string> considered;
  for (int i = 1; i <= m.outCount; ++i) {
    const std::string msg = m.out[i];
    const std::string who = Left(msg, 9);
    // Acknowledged messages are skipped before the addressee is noted, which lets the next message
    // to the same station take its turn.
    if (Acknowledged(msg) || considered.count(who)) continue;
    considered.insert(who);
    m.pending = true;
    const Single d = m.nextSend[i] - now;
    if (d > 0 && d < m.nextMessageTime - now) m.nextMessageTime = now + d;
    // The comparison is strict, so a message timed for exactly now waits for a later pass. T
    // forces sending only while the traffic block is shown; X always does.
    const bool due = now > m.nextSend[i] || command == "X" || (command == "T" && m.trafficShown);
    if (!due) continue;
    Transmit(app, msg);
    if (!immediate) {
      // An interval of 8 becomes 14, then 23, then 36.5, up to maxPeriod. T and X leave the
      // schedule as it was.
      m.interval[i] = std::min<Single>(m.interval[i] * 1.5f + 2, app.settings.maxPeriod);
      m.nextSend[i] = now + m.interval[i];
      m.nextMessageTime = m.nextSend[i];
    }
    if (Left(msg, 3) == "BLN") FileOwnBulletin(app, msg);
  }
}

void MessageScheduler(App& app) {
  RunMessageQueue(app, Left(app.cmd.lastCommand, 1));
}

void ResetMessageTimesAtMidnight(App& app) {
  MessagesState& m = app.msgs;
  // Send times are clock seconds, so late-evening values would lie almost a day ahead once the
  // clock restarts.
  for (int i = 1; i <= m.outCount; ++i) m.nextSend[i] = m.interval[i];
}

void BringMessagesForward(App& app, Single base, Single step) {
  MessagesState& m = app.msgs;
  for (int i = 1; i <= m.outCount; ++i) {
    // With base 100 and step 5, slot 1 goes to 105 and slot 2 to 110, which spreads the
    // transmissions out.
    if (m.nextSend[i] > base) m.nextSend[i] = base + step * static_cast<Single>(i);
  }
}

OutgoingMessageTimes MessageTimes(const App& app) {
  const MessagesState& m = app.msgs;
  return {m.nextMessageTime, m.outCount, m.pending};
}

void RemoveOutgoing(App& app, int index) {
  MessagesState& m = app.msgs;
  if (index < 1 || index > m.outCount) return;
  // The count drops first, so the last copy reads the old final slot and stays inside the array.
  --m.outCount;
  for (int i = index; i <= m.outCount; ++i) {
    m.out[i] = m.out[i + 1];
    m.nextSend[i] = m.nextSend[i + 1];
    m.interval[i] = m.interval[i + 1];
  }
  m.out[m.outCount + 1].clear();
  BlankRowAboveBlock(app);
}

bool EraseOutgoing(App& app, std::string_view command) {
  MessagesState& m = app.msgs;
  const bool forRoom = command == "S";
  // E with the block hidden only brings it up; erasing takes another E.
  if (!forRoom && !m.trafficShown) {
    ShowTrafficBlock(app);
    return false;
  }
  bool removed = false;
  // At most one message goes per call, and the loop must stop there because the later slots have
  // shifted.
  for (int i = 1; i <= m.outCount && !removed; ++i) {
    const std::string mark = UCase(MidView(m.out[i], 10, 6));
    if (mark == "*ACK* " || mark == "*REJ* ") {
      RemoveOutgoing(app, i);
      removed = true;
    }
  }
  if (forRoom && !removed) {
    // To make room, the first message that is not a bulletin goes next; slot 1 is given up only
    // when all are bulletins.
    for (int i = 1; i <= m.outCount && !removed; ++i) {
      if (Left(m.out[i], 3) != "BLN") {
        RemoveOutgoing(app, i);
        removed = true;
      }
    }
    if (!removed && m.outCount > 0) {
      RemoveOutgoing(app, 1);
      m.nextSend[1] = Now(app);
      m.interval[1] = kFirstInterval;
      RunMessageQueue(app, command);
    }
  }
  ShowTrafficBlock(app);
  return removed;
}

void EraseToMessage(App& app) {
  EraseOutgoing(app, "E");
}

}  // namespace toka
