// The configuration file: its name, its 44 lines, loading and saving.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toka {

struct App;

constexpr int kConfigLines = 44;

// "\CFIG66a." + the three characters after the first "/" of the command
// line, or "TOK" when there is no "/".
std::string ConfigFileName(std::string_view commandLine);

// The name saving uses for an answer to the extension question: the
// current name up to its first ".", then the first 3 characters of the
// answer (a leading "/" dropped; empty = "TOK"), padded with blanks.
std::string ConfigFileNameFor(std::string_view currentName, std::string_view answer);

// Rebuilds the receipt and position stamps of app.lists from the clock and
// the current clock, band and time-zone settings.
void MakeOwnStamps(App& app);

// The 44 lines (without line ends) of the current settings.
std::vector<std::string> ConfigLines(const App& app);
// Takes the settings from the lines given; missing lines and fields keep
// their current values.
void ApplyConfigLines(App& app, const std::vector<std::string>& lines);

// Start-up load of the file named by the command line. Sets
// app.err.lastError = 53 and returns false when the file is missing.
bool LoadConfig(App& app);

// Writes the 44 lines to the file through a temporary file that replaces
// the old one only when complete. False when it could not be written
// (the old file is then untouched).
bool WriteConfigFile(App& app, const std::string& name);

// SETUP SAVE: asks for the extension, writes the file, takes the map view
// as the home view and redraws the status line.
bool SaveConfig(App& app);

}  // namespace toka
