// A station (own call N0OWN) whose TNC port keeps every write, for the
// message tests: lines are fed to the monitor-line handler and the replies
// read back from the port.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/App.h"
#include "core/StationLists.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "platform/common/BufferedPort.h"
#include "screens/Messages.h"
#include "support/Station.h"

namespace toka::testing {

// Hears nothing and keeps what is written.
class CapturePort : public NullPort {
 public:
  CapturePort() : NullPort(1) {}
  void write(std::string_view bytes) override { written += bytes; }
  std::string written;
};

class MessageTest : public ::testing::Test {
 protected:
  Station station{StationSetup{.clock = SimClock::kDefaultStart, .runFor = -1}};
  StationPlatform& platform = station.platform;
  App& app = station.app;
  CapturePort* tnc = nullptr;

  void SetUp() override {
    auto port = std::make_unique<CapturePort>();
    tnc = port.get();
    app.tnc.tncPort = std::move(port);
    StoreRecord(app.lists.plist[0], "N0OWN     141200 !******/3930.00N/07715.00W-000/000",
                kPListWidth);
    app.settings.beaconLog = false;
    app.settings.beepsOff = true;
  }

  void Feed(const std::string& line) { DecodeLineAndPlot(app, line); }
  // What was written to the TNC since the last call.
  std::string Sent() {
    std::string s = tnc->written;
    tnc->written.clear();
    return s;
  }
  Single Now() { return static_cast<Single>(platform.clock().timer()); }
  void Wait(double seconds) { platform.simClock().advance(seconds); }

  // An outgoing message put straight on the queue, due at once.
  void Queue(const std::string& to, const std::string& text, int number) {
    MessagesState& m = app.msgs;
    ++m.outCount;
    m.out[m.outCount] = Fit(to, 9) + ":" + text + "{" + std::to_string(number);
    m.nextSend[m.outCount] = Now() - 1;
    m.interval[m.outCount] = kFirstInterval;
  }
  std::string Text(int row) { return RTrim(station.Row(row)); }
};

}  // namespace toka::testing
