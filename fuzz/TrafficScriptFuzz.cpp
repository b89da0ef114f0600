// The traffic-file parsers on arbitrary text: the simulated TNC's traffic
// script (then played through the simulated TNC) and the "lines:" port's
// timeline (then read through the port), and the stamp retiming of played
// lines. Times must never go backwards and
// lines stay within their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzStation.h"
#include "platform/common/LinesPort.h"
#include "platform/sim/SimTnc.h"
#include "platform/sim/TrafficScript.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void SimulatedTnc(const std::string& text) {
  std::vector<toka::TrafficLine> lines = toka::ParseTraffic(text);
  Check(lines.size() <= toka::kTrafficLinesMax);
  double previous = 0;
  for (const toka::TrafficLine& l : lines) {
    Check(l.time >= previous);
    Check(!l.text.empty() && l.text.size() <= toka::kTrafficLineMax);
    Check(l.text.find('\n') == std::string::npos);
    previous = l.time;
  }

  for (std::size_t i = 0; i < lines.size() && i < 64; ++i) {
    const int day = static_cast<int>(i % 33);
    const double clock = i * 1511.0 - 2000;
    Check(toka::RetimeStamps(lines[i].text, day, clock).size() == lines[i].text.size());
  }

  toka::SimTncOptions options;
  toka::SimTnc tnc(options);
  tnc.setTraffic(std::move(lines), 5);
  double clock = 86000;  // crosses midnight
  for (int i = 0; i < 16; ++i) {
    tnc.advance(clock);
    Check(tnc.takeOutput().size() <= options.outputLimit + 2048);
    clock += 97.5 * (i + 1);
    if (clock >= 86400) clock -= 86400;
  }
}

void LinesPortTimeline(const std::string& text) {
  double now = 0;
  toka::LinesPort port(4096, [&now] { return now; });
  port.setText(text);
  double previous = 0;
  for (const toka::LinesPort::Line& l : port.timeline()) {
    Check(l.at >= previous);
    previous = l.at;
  }
  for (int i = 0; i < 8; ++i) {
    now = i * 60.0;
    Check(port.waiting() <= 4096);
    Check(port.read(100).size() <= 100);
    (void)port.readAll();
    (void)port.takeOverflow();
  }
  now = 1e9;
  Check(port.waiting() <= 4096);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(toka::fuzz::Bytes(data, size));
  SimulatedTnc(text);
  LinesPortTimeline(text);
  return 0;
}
