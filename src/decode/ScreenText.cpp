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
  static const std::string kBlankRow(79, ' ');
  if (column > 2) PrintAt(app, row, 1, kBlankRow);  // column 80 is never written
  PrintAt(app, row, column, text.substr(0, static_cast<size_t>(std::max(80 - column, 0))));
}

}  // namespace toka
