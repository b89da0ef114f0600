#include "platform/common/HomeDir.h"

#include <stdlib.h>

#include <cerrno>
#include <vector>

#include "platform/common/AsciiUpper.h"

// Set by the build: the data folder as seen from the installed program's
// folder, and the build folder with the source data it runs from.
#ifndef TOKA_DATA_FROM_BIN
#define TOKA_DATA_FROM_BIN "../share/toka"
#endif
#ifndef TOKA_BUILD_DIR
#define TOKA_BUILD_DIR ""
#endif
#ifndef TOKA_SOURCE_DATA
#define TOKA_SOURCE_DATA ""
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

namespace {

// The installed folder carries the demo station's configuration; a new
// user's folder starts without one, so the first run asks for the station.
void DropDemoConfig(const fs::path& dir) {
  std::error_code ec;
  std::vector<fs::path> demo;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = AsciiUpper(it->path().filename().string());
    if (n.rfind("CFIG66A.", 0) == 0) demo.push_back(it->path());
  }
  for (const fs::path& p : demo) fs::remove(p, ec);
}

// Installed files may be read-only; the user's copy is the user's to change.
void MakeWritable(const fs::path& dir) {
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_symlink(ec))
      fs::permissions(it->path(),
                      fs::perms::owner_read | fs::perms::owner_write |
                          (it->is_directory(ec) ? fs::perms::owner_exec : fs::perms::none),
                      fs::perm_options::add, ec);
}

bool IsMissingOrEmpty(const fs::path& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return true;
  return fs::is_directory(dir, ec) && fs::is_empty(dir, ec);
}

// The folder as an absolute name without a trailing separator.
fs::path Normal(const fs::path& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec).lexically_normal();
  if (p.filename().empty() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
  return p;
}

// A copy of the installed data without the demo station, writable.
bool CopyData(const fs::path& installedData, const fs::path& to, std::error_code& ec) {
  fs::copy(installedData, to, fs::copy_options::recursive, ec);
  if (ec) return false;
  DropDemoConfig(to);
  MakeWritable(to);
  return true;
}

// Fills a missing or empty folder with a copy of the installed data: the
// copy is made beside it under a temporary name and renamed into place, so
// an interrupted copy never leaves a half-made home behind. An empty folder
// that cannot be replaced (a mount point, a parent not writable) is filled
// where it is.
bool MakeHome(const fs::path& home, const fs::path& installedData, std::string& error) {
  std::error_code ec;
  if (installedData.empty() || !HasMapList(installedData)) {
    error = "no installed data folder to make " + home.string() +
            " from; give --home a folder that holds MAPLIST.TOK";
    return false;
  }
  fs::create_directories(home.parent_path(), ec);
  std::string pattern =
      (home.parent_path() / ("." + home.filename().string() + ".XXXXXX")).string();
  if (mkdtemp(pattern.data())) {
    const fs::path temp = pattern;
    if (CopyData(installedData, temp, ec)) fs::rename(temp, home, ec);  // over an empty folder too
    if (!ec) return true;
    std::error_code ignored;
    fs::remove_all(temp, ignored);
  } else {
    ec = std::error_code(errno, std::generic_category());
  }
  std::error_code inPlace;
  if (fs::is_directory(home, inPlace) && CopyData(installedData, home, inPlace)) return true;
  error = "cannot make " + home.string() + ": " + ec.message();
  return false;
}

}  // namespace

fs::path ChooseHomeFrom(const std::string& given, const fs::path& cwd, const fs::path& userData,
                        const fs::path& installedData, std::string& error) {
  std::error_code ec;
  fs::path home;
  if (!given.empty()) {
    home = Normal(given);
    if (fs::exists(home, ec) && !fs::is_directory(home, ec)) {
      error = "home folder " + given + " is not a folder";
      return {};
    }
  } else if (HasMapList(cwd)) {
    return cwd;
  } else if (userData.empty()) {
    error = "no home folder: set --home, $XDG_DATA_HOME or $HOME";
    return {};
  } else {
    home = Normal(userData);
    // Installed with the prefix ~/.local, the data folder is where the
    // user's own would go: using it would run the demo station.
    if (!installedData.empty() && fs::equivalent(home, installedData, ec)) {
      error = home.string() + " is the installed data folder, not a home: install with " +
              "another prefix, or give --home";
      return {};
    }
  }
  if (IsMissingOrEmpty(home) && !MakeHome(home, installedData, error)) return {};
  return home;
}

fs::path InstalledDataDir() {
  std::error_code ec;
  fs::path bin = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec || bin.empty()) return {};
  fs::path installed = (bin / TOKA_DATA_FROM_BIN).lexically_normal();
  if (HasMapList(installed)) return installed;
  // Only the program in its own build folder falls back on the source tree.
  const fs::path build = TOKA_BUILD_DIR;
  if (!build.empty() && fs::equivalent(bin, build, ec)) return TOKA_SOURCE_DATA;
  return {};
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
  return ChooseHomeFrom(given, cwd, userData, InstalledDataDir(), error);
}

}  // namespace toka
