// Where the monitor-line handler hands a line or a question to code that
// lives elsewhere: decoders of other packet kinds, the device readers, the
// terminal and the screens. Each is a small named function; the ones whose
// code has not landed yet do nothing (HandoffsPending.cpp).
#pragma once

#include <string>
#include <string_view>

#include "tnc/AirText.h"

namespace toka {

struct App;

// --- TNC link ---------------------------------------------------------------
// A "*** CONN" notice for the connected-mode terminal.
void ConnectedTerminalLine(App& app, const std::string& line);
// True while the TNC port's DTR output is on (the port is switched to the TNC).
bool TncPortOnTnc(App& app);
// Relays received text to the device port through the safe path, which
// adds the line end.
void SendToDevicePort(App& app, const AirText& text);

// --- GPS, NMEA and ARNAV ------------------------------------------------------
// True while an own-position re-plot waits for the next fix.
bool OwnReplotPending(App& app);
// An NMEA sentence decoded for the station with this call field.
void DecodeNmea(App& app, const std::string& line, const std::string& callField);
// The P-List index of the last station that sent NMEA in a packet.
int LastNmeaStation(App& app);
// Offered lines whose info column 7 is "," or "."; may turn the first
// information character into "$".
void ConvertGgaFormat(App& app, std::string& line, int headerEnd);
// An NMEA sentence sent by another station inside a packet.
void DecodeStationNmea(App& app, std::string& line, int headerEnd);
// ARNAV data; rewrites the line in place and may set the next line.
void DecodeArnav(App& app, std::string& line, int headerEnd);

// --- other packet kinds -----------------------------------------------------
// "?TOKA?" general query.
void AnswerGeneralQuery(App& app, const std::string& line, int headerEnd);
// A message to this station whose text begins "?TO": answered at once,
// without the random delay of the general query.
void AnswerDirectedQuery(App& app, const std::string& line, int headerEnd);
// "?WX?": the own weather report is next sent at this time of day.
void ScheduleWeatherReport(App& app, double when);
// Remote weather report ("#", or "*" with a 14-character field).
void DecodeRemoteWeather(App& app, const std::string& line, int headerEnd);
// Message, acknowledgement, reject or bulletin (":" at info column 10).
void DecodeMessage(App& app, const std::string& line, int headerEnd);
// A line offered to the DX-cluster decoder while DX-cluster mode is on.
void DecodeDxCluster(App& app, const std::string& line, int headerEnd);
// True when a weather report (fields at their P-List columns) is inside the
// alarm range and breaks an alarm limit.
bool WeatherAlarmHolds(App& app, const std::string& text);
// The own station reported: its weather details on the top row.
void ShowOwnWeather(App& app);
// The newest ALL entry for the Morse announcer.
void AnnounceInMorse(App& app, const std::string& record);
// The four characters of a grid square, sent in Morse when announcements are on.
void AnnounceGridInMorse(App& app, const std::string& grid);

// --- screens --------------------------------------------------------------------
// True while a border or hierarchy drawing is on the map.
bool MapOutlineDrawing(App& app);
// First-shown index of the LATEST screens and of the POSITIONS screen.
int LatestFirstShown(App& app);
int PositionsFirstShown(App& app);
// Rows taken at the bottom of the screen by the message lines (incoming
// plus outgoing count), 0 while they are not shown.
int MessageLinesShown(App& app);

}  // namespace toka
