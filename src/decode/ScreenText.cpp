#include "decode/ScreenText.h"

#include <string>

#include "control/App.h"
#include "core/Text.h"
#include "decode/Handoffs.h"

namespace toka {

void BottomRowEcho(App& app, int column, std::string_view text) {
  if (app.screen.screenMode == "VIEW" || app.lists.hooked >= 0 || MapOutlineDrawing(app)) return;
  const int row = app.screen.textRows;
  if (column > 2) PrintAt(app, row, 1, Space(79));  // column 80 is never written
  PrintAt(app, row, column, Left(text, 80 - column));
}

}  // namespace toka
