// The outgoing message queue and the traffic block at the foot of the
// screen. The incoming messages and the traffic ring are station lists
// (app.lists); these are the values that go with the queue.
#pragma once

#include <array>
#include <string>

#include "core/Text.h"

namespace toka {

inline constexpr int kOutgoingSlots = 11;  // slots 1..10
inline constexpr int kOutgoingMax = 10;
inline constexpr int kIncomingMax = 22;  // incoming plus outgoing share these lines
inline constexpr int kMessageLinesMax = 21;

struct MessagesState {
  // Outgoing messages 1..outCount: addressee (9), ":", text, "{" and number.
  std::array<std::string, kOutgoingSlots> out;
  std::array<Single, kOutgoingSlots> nextSend{};  // clock seconds
  std::array<Single, kOutgoingSlots> interval{};  // seconds
  int outCount = 0;
  int number = 0;  // last message number given, 1..9

  bool trafficShown = false;   // the traffic block is on the screen
  bool pending = false;        // unacknowledged messages wait
  Single nextMessageTime = 0;  // when the scheduler expects to send next
};

}  // namespace toka
