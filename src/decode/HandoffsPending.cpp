// Hand-offs whose code has not landed yet: they do nothing (or give the
// answer of an idle subsystem) until it does.
#include "control/App.h"
#include "decode/Handoffs.h"

namespace toka {

bool MapOutlineDrawing(App&) {
  return false;
}

}  // namespace toka
