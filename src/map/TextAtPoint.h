// Text placed so that it ends just left of a screen point (map labels,
// map-border names, chart names).
#pragma once

#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// Text beginning with "$" first paints the symbol of its second character
// in the colour of its third ("0"-"9", "A" = 10 ...) at the point. The text
// goes on text row nearest(y / h - rowOffset), ending near the point's
// column, when it fits on the map area.
void TextAtPoint(App& app, Single x, Single y, std::string_view text, int rowOffset);

}  // namespace toka
