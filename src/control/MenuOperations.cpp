// The OPERATIONS menu with its COMM sub-menu, and the WX cmds menu.
#include <algorithm>
#include <array>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Menus.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "decode/WeatherService.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr double kMenuWait = 20;  // PromptKey's time-out
constexpr double kDaySeconds = 86400;

void Ping(App& app) {
  ShowTransmitNotice(app);
  ConverseMode(app);
  if (!app.settings.transmitOn) return;
  // The path may have been read back from the TNC.
  SendTncText(app, AirText("Ping! (test pkt via " + app.settings.unprotoPath + ")"));
  SendTnc(app, "\r");
}

void WxQuery(App& app) {
  ConverseMode(app);
  SendTnc(app, "?WX?\r");
}

// The load keeps the map range inside 32..256 miles: a map drawn at
// another range is drawn again at the range kept first, with the cursor
// (the centre of the load) left where it was, so that map, stations and
// read-out agree and a notice of the load stays on the screen.
void NwsSites(App& app) {
  Settings& s = app.settings;
  const Single kept = std::clamp(s.mapRange, kNwsMinRange, kNwsMaxRange);
  if (kept != s.mapRange) {
    MapView& v = app.map.view;
    const Single lat = v.cursorLat, lon = v.cursorLon;
    s.mapRange = kept;
    ShowMap(app);
    v.cursorLat = lat;
    v.cursorLon = lon;
    PlotCur(app);
  }
  LoadNwsSites(app);
  DrawAllStations(app);
}

void NwsData(App& app) {
  std::string name = InputLine(app, "Enter filename for NWS data if other than NWSDATA.TXT");
  LoadNwsData(app, name.empty() ? "NWSDATA.TXT" : name);
  DrawAllStations(app);
}

void NotYet(App& app) {
  PromptBox(app);
  app.plat.display().print("Not yet implemented..", false);
}

constexpr std::array kOperations = {
    MenuItem{'C', CommMenu},      MenuItem{'D', DigiPathDialog}, MenuItem{'F', FindStation},
    MenuItem{'P', Ping},          MenuItem{'Q', QueryDialog},    MenuItem{'R', ReplayAllTracks},
    MenuItem{'U', UnprotoDialog},
};

constexpr std::array kWx = {
    MenuItem{'A', WxAlarmSettings}, MenuItem{'E', EnterOwnWeather}, MenuItem{'G', NwsSites},
    MenuItem{'L', NwsData},         MenuItem{'Q', WxQuery},         MenuItem{'S', NotYet},
};

}  // namespace

const Menu& OperationsMenuTable() {
  static const Menu m{"OPERATIONS:  COMM, Digipath, Find, Ping, Query, ReplayTrks, UnprotoVIA",
                      kOperations};
  return m;
}

const Menu& WxMenuTable() {
  static const Menu m{"WX cmds:  Alarms, EnterWX, GetNWSsites, LoadWXfile, Query, ShowNWSsites",
                      kWx};
  return m;
}

void OperationsMenu(App& app) {
  RunMenu(app, OperationsMenuTable());
}
void WxMenu(App& app) {
  RunMenu(app, WxMenuTable());
}

// Enter opens the TNC terminal; the time-out, like every menu's, does nothing.
void CommMenu(App& app) {
  Clock& clock = app.plat.clock();
  double start = clock.timer();
  std::string a = PromptKey(app, "COMMunicate with GPS, WX, DF or TNC port");
  double waited = clock.timer() - start;
  if (waited < 0) waited += kDaySeconds;
  if (!(a.empty() && waited >= kMenuWait)) {
    if (a.empty() || a == "T") {
      TncTerminal(app, a, "Entering CMD: mode...");
    } else if (a == "G" && app.settings.spm) {
      TncTerminal(app, a, "Entering HSP: mode...");
    } else {
      DeviceTerminal(app);
    }
  }
  ClearMenuRow(app);
}

}  // namespace toka
