// Device-port readers' state.
#pragma once

namespace toka {

struct DevicesState {};

}  // namespace toka
