// The simulated TNC on a real pseudo-terminal: the simtnc program started
// for one test (or the built-in "sim" port when the program is missing),
// and a headless platform whose busy waits take real time so that the
// TNC's answers arrive while the program waits for them.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "control/App.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka::testing {

class SimTncProcess {
 public:
  explicit SimTncProcess(const std::string& dialect) {
    std::string program = std::string(TOKA_BINARY_DIR) + "/simtnc";
    if (!std::filesystem::exists(program)) return;
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      execl(program.c_str(), program.c_str(), "--dialect", dialect.c_str(), "--echo-chance", "0",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char buf[256] = {};
    if (f && std::fgets(buf, sizeof buf, f)) {
      std::string first = buf;
      std::size_t at = first.find("/dev/");
      if (at != std::string::npos) device_ = first.substr(at, first.find_first_of("\r\n", at) - at);
    }
    out_ = f;
  }
  ~SimTncProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_) std::fclose(out_);
  }
  // The port target: the pseudo-terminal, or the built-in model.
  std::string target() const { return device_.empty() ? "sim" : device_; }
  bool onPty() const { return !device_.empty(); }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  std::string device_;
};

// The simulated clock, with each busy-wait step also taking real time.
class PacedClock : public Clock {
 public:
  explicit PacedClock(Clock& inner) : inner_(inner) {}
  double timer() override { return inner_.timer(); }
  std::string date() override { return inner_.date(); }
  std::string time() override { return inner_.time(); }
  bool setTime(const std::string& t) override { return inner_.setTime(t); }
  double rnd() override { return inner_.rnd(); }
  void randomize(double seed) override { inner_.randomize(seed); }
  void sleep(double seconds) override {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    inner_.sleep(seconds);
  }

 private:
  Clock& inner_;
};

class PacedPlatform : public Platform {
 public:
  explicit PacedPlatform(const HeadlessPlatform::Options& o)
      : headless(o), clock_(headless.clock()) {}
  Display& display() override { return headless.display(); }
  Keyboard& keyboard() override { return headless.keyboard(); }
  Ports& ports() override { return headless.ports(); }
  Sound& sound() override { return headless.sound(); }
  Clock& clock() override { return clock_; }
  FileSystem& files() override { return headless.files(); }
  Shell& shell() override { return headless.shell(); }
  std::string commandLine() const override { return headless.commandLine(); }
  void idle(double maxSeconds) override { headless.idle(maxSeconds); }
  void setStateDumper(std::function<std::string()> d) override {
    headless.setStateDumper(std::move(d));
  }

  // Every write to the TNC port, control characters written as in the log.
  std::vector<std::string> tncWrites() const {
    std::vector<std::string> out;
    for (const std::string& line : headless.txLog().lines()) {
      std::size_t at = line.find(" COM1 ");
      if (at != std::string::npos) out.push_back(line.substr(at + 6));
    }
    return out;
  }

  HeadlessPlatform headless;

 private:
  PacedClock clock_;
};

}  // namespace toka::testing
