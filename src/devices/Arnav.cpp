// An ARNAV burst: the packet that starts it and the lettered records that
// follow on the TNC port become one time-stamped report, and a waypoint
// record a report of its own.
#include "control/App.h"
#include "control/Control.h"
#include "decode/DefaultSymbol.h"
#include "decode/Handoffs.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kMinWaiting = 4;      // a record line is at least this long
constexpr int kMaxRecords = 64;     // lines read from one burst at most
constexpr int kDiscardPiece = 200;  // what is left is dropped in such pieces
constexpr Single kStartWait = 0.2f;
constexpr Single kEndWait = 0.3f;

struct Burst {
  std::string lat = "0000.00N";
  std::string lon, course, speed, altitude;
};

std::string Latitude(std::string_view r, int hemi, int deg, int min, int hund) {
  return Mid(r, deg, 2) + Mid(r, min, 2) + "." + Mid(r, hund, 2) + std::string(1, At(r, hemi));
}

std::string Longitude(std::string_view r, int hemi, int deg, int min, int hund) {
  return Mid(r, deg, 3) + Mid(r, min, 2) + "." + Mid(r, hund, 2) + std::string(1, At(r, hemi));
}

void TakeRecord(App& app, const std::string& r, Burst& b) {
  switch (At(r, 1)) {
    case 'A':
      b.lat = Latitude(r, 2, 4, 7, 9);
      break;
    case 'B':
      b.lon = Longitude(r, 2, 4, 8, 10);
      break;
    case 'C':
      b.course = Mid(r, 2, 3).find('-') != std::string::npos ? "000" : Mid(r, 2, 3);
      break;
    case 'D':
      b.speed = Mid(r, 2, 3);
      break;
    case 'W':
      app.dec.nextLine = Mid(r, 2, 5) + ">TOKA:!" + Latitude(r, 8, 10, 13, 15) + "/" +
                         Longitude(r, 18, 20, 24, 26) + "oWayPoint";
      break;
    case '@':
      if (At(r, 2) == 'b') b.altitude = "/A=0" + Mid(r, 4, 5);
      break;
    default:
      break;
  }
}

void DiscardRest(App& app) {
  Pause(app, kEndWait);
  app.tnc.partial.clear();
  SerialPort* port = app.tnc.tncPort.get();
  for (int n = 0; port && port->waiting() > 0 && n < kMaxRecords; ++n) port->read(kDiscardPiece);
}

}  // namespace

void DecodeArnav(App& app, std::string& line, int headerEnd) {
  TopRowNotice(app, " PARSING ARNAV DATA", 11);
  char symbol = DefaultSymbol(app);
  if (symbol == '/') symbol = '\'';
  Pause(app, kStartWait);
  Burst b;
  const std::string_view info = MidView(line, headerEnd + 1);
  if (At(info, 2) == 'A') b.lat = Latitude(info, 3, 5, 8, 10);
  SerialPort* port = app.tnc.tncPort.get();
  for (int n = 0; n < kMaxRecords; ++n) {
    const int waiting = (port ? port->waiting() : 0) + static_cast<int>(app.tnc.partial.size());
    if (waiting < kMinWaiting) break;
    TakeRecord(app, ReadTncLine(app, 1), b);
  }
  DiscardRest(app);
  line = Left(line, headerEnd) + app.lists.positionStamp + b.lat + "/" + b.lon +
         std::string(1, symbol) + b.course + "/" + b.speed + b.altitude + "/ARNAV data";
}

}  // namespace toka
