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

void AnswerGeneralQuery(App&, const std::string&, int) {}
void DecodeMessage(App&, const std::string&, int) {}
void DecodeDxCluster(App&, const std::string&, int) {}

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
