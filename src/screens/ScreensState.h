// List screens, messaging and viewer state.
#pragma once

namespace toka {

struct ScreensState {};

}  // namespace toka
