// A station whose TNC port keeps the clock time of every write, with the
// transmit scheduler run every 5 s as the housekeeping runs it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "tnc/TncTestSupport.h"

namespace toka::testing {

class TimedPort : public ScriptedPort {
 public:
  explicit TimedPort(Clock& clock) : ScriptedPort(clock), clock_(clock) {}
  void write(std::string_view bytes) override {
    ScriptedPort::write(bytes);
    times.push_back(clock_.timer());
  }
  // Clock times of the writes of exactly this text.
  std::vector<double> sentAt(const std::string& text) const {
    std::vector<double> out;
    for (std::size_t i = 0; i < writes.size(); ++i)
      if (writes[i] == text) out.push_back(times[i]);
    return out;
  }
  std::vector<double> times;

 private:
  Clock& clock_;
};

inline const std::string kOwnRecord =
    "N0CALL    011200 @011200/3859.50N/07701.50W-000/000Demo station";
inline const std::string kBeaconRecord = "N0CALL    011200 @011200/Beacon text here";

struct TransmitStation : PortStation {
  TransmitStation() {
    auto p = std::make_unique<TimedPort>(platform.clock());
    port = p.get();
    tnc = p.get();
    app.tnc.tncPort = std::move(p);
    StoreRecord(app.lists.plist[0], kOwnRecord, kPListWidth);
    StoreRecord(app.lists.latest[0], kBeaconRecord, kLatestWidth);
    app.settings.ownCall = "N0CALL   ";
    app.settings.beepsOff = true;
    ScheduleFirstBeacons(app, static_cast<Single>(now() + 2));
  }
  // The scheduler every 5 s for this many seconds.
  void run(double seconds) {
    double end = platform.elapsed() + seconds;
    while (platform.elapsed() < end) {
      platform.simClock().advance(5);
      TransmitScheduler(app);
    }
  }
  TimedPort* port = nullptr;
};

// Gaps between successive times.
inline std::vector<double> Gaps(const std::vector<double>& t) {
  std::vector<double> g;
  for (std::size_t i = 1; i < t.size(); ++i) g.push_back(t[i] - t[i - 1]);
  return g;
}

}  // namespace toka::testing
