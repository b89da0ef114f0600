// The key script of headless runs: text typed as it stands, {Names} for
// special keys, and {wait S}, {shot FILE}, {text FILE}, {state FILE}
// actions. Line ends in the script are ignored ({Enter} types Enter) and
// "{{" types a "{".
#pragma once

#include <string>
#include <vector>

namespace toka {

struct KeyStep {
  enum class Kind { Key, Wait, Shot, Text, State };
  Kind kind = Kind::Key;
  std::string text;  // key text ("\0" + scan code for extended keys) or file name
  double seconds = 0;
  bool operator==(const KeyStep&) const = default;
};

// False with a message naming the bad part when the script does not parse.
bool ParseKeyScript(const std::string& script, std::vector<KeyStep>& steps, std::string& error);

// The key text of a {Name} ("" when unknown). Names ignore case.
std::string KeyByName(const std::string& name);

}  // namespace toka
