// The SHOW JUST display filter.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

// True when selection names this symbol: "DoW" a weather symbol, "DoM" a
// mobile one, otherwise the symbol itself.
bool MatchesSelection(char symbol, const std::string& selection);
// Whether a record with this symbol and colour is drawn: always with the
// show-all flag set; otherwise when marked, matching, after the "*" key, or
// under "DoL" when not faded.
bool ShownByFilter(App& app, char symbol, int colour, Single mark, const std::string& selection);

}  // namespace toka
