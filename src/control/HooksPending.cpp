// Stand-ins for actions whose owning code does not exist yet.
#include "control/App.h"
#include "control/Hooks.h"

namespace toka {


}  // namespace toka
