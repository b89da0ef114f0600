// A station on the map test platform with a DF unit's bytes on its device
// port and an own record to report from.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "map/MapFixture.h"
#include "platform/common/BufferedPort.h"

namespace toka::dftest {

// A device port holding the bytes given to it.
class BytesPort : public NullPort {
 public:
  BytesPort() : NullPort(1) {}
  std::string buffer;
  int waiting() override { return static_cast<int>(buffer.size()); }
  std::string read(int n) override {
    std::string out = buffer.substr(0, static_cast<size_t>(std::max(n, 0)));
    buffer.erase(0, out.size());
    return out;
  }
  std::string readAll() override { return read(waiting()); }
};

// The own record: call, stamps, position 39 30.00 N 76 30.00 W, symbol ">",
// course 300 and speed 20.
inline std::string OwnRecord() {
  return Fit("N0CALL-9  141000 @141000/3930.00N/07630.00W>300/020 driving", 80);
}

struct DfFixture : maptest::MapFixture {
  BytesPort* port = nullptr;
  DfFixture() {
    auto p = std::make_unique<BytesPort>();
    port = p.get();
    app.tnc.devicePort = std::move(p);
    app.lists.plist[0] = OwnRecord();
    app.lists.latest[0] = Fit("N0CALL-9  141000 @141000/own beacon text", 120);
    View(39.5f, 76.5f, 8);
    app.screen.screenMode = "MAP";
  }
  std::string Own() const { return app.lists.plist[0]; }
};

}  // namespace toka::dftest
