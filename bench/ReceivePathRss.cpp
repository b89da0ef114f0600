// Peak resident memory after N lines through the receive path (the setup
// of ReceivePathBench): bench_ReceivePathRss N prints N and the peak in kB.
// Memory stays flat when a long run peaks where a short one does.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "ReceiveSetup.h"

int main(int argc, char** argv) {
  const long lines = argc > 1 ? std::atol(argv[1]) : 1000;
  if (lines <= 0) {
    std::fprintf(stderr, "usage: bench_ReceivePathRss LINES\n");
    return 2;
  }
  toka::bench::ReceivingStation station(toka::bench::BusyChannel());
  if (!station.error().empty()) {
    std::fprintf(stderr, "%s\n", station.error().c_str());
    return 1;
  }
  constexpr int kBatch = 100;
  for (long done = 0; done < lines; done += kBatch)
    station.receive(static_cast<int>(std::min<long>(kBatch, lines - done)));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld lines: peak RSS %ld kB\n", lines, usage.ru_maxrss);
  return 0;
}
