// The outgoing message queue, the traffic block at the foot of the screen
// ("To " lines above "Fm " lines) and the MAIL screen.
#pragma once

#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// Interval of a message that is due at once.
inline constexpr Single kFirstInterval = 8;

// The scheduler with a command: "T", "X", "S", "E" or "" (the periodic pass).
void RunMessageQueue(App& app, std::string_view command);
// Removes outgoing message `index` (1-based) and blanks the row above the block.
void RemoveOutgoing(App& app, int index);
// The erase rule of E ("E") and of a new message needing room ("S"); true
// when a message was removed.
bool EraseOutgoing(App& app, std::string_view command);

// Draws the traffic block: the outgoing lines, and the incoming lines with
// their frame when the block was not yet shown.
void ShowTrafficBlock(App& app);
// The message beep: 1000 Hz for 3 ticks, unless beeps are off.
void MessageBeep(App& app);
// Blanks the text row just above the traffic block.
void BlankRowAboveBlock(App& app);

}  // namespace toka
