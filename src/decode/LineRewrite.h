// Rewrites of a received line into the standard monitor-line form.
#pragma once

#include <string>

#include "decode/DecodeState.h"

namespace toka {

// A "TOKA DE <call><ssid><report>" line as "<call>-<ssid>>TOKA:<report>",
// with the compressed hemisphere marks turned into letters.
std::string RewriteTokaDe(const std::string& line);

// An object report as a line from the object itself: the object name
// becomes the source call field, the information field starts at the "*" or
// "-", and info columns 59-63 carry the owner mark "<" + last 3 characters
// of the sender + ">". Updates the header positions and call. Returns false
// (line unchanged) when the report has no "/" symbol table at info column 26.
bool RewriteObject(std::string& line, LineHeader& header);

}  // namespace toka
