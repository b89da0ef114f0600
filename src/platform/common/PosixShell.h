// Runs the user's shell ($SHELL, else /bin/sh) in the program's terminal.
#pragma once

#include "platform/Platform.h"

namespace toka {

class PosixShell : public Shell {
 public:
  int run() override;
};

// A shell that runs nothing and reports success (for tests).
class NoShell : public Shell {
 public:
  int run() override {
    ++runs;
    return 0;
  }
  int runs = 0;
};

}  // namespace toka
