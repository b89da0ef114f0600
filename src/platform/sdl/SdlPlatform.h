// The real machine: an SDL2 window showing the framebuffer, the keyboard
// of that window, tones on the sound card, the system clock, real ports
// and the home directory's files.
#pragma once

#include <SDL2/SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/common/DosFileSystem.h"
#include "platform/common/PortSet.h"
#include "platform/common/PosixShell.h"
#include "platform/common/RealClock.h"
#include "platform/common/Signals.h"
#include "platform/common/SoundLog.h"
#include "platform/common/TxLog.h"
#include "platform/display/Framebuffer.h"
#include "platform/sdl/PortWatch.h"
#include "platform/sdl/SdlSound.h"

namespace toka {

class SdlPlatform : public Platform, private Keyboard {
 public:
  struct Options {
    std::string home;
    std::string display = "ega";
    int maxRows = 43;
    std::map<std::string, std::string> ports;
    std::string commandLine;
    int scale = 0;  // 0 = the largest whole factor that fits the screen
    std::string screenshot, textDump, stateDump, txLog, soundLog;  // end-of-run dumps
    std::string fontDir;
    ProgramSwitches switches;  // from toka.ini
  };
  // Longest idle wait; the main loop asks for less when a timer is due.
  static constexpr double kLongestWaitSeconds = 5;
  // With a simulated TNC (its bytes come with the clock, not a descriptor)
  // the wait ends this often to look at it.
  static constexpr int kSimSliceMs = 500;

  explicit SdlPlatform(const Options& options);
  ~SdlPlatform() override;
  // False (with error()) when SDL or the window could not be started.
  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }

  Display& display() override { return framebuffer_; }
  Keyboard& keyboard() override { return *this; }
  Ports& ports() override { return *ports_; }
  Sound& sound() override { return *sound_; }
  Clock& clock() override { return clock_; }
  FileSystem& files() override { return files_; }
  Shell& shell() override { return shell_; }
  std::string commandLine() const override { return options_.commandLine; }
  ProgramSwitches switches() const override { return options_.switches; }
  void idle(double maxSeconds) override;
  bool stopRequested() override { return StopRequested(); }
  void setStateDumper(std::function<std::string()> dumper) override { dumper_ = std::move(dumper); }

  bool writeEndDumps();

 private:
  std::string inkey() override;
  // Handles one event; true when it produced a key.
  bool handle(const SDL_Event& e);
  void pumpEvents();
  void present();
  bool portInput();

  Options options_;
  std::string error_;
  Framebuffer framebuffer_;
  RealClock clock_;
  SoundLog soundLog_;
  std::unique_ptr<SdlSound> sound_;
  TxLog txLog_;
  std::unique_ptr<PortSet> ports_;
  DosFileSystem files_;
  PosixShell shell_;
  std::function<std::string()> dumper_;

  PortWatch watch_;
  bool simPorts_ = false;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureHeight_ = 0;
  int scale_ = 1;
  std::uint64_t shownRevision_ = 0;
  std::deque<std::string> keys_;
  bool skipText_ = false;  // the text event of a key already mapped
  bool closed_ = false;
};

}  // namespace toka
