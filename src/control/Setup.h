// The first-run setup dialog and the SETUP menu (Alt-S) with its OTHER
// SETTINGS, MODE OPTIONS and GPS OPTIONS sub-menus.
#pragma once

#include <string>

namespace toka {

struct App;

// Asks the questions that create the settings when there is no
// configuration file, and builds the own station records.
void FirstRunSetup(App& app);

// Alt-S. Returns the answer left as the last command: "SAVE" after saving,
// "DoPos" when the POSITIONS screen should be shown, else the key or "".
std::string SetupMenu(App& app);

void OtherSettingsMenu(App& app);
void ModeOptionsMenu(App& app);
void GpsOptionsMenu(App& app);

}  // namespace toka
