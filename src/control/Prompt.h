// The one-key menu prompt and the typed-input prompt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toka {

struct App;

// One-key menu on the bottom row in a yellow box; waits at most 20 s.
// Returns the upper-cased key ("S" for Home), or "" for Enter / time-out.
std::string PromptKey(App& app, std::string_view menuText);
// The menu's key read without a menu: the key, or "" after 20 s.
std::string WaitMenuKey(App& app);
// Blanks the bottom row, where PromptKey shows its menu.
void ClearMenuRow(App& app);

// Blanks text row TextRows-2, boxes it in yellow and puts the cursor at
// column 2 of that row.
void PromptBox(App& app);

// Blanks text row TextRows-2 and its box: the prompt row cleared.
void BlankPromptRow(App& app);
// PromptBox, then the question, then one typed line (Backspace edits,
// Enter ends). The main loop does not run meanwhile.
std::string InputLine(App& app, std::string_view question);
// One typed line read at the cursor, as InputLine reads it.
std::string ReadTypedLine(App& app);
// The same for answers that may be longer than the row (device paths): up
// to `longest` characters, the row showing the end of what is typed.
std::string ReadLongTypedLine(App& app, std::size_t longest);

}  // namespace toka
