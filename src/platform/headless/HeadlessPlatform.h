// The test double: a simulated clock, a scripted keyboard, a recording
// speaker, ports from a port map and files in a home directory.
//   HeadlessPlatform platform;            // home = current directory
//   HeadlessPlatform platform(options);   // see Options
// When the run is over (runFor, or 1 s after the key script is used up)
// idle(), Clock::sleep() and inkey() throw RunEnded.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/common/DosFileSystem.h"
#include "platform/common/PortSet.h"
#include "platform/common/PosixShell.h"
#include "platform/common/Signals.h"
#include "platform/common/SoundLog.h"
#include "platform/common/TxLog.h"
#include "platform/display/Framebuffer.h"
#include "platform/headless/KeyScript.h"
#include "platform/headless/SimClock.h"

namespace toka {

class HeadlessPlatform : public Platform, private Keyboard {
 public:
  struct Options {
    std::string home;                             // "" = current directory
    std::string display = "ega";                  // modes offered: "ega", "cga" or "mono"
    int maxRows = 43;                             // 25 or 43
    std::string clock = SimClock::kDefaultStart;  // "MM-DD-YYYY HH:MM:SS"
    double runFor = -1;                           // simulated seconds; < 0: no limit
    bool realTime = false;  // idle waits until the simulated clock is not ahead of real time
    std::string keys;       // key script
    std::map<std::string, std::string> ports;                      // "COM1" -> target
    std::string commandLine;                                       // text handed to the program
    std::string screenshot, textDump, stateDump, txLog, soundLog;  // end-of-run dumps
    bool runShell = false;     // false: FILE DOS runs nothing and returns 0
    bool recordSound = true;   // false: tones are not kept (no --sound-log)
    std::string fontDir;       // "" = the framebuffer's default
    ProgramSwitches switches;  // from toka.ini
  };
  // Simulated seconds added by one idle() call.
  static constexpr double kIdleStep = 0.01;

  HeadlessPlatform();
  explicit HeadlessPlatform(const Options& options);
  ~HeadlessPlatform() override;

  // Problems found in the options (bad key script, clock text): "" when none.
  const std::string& startError() const { return startError_; }

  Display& display() override { return framebuffer_; }
  Keyboard& keyboard() override { return *this; }
  Ports& ports() override { return *ports_; }
  Sound& sound() override { return sound_; }
  Clock& clock() override { return clock_; }
  FileSystem& files() override { return files_; }
  Shell& shell() override { return *shell_; }
  std::string commandLine() const override { return options_.commandLine; }
  ProgramSwitches switches() const override { return options_.switches; }
  void idle(double maxSeconds) override;
  bool stopRequested() override { return stop_ || StopRequested(); }
  void setStateDumper(std::function<std::string()> dumper) override { dumper_ = std::move(dumper); }

  // For tests and dumps.
  void requestStop() { stop_ = true; }  // as a termination signal does
  Framebuffer& framebuffer() { return framebuffer_; }
  SimClock& simClock() { return clock_; }
  PortSet& portSet() { return *ports_; }
  const TxLog& txLog() const { return txLog_; }
  const SoundLog& soundLog() const { return soundLog_; }
  // Appends keys to the script (same syntax); false with error on a parse error.
  bool typeKeys(const std::string& script, std::string* error = nullptr);
  double elapsed() const { return clock_.elapsed(); }
  std::string stateDump() const { return dumper_ ? dumper_() : std::string(); }
  // Writes the dumps named in the options; false when one could not be written.
  bool writeEndDumps();
  // Writes one dump now (kind Shot, Text or State).
  bool writeDump(KeyStep::Kind kind, const std::string& path);

 private:
  std::string inkey() override;
  void checkRunEnd();
  void waitForPorts(double seconds);

  Options options_;
  std::string startError_;
  Framebuffer framebuffer_;
  SimClock clock_;
  SoundLog soundLog_;
  RecordingSound sound_;
  TxLog txLog_;
  std::unique_ptr<PortSet> ports_;
  DosFileSystem files_;
  std::unique_ptr<Shell> shell_;
  std::function<std::string()> dumper_;

  std::vector<KeyStep> steps_;
  std::size_t nextStep_ = 0;
  double waitUntil_ = -1;
  double scriptDoneAt_ = -1;  // elapsed time the script was used up
  bool hadScript_ = false;
  std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();
  bool ended_ = false;
  int idleKeyPolls_ = 0;
  bool stop_ = false;
};

// Framebuffer options for a display choice ("ega", "cga", "mono").
Framebuffer::Options FramebufferOptions(const std::string& display, int maxRows,
                                        const std::string& fontDir);

}  // namespace toka
