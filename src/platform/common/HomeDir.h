// Where the program keeps its files: --home DIR; else the current folder
// when it holds a map list ("MAPLIST.TOK", any case); else the user's data
// folder ($XDG_DATA_HOME/toka or ~/.local/share/toka). A chosen folder that
// is missing or empty is made as a copy of the installed data folder.
#pragma once

#include <filesystem>
#include <string>

namespace toka {

// Empty with a message in error when no home can be had.
std::filesystem::path ChooseHome(const std::string& given, std::string& error);

// The steps of ChooseHome with their inputs spelled out (for tests).
std::filesystem::path ChooseHomeFrom(const std::string& given, const std::filesystem::path& cwd,
                                     const std::filesystem::path& userData,
                                     const std::filesystem::path& installedData,
                                     std::string& error);

// The installed data folder: share/toka beside the program's bin folder,
// or the source tree's data/ for a program run from its build folder.
// Empty when there is none.
std::filesystem::path InstalledDataDir();

// True when dir holds a map list file whatever its case.
bool HasMapList(const std::filesystem::path& dir);

}  // namespace toka
