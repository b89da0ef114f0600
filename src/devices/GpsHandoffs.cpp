// Where the serial side, the monitor-line handler and the menus reach the
// GPS decoder.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Hooks.h"
#include "decode/Handoffs.h"
#include "devices/Nmea.h"
#include "map/Stations.h"
#include "map/stations/StationHandoffs.h"
#include "tnc/TncHandoffs.h"

namespace toka {

namespace {

// The entry a queued record belongs to: its index, or where its call went
// when the P-List moved meanwhile; -1 when the station is gone.
int EntryOf(StationLists& l, int index, const std::string& record) {
  const std::string call = Left(record, 10);
  if (index >= 0 && index <= l.plistCount && Left(l.plist[index], 10) == call) return index;
  return FindInPList(l, call);
}

}  // namespace

bool OwnReplotPending(App& app) {
  return app.loop.pendingPlotIndex == 0 && app.loop.pendingPlotTime != 0;
}

void DecodeNmea(App& app, const std::string& line, const std::string& callField) {
  SentenceSource from;
  from.second = app.lists.packetTag == "LN2:";
  DecodeSentence(app, line, from, callField);
}

int LastNmeaStation(App& app) {
  return app.lists.nmea2Station;
}

void DecodeStationNmea(App& app, std::string& line, int headerEnd) {
  const std::string& call = app.dec.header.sourceCall;
  SentenceSource from;
  from.s = headerEnd;
  DecodeSentence(app, line, from, call);
  const int i = FindInPList(app.lists, call);
  if (i > 0) app.lists.nmea2Station = i;
}

bool DecodeNmeaFix(App& app, const std::string& line, const std::string& callField) {
  // Receivers that mix binary output with NMEA can leave binary bytes in
  // front of a sentence; the sentence starts at its "$".
  const std::size_t dollar = line.rfind('$');
  if (dollar == std::string::npos) return false;
  const bool fix = DecodeSentence(app, line.substr(dollar), SentenceSource{}, callField);
  PlotGpsRequests(app);
  if (fix) ClearNmeaFlags(app);
  return fix;
}

void ClearNmeaFlags(App& app) {
  app.dev.goodFix = false;
  app.dev.nmeaDecoded = false;
}

void ClearGpsPlotRequests(App& app) {
  for (GpsPlotRequest& r : app.dev.plots) {
    r.index = -1;
    r.record.clear();
  }
}

void PlotGpsRequests(App& app) {
  StationLists& l = app.lists;
  for (GpsPlotRequest& r : app.dev.plots) {
    if (r.index < 0) continue;
    const int i = EntryOf(l, r.index, r.record);
    if (i >= 0) {
      l.currentPList = i;
      l.plotBuffer = r.record;
      PlotStation(app);
    }
    r = {};
  }
}

bool TimesyncWaiting(const App& app) {
  return app.dev.timesync;
}

void WaitGpsTimeSync(App& app) {
  app.dev.timesync = true;
}

void MarkDeviceServiced(App& app) {
  app.loop.lastDeviceService = static_cast<Single>(app.plat.clock().timer());
}

}  // namespace toka
