// Actions of other parts of the program that the setup dialogs and menus
// call. HooksPending.cpp holds do-nothing stand-ins until the owning code
// exists; whoever builds an action replaces its stand-in there.
#pragma once

#include <string>

namespace toka {

struct App;

void PosRateDialog(App& app);                          // the own position rate dialog
void ShowTextFile(App& app, const std::string& name);  // the text-file pager
void ResetPositionsScroll(App& app);                   // POSITIONS screen from its top
void WaitGpsTimeSync(App& app);                        // wait for the next GPS time
// A menu key supplied by a mouse click, or "" (polled by PromptKey).
std::string MouseMenuKey(App& app);

}  // namespace toka
