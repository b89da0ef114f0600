// A text TNC of our own in front of a KISS TNC (a software modem on TCP or
// a TNC in KISS mode on a serial line). The program drives it like any text
// TNC: the command interpreter is the simulated TNC's. Every packet it sends
// becomes an AX.25 UI frame in a KISS data frame on port 0; every UI frame
// heard becomes a monitor line "SRC>DEST,DIGI1,DIGI2*:info". With DIGIPEAT
// on, a frame whose next unused digipeater is MYCALL or MYALIAS is sent
// again with that hop marked used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/kiss/Ax25.h"
#include "platform/kiss/Kiss.h"
#include "platform/sim/SimTnc.h"

namespace toka {

struct KissTncStats {
  std::uint64_t heard = 0;       // UI frames turned into monitor lines
  std::uint64_t notUi = 0;       // other frames (connected mode, other PIDs), not shown
  std::uint64_t badAddress = 0;  // frames whose address field did not parse
  std::uint64_t digipeated = 0;  // frames sent again for MYCALL or MYALIAS
  std::uint64_t sent = 0;        // own packets sent as frames
  std::uint64_t unsendable = 0;  // own packets whose calls are no AX.25 addresses
};

class KissTnc {
 public:
  // link: KISS bytes for the TNC behind (written as they are made).
  explicit KissTnc(std::function<void(std::string_view)> link);

  // As SimTnc: time, bytes from the program, bytes for the program.
  void advance(double clock) { text_.advance(clock); }
  void input(std::string_view bytes) { text_.input(bytes); }
  std::string takeOutput() { return text_.takeOutput(); }
  // KISS bytes from the TNC behind.
  void fromLink(std::string_view bytes) { unframer_.feed(bytes); }
  // The link was lost: a frame begun before is dropped.
  void linkLost() { unframer_.reset(); }

  const SimTnc& text() const { return text_; }
  const KissTncStats& stats() const { return stats_; }
  const KissStats& kissStats() const { return unframer_.stats(); }

 private:
  void send(const SentPacket& packet);
  void heard(std::string_view frame);
  bool ours(const Ax25Address& a) const;

  std::function<void(std::string_view)> link_;
  SimTnc text_;
  KissUnframer unframer_;
  KissTncStats stats_;
};

// The frame for one packet of the TNC; false when a call is no AX.25 address.
bool PacketFrame(const SentPacket& packet, Ax25Frame& frame);

}  // namespace toka
