// The SYMBOLS menu: picks a symbol code by name through one-key menus.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace toka {

struct App;

// Asks one menu (its prompt text) and returns the reply key, "" for none.
using MenuAsker = std::function<std::string(std::string_view prompt)>;

// The menu tree with any asker; returns the code picked ("" for nothing).
std::string PickSymbol(const MenuAsker& ask);

// The SYMBOLS menu on the screen, through PromptKey.
std::string SymbolMenu(App& app);

}  // namespace toka
