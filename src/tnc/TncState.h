// Serial ports, line assembly and TNC control state.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "tnc/TransmitState.h"

namespace toka {

// Longest TNC line kept: longer text without a carriage return is cut here
// and delivered as one line; the rest up to the next carriage return is
// dropped, so the partial-line buffer stays bounded and the tail of an
// over-long line never reaches the decoder as a line of its own. A rest
// without a carriage return ends after a second without bytes, as any line
// without one does.
inline constexpr int kMaxTncLine = 512;
inline constexpr int kTncReceiveBuffer = 2048;
inline constexpr int kDeviceReceiveBuffer = 1024;

struct TncState {
  std::unique_ptr<SerialPort> tncPort;     // the TNC port, when open
  std::unique_ptr<SerialPort> devicePort;  // the device port, when open
  std::string openError;                   // why the last port open failed

  bool tncAway = false;     // the TNC port's device is not there (status line)
  bool deviceAway = false;  // the device port's device is not there
  std::string portNotice;   // port trouble shown until a key or the port is back

  std::string partial;        // received bytes not yet ended by a carriage return
  bool skipToReturn = false;  // the rest of an over-long line is being dropped
  double skipLast = 0;        // clock when bytes of that rest were last dropped
  long packetsReceived = 0;   // one per TNC line; sampled for the channel load
  long overflows = 0;         // receive-buffer overflows seen on the TNC port
  // Packets the TNC printed while a command's answer was awaited: decoded
  // by the next ServiceTnc instead of being lost.
  std::deque<std::string> heldLines;

  std::unique_ptr<TextFile> restoreFile;  // "RESTORE.TNC" opened at quit

  bool queryLonReversed = false;  // query longitude sign flag, set by InitialiseTnc
  std::string beaconCommand;      // TNC beacon-text command waiting to be sent
  TransmitState tx;               // own beacons, position, objects, queries

  bool mouseButtonHandled = false;  // the last mouse call handled a button
  double hspSwitchTime = 0;         // DTR dropped for the GPS at this clock
};

}  // namespace toka
