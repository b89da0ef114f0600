// NMEA-0183 sentences (GGA, GLL, VTG, RMC) into P-List records, from the
// own receiver on the device port or the shared TNC port, and inside
// packets from other stations.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// Where a sentence came from: s is the position just before its "$" (0 for
// a line of its own, the header end for a sentence in a packet); second is
// a "$GPVTG," line that follows a station's report on a line of its own.
struct SentenceSource {
  int s = 0;
  bool second = false;
};

// Decodes the sentence in line for the station with this call field.
// Returns the good-fix flag. A GGA or GLL fix becomes the pending fix
// (work record, pending plot time and index); an RMC fix and a fix
// completed by a VTG are left as plot requests (PlotGpsRequests).
bool DecodeSentence(App& app, const std::string& line, SentenceSource from,
                    const std::string& callField);

// False when the sentence starting at "$" (1-based column dollar) carries
// a "*hh" checksum that does not match. A sentence without "*" passes.
bool ChecksumOk(std::string_view line, int dollar);

// Field stepping: moves p past the next "," at or after p. False (with
// " Can't find comma " on the top row and p = 1) when there is none, when
// the field it starts is empty, or when p leaves 1..99.
bool StepField(App& app, std::string_view line, int& p);

// "@", day, hhmm, "z" from the time field after p (which it steps to), or
// "*******/" when the step fails. Runs the one-shot clock lock when the
// sentence came from the station's own receiver (lockClock).
std::string SentenceTime(App& app, std::string_view line, int& p, bool lockClock);

// Latitude (7), hemisphere, "/", longitude (8), hemisphere from the four
// fields after p. False, with " BAD NMEA L/L: " on the top row, when a step
// fails.
bool SentencePosition(App& app, std::string_view line, int& p, std::string& text);

// The whole part of a number field as 3 digits ("054.7" and "54.7" -> "054").
std::string ThreeDigits(std::string_view field);

// The correction of the position-correction mode: computed from the own
// station's fix and its surveyed position, applied to other stations.
void ApplyPositionCorrection(App& app, int index, std::string& record);

}  // namespace toka
