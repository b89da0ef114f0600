// Settings that survive a restart (kept in the configuration file), with
// their values before the file is read, and the run-time switches that the
// setup menus change but the file does not keep.
#pragma once

#include <array>
#include <string>

#include "core/Text.h"

namespace toka {

// One saved map view: centre and range (0 latitude = empty slot).
struct ViewSlot {
  Single lat = 0;
  Single lon = 0;  // positive west
  Single range = 0;
};

// The weather alarm limits (WX Alarms).
struct WxAlarmLimits {
  Single highTemp = 120;
  Single lowTemp = -60;
  Single rain = 99;  // tenths
  Single wind = 99;
  bool metric = false;
  Single range = 1024;  // miles
};

struct Settings {
  // --- kept in the configuration file ---------------------------------------
  std::string ownCall;  // first 9 characters of the own P-List record
  // The own P-List and LATEST records are entries 0 of app.lists.
  // The map list name, the maximum text rows and the Morse speed are kept in
  // app.screen (mapListName, maxTextRows, morseSpeed).

  std::string tncPort;           // "COM1:".."COM4:" or "NONE"
  std::string portMode = "TNC";  // the TNC port carries the TNC
  bool aea = false;              // TNC command dialect; neither = common set
  bool kam = false;
  bool tncInUse = false;
  std::string tncBaud = "9600";
  bool baud600 = false;  // device port at 600 baud

  Single mapLat = 0;  // map view saved with the file
  Single mapLon = 0;
  Single mapRange = 8192;

  Single maxPeriod = 750;  // seconds; cap of the growing transmit periods
  std::string unprotoPath = "RELAY";
  std::string reserved;  // held and written back unchanged
  bool hf = false;

  bool gps = false;  // NMEA-0183 GPS or LORAN on the device port
  std::string devicePort = "NONE";
  bool spm = false;  // single-port GPS modes
  bool hsp = false;
  std::string deviceBaud;  // "4800", "2400", "1200", "300"
  bool wxStation = false;
  int rainUnits = 0;         // 100 hundredths, 10 tenths, 0 none
  int dfFlag = 0;            // -1 VRNDA design, 99 Doppler Systems
  bool streetMap = false;    // street-map output
  Single devicePeriod = 30;  // seconds between device reads
  Single deviceTxPeriod = 600;
  bool dgps = false;
  bool arnav = false;

  Single timeZone = -5;  // hours from UTC
  bool utcClock = false;
  bool beaconLog = true;
  bool beepsOff = false;
  bool screenSaver = false;
  bool dxCluster = false;
  bool morseDxFreq = false;
  Single dxSpotFilter = 0;
  bool amtor = false;
  WxAlarmLimits wxAlarm;
  std::string alias = "RELAY";  // MYALIAS: "RELAY", "WIDE" or "ECHO"
  bool mouse = false;
  Single refLat = 0;  // last own position typed with INPUTS M
  Single refLon = 0;

  // Saved digipeater paths, entries 1-13 (N, E, S, W, 1NE, 2SE, 3SW, 4NW,
  // Big, Dirct, Hf, Omni, Relay); up to 64 characters each.
  std::array<std::string, 14> digiPaths;
  // Saved map views by slot number; 3, 5, 7 and 9 are kept in the file,
  // slot 1 comes from the map list.
  std::array<ViewSlot, 10> views;

  // --- the file in use and what saving does ----------------------------------
  std::string configFileName = "\\CFIG66a.TOK";  // kept for the rest of the run
  ViewSlot homeView;                             // set from the map view on saving

  // --- run-time switches not kept in the file --------------------------------
  bool transmitOn = true;
  bool uplinksOn = true;
  bool deadReckoning = true;
  bool fadeOn = true;
  bool autoLog = true;
  bool ignore = false;         // MODE OPTIONS I
  bool posFilter30ft = false;  // clear: the 80 yard filter
  bool posCorrection = false;  // MODE OPTIONS P, on for the rest of the run
  bool gridSquare = false;     // MODE OPTIONS G
  bool slaveMode = false;      // MODE OPTIONS S
  bool ggaInfo = false;        // GPS OPTIONS I
  int magVar = 0;              // degrees, W negative (DF plots)
  Single beaconPeriod = 120;
  Single positionPeriod = 30;
  Single firstObjectInterval = 8;
  bool firstRun = false;             // set by the first-run dialog
  int queryRepeat = 0;               // sends of the queued query still due
  // The later position forms are read (decode/TodaysForms.h). Off until
  // start-up takes the switch from toka.ini, where it is on unless the file
  // says "todays_forms off".
  bool todaysForms = false;
};

}  // namespace toka
