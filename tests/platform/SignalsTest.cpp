// Termination signals end the built program cleanly and soon, in the
// headless and the window build; a second signal ends it at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/common/Signals.h"
#include "support/TempDir.h"

namespace toka {
namespace {

using namespace std::chrono_literals;

// The program ends within a second; the sanitizer build, whose exit scans
// for leaks, is given more on a loaded machine.
#ifdef __SANITIZE_ADDRESS__
constexpr auto kEndLimit = 3000ms;
#else
constexpr auto kEndLimit = 1000ms;
#endif

// Starts "sh -c command" and returns its process id.
pid_t Start(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits up to the given time; the exit status, or -1 while it still runs
// (it is then killed).
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 256;
    std::this_thread::sleep_for(5ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

TEST(Signals, EachStopSignalEndsTheRunThroughTheQuitPathWithinASecond) {
  struct Case {
    const char* name;
    int sig;
    std::string build;  // how the program is started
  } cases[] = {
      {"TERM headless", SIGTERM, "--headless --run-for 100000000"},
      {"INT headless", SIGINT, "--headless --run-for 100000000"},
      {"HUP headless", SIGHUP, "--headless --run-for 100000000"},
      {"TERM window", SIGTERM, ""},
  };
  // All runs start together and are well under way when the signal comes.
  std::vector<std::unique_ptr<test::TempDir>> dirs;
  std::vector<pid_t> pids;
  for (const auto& c : cases) {
    auto dir = std::make_unique<test::TempDir>();
    std::filesystem::copy(std::string(TOKA_SOURCE_DIR) + "/data", dir->path() / "home",
                          std::filesystem::copy_options::recursive);
    dir->write("home/RESTORE.TNC", "title\r\nMYCALL RESTORED\r\n");
    const std::string env =
        c.build.empty() ? "DISPLAY=:0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                          "LSAN_OPTIONS=suppressions=" +
                              std::string(TOKA_SOURCE_DIR) + "/tests/platform/sdl-leaks.supp "
                        : "";
    pids.push_back(Start("exec env " + env + std::string(TOKA_BINARY_DIR) + "/toka " + c.build +
                         " --home " + dir->file("home") + " --port COM1=null --tx-log " +
                         dir->file("tx.log") + " 2>/dev/null"));
    dirs.push_back(std::move(dir));
  }
  std::this_thread::sleep_for(2s);
  for (size_t i = 0; i < pids.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    kill(pids[i], cases[i].sig);
    EXPECT_EQ(WaitFor(pids[i], kEndLimit), 0);
    EXPECT_NE(dirs[i]->read("tx.log").find("MYCALL RESTORED<CR>"), std::string::npos);
    // The quit backup is written without its question.
    EXPECT_NE(dirs[i]->read("home/BAKS/BACKUP.BK").find("c,"), std::string::npos);
  }
}

TEST(Signals, SecondSignalEndsAtOnce) {
  pid_t pid = fork();
  if (pid == 0) {
    InstallSignalHandlers();
    raise(SIGTERM);
    if (!StopRequested()) _exit(1);
    raise(SIGTERM);
    _exit(2);  // not reached
  }
  EXPECT_EQ(WaitFor(pid, 1000ms), 128 + SIGTERM);
}

}  // namespace
}  // namespace toka
