// The header of a monitor line: source, destination prefix, path and the
// acceptance filter.
#pragma once

#include <string>

#include "decode/DecodeState.h"

namespace toka {

struct App;

// Parses the header of line into app.dec.header and returns the verdict
// (kRejected, kAccepted or kCompressed); sets the packet tag.
int ParseHeader(App& app, const std::string& line);

// True when the destination prefix is one the beacon-log filter knows.
bool KnownDestinationPrefix(const std::string& prefix);

}  // namespace toka
