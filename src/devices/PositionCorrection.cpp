// Position correction: the own receiver's error against the surveyed
// position, added to the GPS positions other stations send.
#include <cmath>

#include "control/App.h"
#include "control/TextOut.h"
#include "core/Position.h"
#include "devices/Nmea.h"

namespace toka {

namespace {

constexpr Single kWarnDegrees = 0.0008f;   // about 100 yards
constexpr Single kResetDegrees = 0.02f;    // larger errors are not corrections
constexpr Single kMarkDegrees = 0.00016f;  // one step of the correction mark
constexpr int kMarkX = 139, kMarkY = 28;

void WarnLargeError(App& app, DevicesState& d) {
  FramedText(app, 1, 21, " WARNING!  GPS err > 100 YDS", 14);
  if (!app.settings.beepsOff)
    for (int i = 0; i < 3; ++i) app.plat.sound().tone(1000, 2);
  if (std::fabs(d.latCorrection) > kResetDegrees) d.latCorrection = 0;
  if (std::fabs(d.lonCorrection) > kResetDegrees) d.lonCorrection = 0;
}

// "PDC" and the correction on the map: numbers when it is large, else a
// point beside a reference point.
void ShowCorrection(App& app, const DevicesState& d) {
  PrintAt(app, 1, 17, "PDC ");
  const int a = static_cast<int>(Int(d.latCorrection / kMarkDegrees));
  const int b = static_cast<int>(Int(d.lonCorrection / kMarkDegrees));
  Display& screen = app.plat.display();
  if (std::abs(a) > 10 || std::abs(b) > 10) {
    PrintAt(app, 2, 17, NumText(-a));
    PrintAt(app, 3, 17, NumText(-b));
    return;
  }
  DevicesState& state = app.dev;
  if (state.correctionMarkShown) screen.pset(state.correctionMarkX, state.correctionMarkY, 0);
  screen.pset(kMarkX, kMarkY, 10);
  state.correctionMarkX = kMarkX + 2 * b;
  state.correctionMarkY = kMarkY + 2 * a;
  state.correctionMarkShown = true;
  screen.pset(state.correctionMarkX, state.correctionMarkY, 12);
}

}  // namespace

void ApplyPositionCorrection(App& app, int index, std::string& record) {
  DevicesState& d = app.dev;
  const RecordPosition pos = ReadPosition(record);
  const Settings& s = app.settings;
  if (index == 0) {
    if (s.refLat == 0 && s.refLon == 0) return;
    d.latCorrection = s.refLat - pos.lat;
    d.lonCorrection = s.refLon - pos.lon;
    const Single c = app.map.view.cosLat > 0.01f ? app.map.view.cosLat : 1;
    if (std::fabs(d.lonCorrection) > kWarnDegrees / c || std::fabs(d.latCorrection) > kWarnDegrees)
      WarnLargeError(app, d);
    if (app.screen.screenMode == "MAP") ShowCorrection(app, d);
    return;
  }
  const PositionTexts t = WritePosition(pos.lat + d.latCorrection, pos.lon + d.lonCorrection);
  SetMid(record, 26, t.lat);
  SetMid(record, 35, t.lon);
}

}  // namespace toka
