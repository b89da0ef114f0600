// The status line and the controls line over the bottom of every screen.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/TextOut.h"
#include "core/Text.h"

namespace toka {

namespace {

constexpr int kLineBoxColour = 12;

// Capitals when on, small letters when off.
const char* Flag(bool on, const char* upper, const char* lower) {
  return on ? upper : lower;
}

std::string MorseField(const App& app) {
  if (app.settings.morseDxFreq) return "|FREQ";
  return Flag(MorseOutputOn(app), "| CW ", "| cw ");
}

std::string LoggingField(const Settings& s) {
  if (s.dxCluster) return "| *DX* ";
  if (!s.beaconLog) return "| othr ";
  return Flag(s.ignore, "|*SPCL*", "| BCNS ");
}

}  // namespace

std::string DeviceField(const Settings& s) {
  std::string f = s.wxStation ? "| wx  " : "| TNC ";
  if (s.mouse) f = "| T/M ";
  if (s.dfFlag != 0) f = "| df  ";
  if (s.spm) f = "| spm ";
  if (s.hsp) f = "| hsp ";
  if (s.gps) f = "| gps ";
  if (s.streetMap) f = "|strts";
  if (s.arnav) f = "|arnav";
  if (s.gps || s.spm || s.wxStation || s.streetMap || s.arnav || f == "| df  ") f = UCase(f);
  return f;
}

std::string StatusLineText(const App& app) {
  const Settings& s = app.settings;
  // A TNC port whose device is missing says so in place of the device field.
  std::string t = s.tncInUse && app.tnc.tncAway ? "|noTNC" : DeviceField(s);
  t += Flag(s.screenSaver, "| SCRNSVR ", "| ScrnSvr ");
  t += "|" + NumText(app.screen.morseSpeed);
  t += "| P-rate" + NumText(s.devicePeriod) + "/" + NumText(s.deviceTxPeriod);
  t += Flag(s.dgps, "|DGPS", "|dgps");
  t += "| MYA " + Fit(s.alias, 11);
  t += "| " + Mid(app.screen.mapListName + "   ", 9, 4);
  t += Flag(s.beepsOff, "| beeps ", "| BEEPS ");
  return t;
}

std::string ControlsLineText(const App& app) {
  const Settings& s = app.settings;
  std::string t = Flag(s.transmitOn, " XMT ", " xmt ");
  t += Flag(s.autoLog, "| LOG ", "| log ");
  t += Flag(s.uplinksOn, "| UP ", "| up ");
  t += Flag(s.deadReckoning, "| DR ", "| dr ");
  t += MorseField(app);
  t += Flag(s.posFilter30ft, "| pfl", "| PFL");
  t += LoggingField(s);
  t += Flag(s.hf, "| HF  ", "| VHF ");
  t += Flag(s.fadeOn, "|FADE", "|fade");
  t += "| VIA " + Fit(s.unprotoPath, 24);
  return t;
}

void DrawStatusLine(App& app) {
  Display& d = app.plat.display();
  int r = app.screen.textRows;
  // The typed-input prompt framed this row inside its cells; the text
  // below covers that frame only as far as it reaches.
  d.box(0, RowPixel(app, r - 3), 639, RowPixel(app, r - 2) - 1, 0, false);
  d.locate(r - 2, 1);
  d.print(Left(StatusLineText(app), 80), false);
  DrawControlsLine(app);
  d.box(0, RowPixel(app, r - 3) - 1, 639, RowPixel(app, r - 2), kLineBoxColour, false);
}

void DrawControlsLine(App& app) {
  if (!app.settings.tncInUse) app.settings.transmitOn = false;
  Display& d = app.plat.display();
  int r = app.screen.textRows;
  d.locate(r - 1, 1);
  d.print(Left(ControlsLineText(app), 80), false);
  d.box(0, RowPixel(app, r - 2), 639, RowPixel(app, r - 1) - 1, kLineBoxColour, false);
}

std::string CountdownText(long long v) {
  if (v < 99) return Mid(NumText(static_cast<double>(v)), 2, 2);
  if (v < 600) return std::to_string(v / 60) + "m";
  return ">9";
}

}  // namespace toka
