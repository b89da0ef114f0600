/*
 * Turns a stop signal into a flag for StopRequested() and a byte in a pipe that wakes a wait on
 * descriptors.
 */
#include "platform/common/Signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace toka {
namespace {

volatile sig_atomic_t g_stops = 0;
int g_pipe[2] = {-1, -1};

void OnStopSignal(int sig) {
  if (g_stops > 0) _exit(128 + sig);  // the second signal: at once
  g_stops = 1;
  if (g_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_pipe[1], &byte, 1);
  }
}

}  // namespace

void InstallSignalHandlers() {
  // A second call keeps the existing pipe. If none can be made, both ends stay -1 and the flag
  // works alone.
  if (g_pipe[0] < 0 && pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_pipe[0] = g_pipe[1] = -1;
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a wait in poll() ends at the signal
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
  signal(SIGXFSZ, SIG_IGN);
}

int StopSignalFd() {
  return g_pipe[0];
}

bool StopRequested() {
  return g_stops > 0;
}

void ClearStopRequest() {
  g_stops = 0;
  char drain[64];
  // The pipe is non-blocking, so the read fails once it is empty and ends the loop.
  while (g_pipe[0] >= 0 && read(g_pipe[0], drain, sizeof drain) > 0) {
  }
}

}  // namespace toka
