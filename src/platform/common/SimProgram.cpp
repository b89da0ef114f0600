/*
 * Gives the simulators a local time of day and a pseudo-terminal pair, using POSIX calls.
 */
#include "platform/common/SimProgram.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace toka {

double LocalClockSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  time_t seconds = ts.tv_sec;
  localtime_r(&seconds, &local);
  // 13:30:15.25 gives 46800 + 1800 + 15 + 0.25 = 48615.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

int OpenRawPty(int& slave, std::string& name) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const char* path = ptsname(master);
  if (!path) return -1;
  name = path;
  slave = open(path, O_RDWR | O_NOCTTY);
  if (slave < 0) return -1;
  termios raw{};
  if (tcgetattr(slave, &raw) == 0) {
    // Raw mode turns off echo, line editing and CR/LF translation, so bytes pass between the two
    // sides unchanged.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
  }
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  return master;
}

}  // namespace toka
