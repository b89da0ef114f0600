/*
 * Turns the script text of a headless run into a list of steps, reading it once from left to
 * right. A braced word is looked up in the key table first and tried as an action second, so a key
 * name wins over an action. The table is built on first use and shared by later lookups. Parsing
 * stops at the first bad part, which leaves the steps before it in the list and the reason in the
 * error text.
 */
#include "platform/headless/KeyScript.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/common/AsciiUpper.h"

namespace toka {
namespace {

// The NUL is made with a count and a character because a "\0" literal would convert to an empty
// string. Ext(72) is the two bytes 0 and 72.
std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

const std::map<std::string, std::string>& Names() {
  static const std::map<std::string, std::string> names = [] {
    std::map<std::string, std::string> m = {
        {"ENTER", "\r"},         {"ESC", "\x1b"},   {"TAB", "\t"},     {"BKSP", "\b"},
        {"SPACE", " "},          {"UP", Ext(72)},   {"DOWN", Ext(80)}, {"LEFT", Ext(75)},
        {"RIGHT", Ext(77)},      {"PGUP", Ext(73)}, {"PGDN", Ext(81)}, {"HOME", Ext(71)},
        {"END", Ext(79)},        {"INS", Ext(82)},  {"DEL", Ext(83)},  {"CTRL-PGUP", Ext(132)},
        {"CTRL-PGDN", Ext(118)},
    };
    // F1 gets code 59 and F10 code 68.
    for (int i = 1; i <= 10; ++i) m["F" + std::to_string(i)] = Ext(58 + i);
    // PC scan codes of the letter keys, A to Z.
    static const int kScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    for (int i = 0; i < 26; ++i) {
      std::string letter(1, static_cast<char>('A' + i));
      m["ALT-" + letter] = Ext(kScan[i]);
      // A gives 1 and Z gives 26, so CTRL-M (13) is the same text as ENTER and CTRL-I (9) the same
      // as TAB.
      m["CTRL-" + letter] = std::string(1, static_cast<char>(i + 1));
    }
    return m;
  }();
  return names;
}

// An action with an argument: "wait 2.5", "shot a.png".
bool ParseAction(const std::string& body, KeyStep& step, std::string& error) {
  // Returning false means the text is no action and leaves error alone. Returning true with error
  // set means the verb was known but its argument was bad, so the caller keeps that more exact
  // message.
  std::size_t space = body.find(' ');
  if (space == std::string::npos) return false;
  std::size_t argAt = body.find_first_not_of(' ', space);
  if (argAt == std::string::npos) return false;
  std::string verb = AsciiUpper(body.substr(0, space));
  std::string arg = body.substr(argAt);
  if (verb == "WAIT") {
    char* end = nullptr;
    double s = std::strtod(arg.c_str(), &end);
    // The end checks refuse an argument without a number and trailing text such as "2s"; the
    // negated comparison also refuses NaN, which strtod can return.
    if (end == arg.c_str() || *end != '\0' || !(s >= 0) || s > 1e7) {
      error = "bad wait time in {" + body + "}";
      return true;
    }
    step = {KeyStep::Kind::Wait, "", s};
    return true;
  }
  static const std::map<std::string, KeyStep::Kind> kFiles = {{"SHOT", KeyStep::Kind::Shot},
                                                              {"TEXT", KeyStep::Kind::Text},
                                                              {"STATE", KeyStep::Kind::State}};
  auto it = kFiles.find(verb);
  if (it == kFiles.end()) return false;
  step = {it->second, arg, 0};
  return true;
}

}  // namespace

std::string KeyByName(const std::string& name) {
  auto it = Names().find(AsciiUpper(name));
  return it == Names().end() ? std::string() : it->second;
}

bool ParseKeyScript(const std::string& script, std::vector<KeyStep>& steps, std::string& error) {
  steps.clear();
  error.clear();
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '\n' || c == '\r') continue;
    if (c != '{') {
      steps.push_back({KeyStep::Kind::Key, std::string(1, c), 0});
      continue;
    }
    // This test comes before the search for "}", so "{{}" types "{" and then "}".
    if (i + 1 < script.size() && script[i + 1] == '{') {
      steps.push_back({KeyStep::Kind::Key, "{", 0});
      ++i;
      continue;
    }
    std::size_t close = script.find('}', i);
    if (close == std::string::npos) {
      error = "unclosed { at position " + std::to_string(i + 1);
      return false;
    }
    std::string body = script.substr(i + 1, close - i - 1);
    // The loop's own increment then steps past the closing brace.
    i = close;
    std::string key = KeyByName(body);
    // Empty can stand for unknown because no key in the table has an empty text.
    if (!key.empty()) {
      steps.push_back({KeyStep::Kind::Key, key, 0});
      continue;
    }
    KeyStep step;
    if (!ParseAction(body, step, error)) error = "unknown key {" + body + "}";
    if (!error.empty()) return false;
    steps.push_back(step);
  }
  return true;
}

}  // namespace toka
