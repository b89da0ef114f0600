// Weather relayed from another station's home weather station, and the
// "?WX?" query that asks for the own weather report.
#include "control/App.h"
#include "decode/Handoffs.h"
#include "decode/WeatherText.h"
#include "devices/WxHandoffs.h"

namespace toka {

namespace {

constexpr int kRemoteNoteColumn = 69;
constexpr std::string_view kRemoteNote = "remote) ";

}  // namespace

void DecodeRemoteWeather(App& app, const std::string& line, int headerEnd) {
  StationLists& l = app.lists;
  l.packetTag = "WX:";
  const int k = FindInPList(l, app.dec.header.sourceCall);
  if (k <= 0 || At(l.plist[k], 44) != '_') return;
  // The raw counter needs no history; a scratch one keeps the own gauge's.
  RainHistory unused;
  const std::string text = WeatherRecordText(MidView(line, headerEnd), kRainRaw, unused, {});
  std::string record = Fit(l.plist[k], kPListWidth);
  SetMid(record, 11, Fit(l.receiptStamp, 7) + Fit(l.positionStamp, 8));
  SetMid(record, 44, Fit(text, kPListWidth - 43));
  SetMid(record, kRemoteNoteColumn, kRemoteNote);
  app.dec.stationRecord = record;
  app.dec.positionStored = true;
}

// The own weather travels in the own position report: a weather station
// brings that forward; a station without weather does not answer.
void ScheduleWeatherReport(App& app, double when) {
  if (At(app.lists.plist[0], 44) == '_' || app.settings.wxStation) SetPositionDue(app, S(when));
}

}  // namespace toka
