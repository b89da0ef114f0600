// The keys that accept the position shown by the typed position entry
// (Enter on the latitude and on the longitude prompt), or none while the
// entry accepts it without asking.
#pragma once

#include <string>

namespace toka::testing {

std::string AcceptPositionKeys();

}  // namespace toka::testing
