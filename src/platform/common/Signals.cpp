#include "platform/common/Signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace toka {
namespace {

volatile sig_atomic_t g_stops = 0;

void OnStopSignal(int sig) {
  if (g_stops > 0) _exit(128 + sig);  // the second signal: at once
  g_stops = 1;
}

}  // namespace

void InstallSignalHandlers() {
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a wait in poll() ends at the signal
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
  signal(SIGXFSZ, SIG_IGN);
}

bool StopRequested() {
  return g_stops > 0;
}

void ClearStopRequest() {
  g_stops = 0;
}

}  // namespace toka
