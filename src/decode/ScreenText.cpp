#include "decode/ScreenText.h"

#include <algorithm>
#include <string>

#include "control/App.h"
#include "core/Text.h"
#include "decode/Handoffs.h"

namespace toka {

void BottomRowEcho(App& app, int column, std::string_view text) {
  if (app.screen.screenMode == "VIEW" || app.lists.hooked >= 0 || MapOutlineDrawing(app)) return;
  const int row = app.screen.textRows;
  const std::string_view shown = text.substr(0, static_cast<size_t>(std::max(80 - column, 0)));
  if (column <= 2) {
    PrintAt(app, row, column, shown);
    return;
  }
  // The row blanked and the text written over the blanks, as one print of
  // the 79 columns (column 80 is never written); the cursor is left where
  // the text ends.
  char line[79];
  std::fill_n(line, sizeof line, ' ');
  if (!shown.empty()) std::copy_n(shown.data(), shown.size(), line + column - 1);
  PrintAt(app, row, 1, std::string_view(line, sizeof line));
  app.plat.display().locate(row, std::min(column, 80) + static_cast<int>(shown.size()));
}

}  // namespace toka
