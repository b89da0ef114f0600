// A text-mode TNC model: command mode with the "cmd:" prompt, converse mode
// that turns every typed line into a packet, a monitor that prints heard
// packets as SOURCE>DEST,DIGI*:text lines, and a digipeater that sometimes
// sends the station's own packets back. Pure logic: time is whatever clock
// value the caller hands to advance().
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/TrafficScript.h"

namespace toka {

enum class TncDialect { Common, Aea, Kam };

struct SimTncOptions {
  TncDialect dialect = TncDialect::Common;
  double bytesPerSecond = 960;  // 9600 baud, 10 bits a byte
  double replyDelay = 0.01;     // command processing time
  double echoChance = 0.75;     // share of own packets heard back through a digipeater
  double echoDelayMin = 1.5;
  double echoDelayMax = 4.0;
  std::uint32_t seed = 1;
  std::size_t outputLimit = 16384;  // bytes the TNC holds for the computer
  std::size_t sentLimit = 1000;     // packets kept in the transmit log
};

// One packet the TNC put on the air.
struct SentPacket {
  double clock = 0;  // clock value when it was sent
  std::string source, destination, path;
  std::string text;
  bool beacon = false;  // the TNC's own beacon, not a converse line
  // The packet as a monitor line, "SRC>DEST,DIGI1,DIGI2:text".
  std::string line() const;
};

class SimTnc {
 public:
  explicit SimTnc(SimTncOptions options = {});

  // Monitor lines to play; their times count from the first advance().
  void setTraffic(std::vector<TrafficLine> lines, double loopGap);

  // Moves time on to a clock value (seconds since midnight; the wrap at
  // midnight is followed, a step back is ignored) and runs what fell due.
  void advance(double clock);
  // Day of month of the clock, for retiming the traffic's stamps (0: keep
  // them as recorded).
  void setDay(int day) { day_ = day; }
  // Bytes from the computer, taken at the current time.
  void input(std::string_view bytes);
  // A packet heard on the air (a monitor line), printed now.
  void hear(const std::string& line) { monitorLine(line, elapsed_); }
  // Hands every packet the TNC sends to a radio of its own (a KISS link)
  // instead of the simulated channel with its digipeated echoes.
  void setRadio(std::function<void(const SentPacket&)> radio) { radio_ = std::move(radio); }
  // Bytes that have reached the computer's side of the line by now.
  std::string takeOutput();

  bool commandMode() const { return commandMode_; }
  std::string setting(const std::string& name) const;  // canonical upper-case name
  const std::string& myCall() const { return myCall_; }
  const std::string& myAlias() const { return myAlias_; }
  const std::string& destination() const { return destination_; }
  const std::string& path() const { return path_; }  // "RELAY,WIDE", "" for none

  const std::deque<SentPacket>& sent() const { return sent_; }
  std::uint64_t sentCount() const { return sentCount_; }
  // Seconds since the first advance().
  double elapsed() const { return elapsed_; }

 private:
  struct Chunk {
    double start;
    std::string bytes;
    std::size_t taken = 0;
  };
  struct Echo {
    double at;
    std::string line;
  };

  void runDue();
  void emit(std::string_view text, double at, bool monitor = false);
  void lineEnd(double at);
  void monitorLine(const std::string& line, double at);
  void typed(char c);
  void commandLine(std::string line);
  void converseLine(std::string line);
  void transmit(std::string text, bool beacon, const std::string& destination);
  std::string reply(const std::string& name, const std::string& args);
  std::string displayName(const std::string& name) const;
  void setUnproto(const std::string& args);
  double random();

  SimTncOptions options_;
  bool started_ = false;
  double lastClock_ = 0;
  double elapsed_ = 0;
  std::uint64_t rng_;

  bool commandMode_ = false;
  bool atLineStart_ = true;
  std::string partial_;
  std::string myCall_ = "NOCALL";
  std::string myAlias_;
  std::string destination_ = "CQ";
  std::string path_;
  std::map<std::string, std::string> settings_;
  bool autoLf_ = true;
  double beaconEvery_ = 0;  // seconds, 0 for off
  double beaconDue_ = -1;

  std::vector<TrafficLine> traffic_;
  double loopGap_ = 5;
  std::size_t nextTraffic_ = 0;
  int day_ = 0;
  double loopOffset_ = 0;

  std::vector<Echo> echoes_;
  std::deque<Chunk> output_;
  std::size_t pendingBytes_ = 0;
  double outputEnd_ = 0;

  std::deque<SentPacket> sent_;
  std::uint64_t sentCount_ = 0;
  std::function<void(const SentPacket&)> radio_;
};

}  // namespace toka
