// Help screens, the text-file pager and the Morse sender.
#pragma once

#include <string>

namespace toka {

struct App;

// Pages a text file of "README" (inReadme) or "SYSTEM"; a name without an
// extension in its last four characters gets ".TXT".
void ViewTextFile(App& app, const std::string& name, bool inReadme);
// The one-page command summary (HELPs H).
void CommandSummary(App& app);
// The help page for new users (HELPs N, before SUMMARY.sys).
void SimplifiedHelp(App& app);
// The small help index in the map's top-left corner; 0 hides it.
void ShowOnScreenHelp(App& app, int position);

// Morse elements of one character ("" when it has none): "." and "-", a
// blank for the word space.
std::string MorseCode(char c);

}  // namespace toka
