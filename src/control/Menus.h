// The one-key menus reached from the key table. Each menu is a table of its
// text and its keys, run through PromptKey; an answer that is not in the
// table (Enter, the 20 s time-out, any other key) does nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace toka {

struct App;

struct MenuItem {
  char key;
  void (*run)(App&);
};

struct Menu {
  std::string_view text;
  std::span<const MenuItem> items;
};

// The item bound to a one-key answer, or nullptr.
const MenuItem* FindMenuItem(const Menu& menu, std::string_view answer);
// Asks the menu and runs the chosen item; returns the answer.
std::string RunMenu(App& app, const Menu& menu);

const Menu& ControlsMenuTable();
const Menu& CwMenuTable();
const Menu& FileMenuTable();
const Menu& InputsMenuTable();
const Menu& PlotsMenuTable();
const Menu& OperationsMenuTable();
const Menu& WxMenuTable();

// C: the CONTROLS menu, then the controls line; returns the answer.
std::string ControlsMenu(App& app);
void CwMenu(App& app);
void FileMenu(App& app);
void InputsMenu(App& app);
// MAPcmds P.
void PlotsMenu(App& app);
void OperationsMenu(App& app);
// OPERATIONS C: the TNC or the device terminal.
void CommMenu(App& app);
// OPERATIONS F: find a call sign or centre the map on a grid square.
void FindStation(App& app);
void WxMenu(App& app);
// J: SHOW JUST.
void ShowJustMenu(App& app);

}  // namespace toka
