// Builds the platform the command line asks for: the SDL window when
// $DISPLAY is set and --headless is not given, else the headless backend.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Platform.h"

namespace toka {

class HeadlessPlatform;
class SdlPlatform;

class Launch {
 public:
  Launch();
  ~Launch();
  // False when the program should not run; exitCode() then says how to end
  // (0 after --help, 2 after a bad command line or set-up).
  bool start(int argc, char** argv);
  int exitCode() const { return exitCode_; }
  Platform& platform() { return *platform_; }
  // Writes the end-of-run dumps; folds a failed dump into the exit status.
  int finish(int rc);

 private:
  bool startHeadless(const CommandLine& cl, const std::string& home, const std::string& keys);
  bool startSdl(const CommandLine& cl, const std::string& home);

  std::unique_ptr<Platform> platform_;
  HeadlessPlatform* headless_ = nullptr;
  SdlPlatform* sdl_ = nullptr;
  int exitCode_ = 0;
};

}  // namespace toka
