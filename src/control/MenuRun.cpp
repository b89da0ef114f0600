// Running a one-key menu table.
#include "control/Menus.h"
#include "control/Prompt.h"

namespace toka {

const MenuItem* FindMenuItem(const Menu& menu, std::string_view answer) {
  // An empty answer after a time-out, or a two-character extended key, selects nothing.
  if (answer.size() != 1) return nullptr;
  for (const MenuItem& item : menu.items)
    if (item.key == answer[0]) return &item;
  return nullptr;
}

std::string RunMenu(App& app, const Menu& menu) {
  std::string answer = PromptKey(app, menu.text);
  if (const MenuItem* item = FindMenuItem(menu, answer)) item->run(app);
  // The answer is returned even when no item matched, so the caller still learns which key was
  // pressed.
  return answer;
}

}  // namespace toka
