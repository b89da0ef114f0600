// HEARD LOG: packets per station per hour slot.
#include <algorithm>

#include "core/StationLists.h"

namespace toka {

void CountHeard(StationLists& l, int i) {
  // Entry 0 of each slot holds the hour, so stations start at 1.
  if (i <= 0 || i >= kHeardStations) return;
  const int slot = std::clamp(l.heardSlots, 0, kHeardHourSlots - 1);
  int& count = l.heard[slot][i];
  count = std::min(count + 1, kHeardMaxCount);
}

void OpenNewHourSlot(StationLists& l) {
  // The upper limit keeps s + 1 in the shift below inside the array.
  l.heardSlots = std::clamp(l.heardSlots + 1, 1, kHeardHourSlots - 2);
  l.heard[l.heardSlots][0] = static_cast<int>(Val(Mid(l.receiptStamp, 3, 2)));
  if (l.heardSlots > kHeardMaxSlots) {
    const int stations = std::clamp(l.latestCount, 0, kHeardStations - 1);
    // Drops the oldest slot; starting at entry 0 moves the hour marks along with the counts.
    for (int s = 1; s <= l.heardSlots; ++s)
      for (int i = 0; i <= stations; ++i) l.heard[s][i] = l.heard[s + 1][i];
    --l.heardSlots;
  }
}

}  // namespace toka
