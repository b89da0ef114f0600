// Direction-finding and coverage state.
#pragma once

namespace toka {

struct DfState {};

}  // namespace toka
