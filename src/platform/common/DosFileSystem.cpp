#include "platform/common/DosFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

#include "platform/common/AsciiUpper.h"
#include "platform/common/StdTextFile.h"

namespace fs = std::filesystem;

namespace toka {
namespace {

// Splits "A\B/C" into parts with their trailing blanks and dots cut, as DOS
// drops them. A part of dots and blanks alone is the folder itself (one
// dot) or a way out of it (more): the name is refused. The test runs on
// the cut parts, so that "...", ".. " or ". ." cannot pass for a name.
// False when the name is refused.
bool SplitName(std::string_view name, std::vector<std::string_view>& parts) {
  parts.clear();
  auto separator = [](char c) { return c == '\\' || c == '/'; };
  if (name.size() >= 2 && separator(name[0]) && separator(name[1])) return false;  // network name
  if (name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !separator(name[end])) ++end;
    std::string_view part = name.substr(start, end - start);
    const auto dots = std::count(part.begin(), part.end(), '.');
    part = part.substr(0, part.find_last_not_of(". ") + 1);
    if (part.empty() && dots > 1) return false;
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return !parts.empty();
}

// Whether name equals upper (already upper-cased) whatever the case of its
// letters.
bool SameLetters(const char* name, const std::string& upper) {
  std::size_t i = 0;
  for (; name[i] != '\0'; ++i)
    if (i == upper.size() || AsciiUpperChar(name[i]) != upper[i]) return false;
  return i == upper.size();
}

// The entry of dir whose name equals part whatever its case (an entry of
// exactly that name first; among several, the lowest name), found by
// reading the folder.
std::string FindPart(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / part, ec))) return part;  // a link too, even a broken one
  const std::string want = AsciiUpper(part);
  std::string found;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const char* n = e->d_name;
      if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
      if (SameLetters(n, want) && (found.empty() || found.compare(n) > 0)) found = n;
    }
    closedir(d);
  }
  return found.empty() ? part : found;
}

// Files are not handed on to the programs the shell runs ("e").
const char* ModeText(FileMode mode) {
  switch (mode) {
    case FileMode::Read:
      return "rbe";
    case FileMode::Write:
      return "wbe";
    case FileMode::Append:
      return "abe";
  }
  return "rbe";
}

// Why a file could not be opened: its folder is missing, a file to read is
// missing or not a plain file, or the system refused.
FileError WhyNotOpened(const std::string& path, FileMode mode) {
  std::error_code ec;
  if (!fs::is_directory(fs::path(path).parent_path(), ec)) return FileError::PathNotFound;
  if (mode == FileMode::Read && !fs::is_regular_file(path, ec))
    return fs::exists(path, ec) ? FileError::Access : FileError::NotFound;
  return FileError::Access;
}

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  // "X.*" also matches names without an extension, as on DOS.
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
      name.find('.') == std::string::npos)
    return WildcardMatch(pattern.substr(0, pattern.size() - 2), name);
  std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++, mark = n;
    } else if (star != std::string::npos) {
      p = star + 1, n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

DosFileSystem::DosFileSystem(fs::path home, bool keepNames)
    : home_(std::move(home)), keepNames_(keepNames) {}

std::string DosFileSystem::findPart(const std::string& dir, const std::string& part) {
  if (keepNames_)
    if (std::optional<std::string> kept = names_.find(dir, part))
      return kept->empty() ? part : *kept;
  return FindPart(dir, part);
}

bool DosFileSystem::hostPath(const std::string& name, std::string& path) {
  if (!SplitName(name, parts_)) {
    error_ = FileError::BadName;
    return false;
  }
  path.reserve(home_.native().size() + name.size() + 1);
  path = home_.native();
  for (std::string_view view : parts_) {
    const std::string part(view);
    std::string found = findPart(path, part);
    if (!path.empty() && path.back() != '/') path += '/';
    path += found;
  }
  return true;
}

std::optional<fs::path> DosFileSystem::resolve(const std::string& name) {
  std::string path;
  if (!hostPath(name, path)) return std::nullopt;
  return fs::path(std::move(path));
}

bool DosFileSystem::keepsNames(const std::string& folder) {
  if (!keepNames_) return false;
  std::string dir = home_.string();
  if (!folder.empty() && !hostPath(folder, dir)) return false;
  return names_.keeps(dir);
}

std::unique_ptr<TextFile> DosFileSystem::open(const std::string& name, FileMode mode) {
  std::string path;
  if (!hostPath(name, path)) return nullptr;
  std::FILE* f = nullptr;
  if (mode == FileMode::Read) {
    // Opened without waiting (a pipe or device under a file's name is
    // refused, not waited on) and taken only when it is a plain file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) f = fdopen(fd, "rb");
    if (!f && fd >= 0) ::close(fd);
  } else {
    f = std::fopen(path.c_str(), ModeText(mode));
  }
  if (!f) {
    error_ = WhyNotOpened(path, mode);
    return nullptr;
  }
  error_ = FileError::None;
  return std::make_unique<StdTextFile>(f, mode);
}

bool DosFileSystem::exists(const std::string& name) {
  std::string path;
  if (!hostPath(name, path)) return false;
  struct stat st;
  const bool there = ::stat(path.c_str(), &st) == 0;
  error_ = there ? FileError::None : FileError::NotFound;
  return there;
}

bool DosFileSystem::remove(const std::string& name) {
  std::string path;
  if (!hostPath(name, path)) return false;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error_ = FileError::NotFound;
    return false;
  }
  const bool ok = ::unlink(path.c_str()) == 0;
  error_ = ok ? FileError::None : FileError::Access;
  return ok;
}

