// Text the decoders put on the screen: a framed notice on a text row and
// the bottom-row echo of the packet tag.
#pragma once

#include <string_view>

#include "control/TextOut.h"

namespace toka {

struct App;

// Writes text on the bottom text row from column c (blanking the row first
// when c > 2), cut to 80 - c characters; nothing while the VIEW screen is
// showing, a station is hooked or an outline drawing is on the map.
void BottomRowEcho(App& app, int column, std::string_view text);

}  // namespace toka
