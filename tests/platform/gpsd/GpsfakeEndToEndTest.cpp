// End to end with a real gpsd: gpsfake replays a u-blox 8 capture, the
// device port is "gpsd:127.0.0.1:PORT", and the own station follows the
// fixes, also after gpsd was stopped and started again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>

#include "control/App.h"
#include "control/Control.h"
#include "platform/gpsd/LocalServer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tnc/TncState.h"

namespace toka {
namespace {

using testing::LocalServer;
using testing::WaitFor;

const std::set<std::string> kFixes = {"4404.13N/12118.86W", "4404.13N/12118.85W",
                                      "4404.14N/12118.85W", "4404.14N/12118.86W"};

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// gpsfake (and the gpsd it runs) in a process group of its own.
class Gpsfake {
 public:
  Gpsfake(int port, const std::string& log) {
    pid_ = fork();
    if (pid_ != 0) return;
    setsid();
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    const std::string p = std::to_string(port);
    execlp("gpsfake", "gpsfake", "-q", "-P", p.c_str(), "-c", "0.02", log.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  ~Gpsfake() { stop(); }
  Gpsfake(const Gpsfake&) = delete;
  Gpsfake& operator=(const Gpsfake&) = delete;

  // SIGTERM first; whatever of the group is left after 5 s (gpsfake busy
  // starting its gpsd, or the gpsd it leaves behind) is killed.
  void stop() {
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    WaitFor([&] { return waitpid(pid_, nullptr, WNOHANG) != 0; }, 5);
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, WNOHANG);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

std::string OwnPosition(App& app) {
  return Mid(app.lists.plist[0], 26, 18);
}

// Main-loop passes in real time until the condition holds or time is up.
bool RunUntil(App& app, double seconds, const std::function<bool()>& done) {
  return WaitFor(
      [&] {
        MainLoopPass(app);
        return done();
      },
      seconds);
}

TEST(GpsdEndToEnd, OwnStationFollowsGpsdAcrossARestart) {
  if (!OnPath("gpsfake"))
    GTEST_SKIP() << "gpsfake is not installed (scripts/deps installs the packages gpsd and "
                    "gpsd-clients)";
  int port = 0;
  {
    LocalServer probe;
    port = probe.port();
  }
  const std::string log = std::string(TOKA_SOURCE_DIR) + "/tests/devices/captures/ublox-8.log";
  auto gpsd = std::make_unique<Gpsfake>(port, log);

  HeadlessPlatform::Options o;
  o.ports = {{"COM2", "gpsd:127.0.0.1:" + std::to_string(port)}};
  HeadlessPlatform platform(o);
  App app(platform);
  app.lists.plist[0] = Fit("N0CALL-9", 80);
  app.settings.gps = true;
  app.settings.devicePort = "COM2:";
  app.settings.devicePeriod = 1;
  std::string error;
  app.tnc.devicePort = platform.ports().open("COM2:", 4800, kDeviceReceiveBuffer, error);
  ASSERT_TRUE(app.tnc.devicePort) << error;

  const auto atAFix = [&] { return kFixes.count(OwnPosition(app)) > 0; };
  ASSERT_TRUE(RunUntil(app, 30, atAFix)) << "own position: " << OwnPosition(app);

  // gpsd stops: once what was received is used up, nothing moves the station.
  gpsd->stop();
  RunUntil(app, 2, [] { return false; });
  app.lists.plist[0] = Fit("N0CALL-9", 80);
  app.loop.pendingPlotTime = 0;  // and no fix waiting for its plot
  app.loop.pendingPlotIndex = -1;
  const double simStart = platform.elapsed();
  RunUntil(app, 2, [] { return false; });
  EXPECT_EQ(OwnPosition(app), Space(18)) << platform.elapsed() - simStart << " s simulated";

  // gpsd is back: the port connects again and the fixes keep coming.
  gpsd = std::make_unique<Gpsfake>(port, log);
  EXPECT_TRUE(RunUntil(app, 30, atAFix)) << "own position: " << OwnPosition(app);
}

}  // namespace
}  // namespace toka
