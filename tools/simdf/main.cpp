// simdf: a simulated DF unit (Doppler Systems or VRNDA) on a pseudo-terminal,
// for running the program against a live bearing without a direction finder.
// The bearing the unit sees is printed every ten seconds.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/common/SimProgram.h"
#include "platform/sim/SimDfUnit.h"

namespace {

volatile sig_atomic_t stopping = 0;

void Stop(int) {
  stopping = 1;
}

void Usage() {
  std::fprintf(stderr,
               "usage: simdf doppler|vrnda [--bearing DEG] [--swing DEG-PER-MIN]\n"
               "             [--scatter DEG] [--rate READINGS-PER-SEC] [--seed N]\n"
               "The unit sits on a new pseudo-terminal whose name is printed; give it to\n"
               "the program as the device port (--port COM2=/dev/pts/N).\n");
}

bool ParseArgs(int argc, char** argv, toka::SimDfOptions& o) {
  if (argc < 2 || !toka::ParseSimDfTarget(argv[1], o)) return false;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const double v = std::atof(argv[i + 1]);
    if (arg == "--bearing") {
      o.bearing = v;
    } else if (arg == "--swing") {
      o.swingPerMinute = v;
    } else if (arg == "--scatter") {
      o.scatter = v;
    } else if (arg == "--rate" && v > 0 && v <= 100) {
      o.readingsPerSecond = v;
    } else if (arg == "--seed") {
      o.seed = static_cast<std::uint32_t>(v);
    } else {
      return false;
    }
  }
  return argc % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  toka::SimDfOptions options;
  if (!ParseArgs(argc, argv, options)) {
    Usage();
    return 2;
  }
  signal(SIGINT, Stop);
  signal(SIGTERM, Stop);
  signal(SIGPIPE, SIG_IGN);
  int slave = -1;
  std::string name;
  const int master = toka::OpenRawPty(slave, name);
  if (master < 0) {
    std::perror("simdf: pty");
    return 1;
  }
  std::printf("simdf: DF unit on %s\n", name.c_str());
  std::fflush(stdout);
  toka::SimDfUnit unit(options);
  unit.advance(toka::LocalClockSeconds());
  double lastNote = 0;
  while (!stopping) {
    usleep(100000);
    const double now = toka::LocalClockSeconds();
    unit.advance(now);
    const std::string out = unit.takeOutput();
    // Nobody reading: the slave side's buffer fills and the rest is lost,
    // as bytes sent to an unread serial line are.
    if (!out.empty() && write(master, out.data(), out.size()) < 0) {
      tcflush(slave, TCIFLUSH);
    }
    if (now - lastNote >= 10 || now < lastNote) {
      std::printf("simdf: bearing %03.0f\n", unit.bearing());
      std::fflush(stdout);
      lastNote = now;
    }
  }
  close(slave);
  close(master);
  return 0;
}