bool DosFileSystem::move(const std::string& from, const std::string& to, bool overwrite) {
  std::string a, b;
  if (!hostPath(from, a) || !hostPath(to, b)) return false;
  struct stat st;
  if (::stat(a.c_str(), &st) != 0) {
    error_ = FileError::NotFound;
    return false;
  }
  if (!overwrite && ::stat(b.c_str(), &st) == 0) {  // DOS refuses to rename onto an existing name
    error_ = FileError::Access;
    return false;
  }
  const bool ok = ::rename(a.c_str(), b.c_str()) == 0;  // atomic on one file system
  error_ = ok ? FileError::None : FileError::Access;
  return ok;
}

bool DosFileSystem::rename(const std::string& from, const std::string& to) {
  return move(from, to, false);
}

bool DosFileSystem::replace(const std::string& from, const std::string& to) {
  return move(from, to, true);
}

bool DosFileSystem::makeDir(const std::string& name) {
  auto path = resolve(name);
  if (!path) return false;
  std::error_code ec;
  if (!fs::is_directory(path->parent_path(), ec)) {
    error_ = FileError::PathNotFound;
    return false;
  }
  bool made = fs::create_directory(*path, ec);
  error_ = made ? FileError::None : FileError::Access;
  return made;
}

std::vector<std::string> DosFileSystem::list(const std::string& pattern) {
  std::vector<std::string> out;
  std::string p = pattern;
  std::replace(p.begin(), p.end(), '/', '\\');
  std::size_t cut = p.find_last_of('\\');
  std::string dirPart = cut == std::string::npos ? "" : p.substr(0, cut);
  std::string namePart = cut == std::string::npos ? p : p.substr(cut + 1);
  namePart.erase(namePart.find_last_not_of(' ') + 1);
  fs::path dir = home_;
  if (!dirPart.empty() && dirPart != "\\" && dirPart.find_first_not_of('\\') != std::string::npos) {
    auto d = resolve(dirPart);
    if (!d) return out;
    dir = *d;
  }
  std::string prefix = dirPart;
  while (!prefix.empty() && prefix.front() == '\\') prefix.erase(0, 1);
  if (!prefix.empty()) prefix += '\\';
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error_ = FileError::PathNotFound;
    return out;
  }
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (it->is_regular_file(ec) && WildcardMatch(namePart.empty() ? "*" : namePart, n))
      out.push_back(prefix + n);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    std::string ua = AsciiUpper(a), ub = AsciiUpper(b);
    return ua != ub ? ua < ub : a < b;
  });
  error_ = out.empty() ? FileError::NotFound : FileError::None;
  return out;
}

}  // namespace toka
