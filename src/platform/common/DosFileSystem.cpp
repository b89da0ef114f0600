#include "platform/common/DosFileSystem.h"

#include <dirent.h>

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
bool SplitName(const std::string& name, std::vector<std::string>& parts) {
  parts.clear();
  std::string s = name;
  std::replace(s.begin(), s.end(), '/', '\\');
  if (s.rfind("\\\\", 0) == 0) return false;  // network name
  if (s.find(':') != std::string::npos || s.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('\\', start);
    if (end == std::string::npos) end = s.size();
    std::string part = s.substr(start, end - start);
    const auto dots = std::count(part.begin(), part.end(), '.');
    part.erase(part.find_last_not_of(". ") + 1);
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
    if (i == upper.size() ||
        std::toupper(static_cast<unsigned char>(name[i])) != static_cast<unsigned char>(upper[i]))
      return false;
  return i == upper.size();
}

// The entry of dir whose name equals part whatever its case (exact match
// first; among several, the lowest name), found by reading the folder.
std::string FindPart(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  if (fs::exists(dir / part, ec)) return part;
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

const char* ModeText(FileMode mode) {
  switch (mode) {
    case FileMode::Read:
      return "rb";
    case FileMode::Write:
      return "wb";
    case FileMode::Append:
      return "ab";
  }
  return "rb";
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

std::optional<fs::path> DosFileSystem::resolve(const std::string& name) {
  std::vector<std::string> parts;
  if (!SplitName(name, parts)) {
    error_ = FileError::BadName;
    return std::nullopt;
  }
  if (keepNames_) names_.update();
  std::string p = home_.string();
  for (const std::string& part : parts) {
    std::string found = findPart(p, part);
    if (!p.empty() && p.back() != '/') p += '/';
    p += found;
  }
  return fs::path(std::move(p));
}

bool DosFileSystem::keepsNames(const std::string& folder) {
  if (!keepNames_) return false;
  names_.update();
  std::optional<fs::path> dir = folder.empty() ? std::optional<fs::path>(home_) : resolve(folder);
  return dir && names_.keeps(dir->string());
}

std::unique_ptr<TextFile> DosFileSystem::open(const std::string& name, FileMode mode) {
  auto path = resolve(name);
  if (!path) return nullptr;
  std::error_code ec;
  if (!fs::is_directory(path->parent_path(), ec)) {
    error_ = FileError::PathNotFound;
    return nullptr;
  }
  if (mode == FileMode::Read && !fs::is_regular_file(*path, ec)) {
    error_ = fs::exists(*path, ec) ? FileError::Access : FileError::NotFound;
    return nullptr;
  }
  std::FILE* f = std::fopen(path->c_str(), ModeText(mode));
  if (!f) {
    error_ = FileError::Access;
    return nullptr;
  }
  error_ = FileError::None;
  return std::make_unique<StdTextFile>(f, mode);
}

bool DosFileSystem::exists(const std::string& name) {
  auto path = resolve(name);
  if (!path) return false;
  std::error_code ec;
  bool there = fs::exists(*path, ec);
  error_ = there ? FileError::None : FileError::NotFound;
  return there;
}

bool DosFileSystem::remove(const std::string& name) {
  auto path = resolve(name);
  if (!path) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) {
    error_ = FileError::NotFound;
    return false;
  }
  bool ok = fs::remove(*path, ec);
  error_ = ok ? FileError::None : FileError::Access;
  return ok;
}

bool DosFileSystem::move(const std::string& from, const std::string& to, bool overwrite) {
  auto a = resolve(from);
  if (!a) return false;
  auto b = resolve(to);
  if (!b) return false;
  std::error_code ec;
  if (!fs::exists(*a, ec)) {
    error_ = FileError::NotFound;
    return false;
  }
  if (!overwrite && fs::exists(*b, ec)) {  // DOS refuses to rename onto an existing name
    error_ = FileError::Access;
    return false;
  }
  fs::rename(*a, *b, ec);  // atomic on one file system
  error_ = ec ? FileError::Access : FileError::None;
  return !ec;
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
