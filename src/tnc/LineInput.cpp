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
// Seconds without a carriage return after which a line has ended.
constexpr double kLineTimeout = 1;

// Drops the rest of an over-long line: everything up to and including the
// next carriage return. A line that stays silent for the line time-out has
// ended without one, so bytes after such a pause start a new line.
void SkipOverlongRest(App& app) {
  TncState& t = app.tnc;
  if (!t.skipToReturn || t.partial.empty()) return;
  if (Since(app, t.skipLast) >= kLineTimeout) {
    t.skipToReturn = false;
    return;
  }
  t.skipLast = app.plat.clock().timer();
  std::size_t cr = t.partial.find('\r');
  if (cr == std::string::npos) {
    t.partial.clear();
    return;
  }
  t.partial.erase(0, cr + 1);
  t.skipToReturn = false;
}

// Takes a complete line off the front of the partial-line buffer: up to the
// first carriage return, or the first kMaxTncLine characters when the
// buffer is full without one (the rest of that line is then dropped).
bool TakeCompleteLine(App& app, std::string& line) {
  TncState& t = app.tnc;
  SkipOverlongRest(app);
  std::string& partial = t.partial;
  std::size_t cr = partial.find('\r');
  if (cr != std::string::npos && cr <= static_cast<std::size_t>(kMaxTncLine)) {
    line.assign(partial, 0, cr);
    partial.erase(0, cr + 1);
    return true;
  }
  if (partial.size() < static_cast<std::size_t>(kMaxTncLine)) return false;
  line.assign(partial, 0, kMaxTncLine);
  partial.erase(0, kMaxTncLine);
  t.skipToReturn = true;
  t.skipLast = app.plat.clock().timer();
  SkipOverlongRest(app);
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

// Reads and drops what waits of an over-long line's rest, so that no empty
// line is assembled from it.
void DrainOverlongRest(App& app) {
  TncState& t = app.tnc;
  while (t.skipToReturn && t.tncPort && t.tncPort->waiting() > 0) {
    std::string got = TakeWaiting(app, *t.tncPort, kMaxTncLine);
    if (got.empty()) break;
    t.partial += got;
    SkipOverlongRest(app);
  }
}

}  // namespace

std::string ReadTncLine(App& app, Single timeout) {
  std::string line;
  ReadTncLineInto(app, timeout, line);
  return line;
}

void ReadTncLineInto(App& app, Single timeout, std::string& line) {
  TncState& t = app.tnc;
  Clock& clock = app.plat.clock();
  double start = clock.timer();
  line.clear();
  for (;;) {
    // A stop request ends the wait as the time-out does.
    if (Since(app, start) >= timeout || app.plat.stopRequested()) {
      SkipOverlongRest(app);
      line.swap(t.partial);
      t.partial.clear();
      break;
    }
    if (TakeCompleteLine(app, line)) break;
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
}

void ServiceTnc(App& app) {
  TncState& t = app.tnc;
  std::string line;  // its storage serves every line of the pass
  for (;;) {
    DrainOverlongRest(app);
    if (!t.heldLines.empty()) {
      line = std::move(t.heldLines.front());
      t.heldLines.pop_front();
      ClearGpsPlotRequests(app);
    } else if (t.tncPort && (t.tncPort->waiting() > 0 || CompleteLineWaiting(app))) {
      ClearGpsPlotRequests(app);
      ReadTncLineInto(app, 1, line);
    } else {
      break;
    }
    for (int n = 0; n < kMaxLinesPerRead; ++n) {
      StoreInViewRing(app, line);
      ++t.packetsReceived;
      SettleLookups(app.lists);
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
  app.tnc.skipToReturn = false;
  if (app.tnc.tncPort) app.tnc.tncPort->readAll();
}

}  // namespace toka
