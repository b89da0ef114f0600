// Main-loop timers and pending work.
#pragma once

namespace toka {

struct LoopState {};

}  // namespace toka
