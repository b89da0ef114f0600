// The SYMBOLS menu on the screen (kept apart from the menu tree so that the
// tree links without the prompt).
#include "control/Prompt.h"
#include "map/symbols/SymbolMenu.h"

namespace toka {

std::string SymbolMenu(App& app) {
  return PickSymbol([&app](std::string_view prompt) { return PromptKey(app, prompt); });
}

}  // namespace toka
