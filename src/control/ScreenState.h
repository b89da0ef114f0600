// Screen geometry and what the screen shows.
#pragma once

namespace toka {

struct ScreenState {};

}  // namespace toka
