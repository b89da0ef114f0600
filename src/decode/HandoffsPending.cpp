// Hand-offs whose code has not landed yet: they do nothing (or give the
// answer of an idle subsystem) until it does.
#include "control/App.h"
#include "decode/Handoffs.h"
#include "map/Stations.h"

namespace toka {

bool OwnReplotPending(App&) {
  return false;
}
void DecodeNmea(App&, const std::string&, const std::string&) {}
int LastNmeaStation(App&) {
  return -1;
}
void ConvertGgaFormat(App&, std::string&, int) {}
void DecodeStationNmea(App&, std::string&, int) {}
void DecodeArnav(App&, std::string&, int) {}

void ScheduleWeatherReport(App&, double) {}
void DecodeRemoteWeather(App&, const std::string&, int) {}
bool WeatherAlarmHolds(App&, const std::string&) {
  return false;
}
void ShowOwnWeather(App&) {}

bool MapOutlineDrawing(App&) {
  return false;
}
int LatestFirstShown(App&) {
  return 0;
}
int PositionsFirstShown(App&) {
  return 0;
}

}  // namespace toka
