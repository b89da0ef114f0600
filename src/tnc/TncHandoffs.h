// Work of other parts of the program that the serial side calls. The
// stand-ins in TncHandoffsPending.cpp do nothing until the owning code
// takes them over.
#pragma once

#include <string>

namespace toka {

struct App;

// --- GPS and NMEA ------------------------------------------------------------
// One NMEA sentence from the device port for the station with this call
// field (the own station is current); true when it gave a good fix.
bool DecodeNmeaFix(App& app, const std::string& line, const std::string& callField);
// Forgets that a sentence was decoded and that a good fix was seen: the
// start of an own receiver's read.
void ClearNmeaFlags(App& app);
// The two plot requests the GPS decoder may leave while a line is decoded:
// cleared before each line, carried out after it.
void ClearGpsPlotRequests(App& app);
void PlotGpsRequests(App& app);

}  // namespace toka
