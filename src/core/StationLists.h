// The station lists and their companion values.
#pragma once

namespace toka {

struct StationLists {};

}  // namespace toka
