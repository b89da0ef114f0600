// Direction-finding and coverage state.
#pragma once

#include "core/Text.h"

namespace toka {

struct DfState {
  // The DF plot selection of the PLOTS menu: 'D' all, 'H' heard, 'N' not heard.
  char plotSelection = 'D';
  // Clock value at which a temporary typed bearing was set; 0 when none.
  Single holdTime = 0;
  // Fade points: pass 0..26 and point 0..9 of the run.
  int passNumber = 0;
  int pointNumber = 0;
  // Clock value of the last DF unit read that made the position report due.
  Single lastReportRead = 0;
  bool reportReadSeen = false;
  // Bearings from the unit are relative to the vehicle (its course is added).
  bool relativeMode = false;
};

}  // namespace toka
