// The keyboard command being handled and the last command, which menus set
// to their answer and several actions read.
#pragma once

#include <string>

namespace toka {

struct CommandState {
  std::string command;      // "" , one character, or "\0" + scan code
  std::string lastCommand;  // upper-cased; also the answer of every menu
  std::string pendingKey;   // saved by the map redraw for the next pass
};

}  // namespace toka
