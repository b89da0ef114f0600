// Hand-offs whose code has not landed yet: they do nothing (or give the
// answer of an idle subsystem) until it does.
#include "control/App.h"
#include "decode/Handoffs.h"
#include "map/Stations.h"

namespace toka {

void AnswerGeneralQuery(App&, const std::string&, int) {}
void ScheduleWeatherReport(App&, double) {}
void DecodeRemoteWeather(App&, const std::string&, int) {}
void DecodeMessage(App&, const std::string&, int) {}
void DecodeDxCluster(App&, const std::string&, int) {}
bool WeatherAlarmHolds(App&, const std::string&) {
  return false;
}
void ShowOwnWeather(App&) {}
void AnnounceInMorse(App&, const std::string&) {}
void AnnounceGridInMorse(App&, const std::string&) {}

bool MapOutlineDrawing(App&) {
  return false;
}
int LatestFirstShown(App&) {
  return 0;
}
int PositionsFirstShown(App&) {
  return 0;
}
int MessageLinesShown(App&) {
  return 0;
}

}  // namespace toka
