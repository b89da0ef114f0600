// State kept while decoding received lines (the packet tag itself is
// app.lists.packetTag, which the list operations also set): the header of
// the line being handled, the flags the decoders leave for the caller, and
// the few values that live from one line to the next.
#pragma once

#include <array>
#include <string>

#include "decode/DxCluster.h"
#include "map/symbols/SymbolTables.h"

namespace toka {

// The parsed header of one monitor line (1-based positions in the line).
struct LineHeader {
  std::string sourceCall;  // source call field, 10 characters
  int sourceEnd = 0;       // last character of the source (moved by the AEA form)
  int firstArrow = 0;      // the ">" right after the source
  int headerEnd = 0;       // the ":" that ends the header
  std::string destPrefix;  // 2 characters after the source end's ">"
  std::string pathText;    // between that ">" and the header end
  int verdict = 0;         // 0 reject, 1 accept, 99 compressed report
};

// Verdicts of the header parse.
constexpr int kRejected = 0;
constexpr int kAccepted = 1;
constexpr int kCompressed = 99;

// The verdict of the weather-alarm check that makes a station the alarm
// station.
constexpr int kWeatherAlarm = 12;

struct DecodeState {
  LineHeader header;
  std::string workLine;        // the line being handled, as rewritten so far
  std::string beaconText;      // the information field taken as beacon text
  std::string tailText;        // a report's text without its position
  std::string rewriteScratch;  // storage a rewritten line is built in, then swapped in
  bool latestUpdate = false;   // the LATEST entry is to take the beacon text
  bool sameText = false;       // the beacon text equals the stored one

  // Left for the caller after each line.
  bool positionStored = false;  // a report was stored: plot the current station
  std::string stationRecord;    // the P-List record built for it (80 characters)
  std::string nextLine;         // a second line to handle before the next one

  // The table or overlay character of a line rewritten from a later
  // position form, for column 34 of its record (0: not rewritten).
  char todaysTable = 0;
  // An item the later forms could not read: no position (the classic "!"
  // rule would put it on the sender).
  bool todaysRefused = false;
  // The message came in today's form (":" + addressee + ":" + text): its
  // reply is sent in that form, with a message number of up to 5 characters.
  bool todaysMessage = false;

  // Times (seconds since midnight) read by the transmit side.
  double lastOwnEcho = 0;      // the own packet last heard digipeated
  double lastSatFacility = 0;  // last packet from a "SATFAC" source

  // Symbols chosen by SSID 1..15 (replaceable by a "!TOKA1<" packet).
  std::string ssidSymbols = std::string(kDefaultSsidSymbols);

  // The DX mail list (in the raw-header storage while DX-cluster mode is
  // on): the time of its newest line and the pending sort.
  double lastDxMail = 0;
  bool dxMailSortDue = false;

  // DX-cluster lines: the user call awaiting its location, the prefix table.
  DxState dx;
};

}  // namespace toka
