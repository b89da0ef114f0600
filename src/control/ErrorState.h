// The general error handler's state.
#pragma once

namespace toka {

struct ErrorState {};

}  // namespace toka
