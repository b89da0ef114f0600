#include "platform/common/HomeDir.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/common/AsciiUpper.h"

#ifndef TOKA_DATA_DIR
#define TOKA_DATA_DIR "data"
#endif

namespace fs = std::filesystem;

namespace toka {

bool HasMapList(const fs::path& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = AsciiUpper(it->path().filename().string());
    if (n == "MAPLIST.TOK" && it->is_regular_file(ec)) return true;
  }
  return false;
}

// The installed folder carries the demo station's configuration; a new
// user's folder starts without one, so the first run asks for the station.
static void DropDemoConfig(const fs::path& dir) {
  std::error_code ec;
  std::vector<fs::path> demo;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = AsciiUpper(it->path().filename().string());
    if (n.rfind("CFIG66A.", 0) == 0) demo.push_back(it->path());
  }
  for (const fs::path& p : demo) fs::remove(p, ec);
}

fs::path ChooseHomeFrom(const std::string& given, const fs::path& cwd, const fs::path& userData,
                        const fs::path& installedData, std::string& error) {
  std::error_code ec;
  if (!given.empty()) {
    if (fs::is_directory(given, ec)) return fs::absolute(given, ec);
    error = "home folder " + given + " does not exist";
    return {};
  }
  if (HasMapList(cwd)) return cwd;
  if (userData.empty()) {
    error = "no home folder: set --home, $XDG_DATA_HOME or $HOME";
    return {};
  }
  if (fs::is_directory(userData, ec)) return userData;
  fs::create_directories(userData.parent_path(), ec);
  if (fs::is_directory(installedData, ec)) {
    fs::copy(installedData, userData, fs::copy_options::recursive, ec);
    if (!ec) DropDemoConfig(userData);
  } else
    fs::create_directories(userData, ec);
  if (ec || !fs::is_directory(userData)) {
    error = "cannot make " + userData.string() + ": " + ec.message();
    return {};
  }
  return userData;
}

fs::path ChooseHome(const std::string& given, std::string& error) {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  fs::path userData;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg)
    userData = fs::path(xdg) / "toka";
  else if (home && *home)
    userData = fs::path(home) / ".local" / "share" / "toka";
  return ChooseHomeFrom(given, cwd, userData, TOKA_DATA_DIR, error);
}

}  // namespace toka
