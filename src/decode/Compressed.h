// The compressed report: half of the coded position in the destination,
// the other half, course and speed in info columns 2-7.
#pragma once

#include <string>

namespace toka {

struct App;

// Rewrites the line into the time-stamped ("@" position stamp) or "/" form
// that the report decoder reads. dest is the 6 destination characters.
void DecodeCompressed(App& app, const std::string& dest, std::string& line, int headerEnd);

}  // namespace toka
