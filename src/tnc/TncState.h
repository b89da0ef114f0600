// Serial ports, line assembly and TNC control state.
#pragma once

namespace toka {

struct TncState {};

}  // namespace toka
