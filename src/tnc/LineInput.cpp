// TNC bytes into lines, and each line to the VIEW ring and the decoder.
#include "control/App.h"
#include "control/Control.h"
#include "decode/MonitorLine.h"
#include "tnc/PortIo.h"
#include "tnc/Tnc.h"
#include "tnc/TncHandoffs.h"

namespace toka {

namespace {

// A packet inside a packet may carry another one; this many at most.
constexpr int kMaxLinesPerRead = 8;

// Takes a complete line off the front of the partial-line buffer: up to the
// first carriage return, or the first kMaxTncLine characters when the
// buffer is full without one.
bool TakeCompleteLine(std::string& partial, std::string& line) {
  std::size_t cr = partial.find('\r');
  if (cr != std::string::npos && cr <= static_cast<std::size_t>(kMaxTncLine)) {
    line = partial.substr(0, cr);
    partial.erase(0, cr + 1);
    return true;
  }
  if (partial.size() < static_cast<std::size_t>(kMaxTncLine)) return false;
  line = partial.substr(0, kMaxTncLine);
  partial.erase(0, kMaxTncLine);
  return true;
}

void StripLeadingControls(std::string& line) {
  std::size_t n = 0;
  while (n < line.size() && static_cast<unsigned char>(line[n]) < 32) ++n;
  line.erase(0, n);
}

void StoreInViewRing(App& app, const std::string& line) {
  StationLists& l = app.lists;
  if (l.viewNext < 0 || l.viewNext >= kViewRing) l.viewNext = 0;
  l.view[static_cast<std::size_t>(l.viewNext)] = line;
  l.viewNext = (l.viewNext + 1) % kViewRing;
}

bool CompleteLineWaiting(App& app) {
  return app.tnc.partial.find('\r') != std::string::npos;
}

}  // namespace

std::string ReadTncLine(App& app, Single timeout) {
  TncState& t = app.tnc;
  Clock& clock = app.plat.clock();
  double start = clock.timer();
  std::string line;
  for (;;) {
    if (Since(app, start) >= timeout) {
      line.swap(t.partial);
      t.partial.clear();
      break;
    }
    if (TakeCompleteLine(t.partial, line)) break;
    if (t.tncPort && t.tncPort->waiting() > 0) {
      int room = kMaxTncLine - static_cast<int>(t.partial.size());
      std::string got = TakeWaiting(app, *t.tncPort, room);
      if (got.empty()) WaitALittle(app);
      t.partial += got;
    } else {
      WaitALittle(app);
    }
  }
  StripLeadingControls(line);
  return line;
}

void ServiceTnc(App& app) {
  TncState& t = app.tnc;
  for (;;) {
    std::string line;
    if (!t.heldLines.empty()) {
      line = std::move(t.heldLines.front());
      t.heldLines.pop_front();
      ClearGpsPlotRequests(app);
    } else if (t.tncPort && (t.tncPort->waiting() > 0 || CompleteLineWaiting(app))) {
      ClearGpsPlotRequests(app);
      line = ReadTncLine(app, 1);
    } else {
      break;
    }
    for (int n = 0; n < kMaxLinesPerRead; ++n) {
      StoreInViewRing(app, line);
      ++t.packetsReceived;
      HandleMonitorLine(app, line);
      int decoded = app.lists.currentPList;
      PlotGpsRequests(app);
      app.lists.currentPList = decoded;
      PlotDecodedStation(app);
      line = app.dec.nextLine;
      if (line.empty()) break;
    }
  }
}

void FlushTnc(App& app) {
  PauseScaled(app, 0.02f);
  app.tnc.partial.clear();
  if (app.tnc.tncPort) app.tnc.tncPort->readAll();
}

}  // namespace toka
