// Files of the home directory named the DOS way. Names never leave the home:
// ".." parts, drive letters and network names are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/common/FolderNames.h"

namespace toka {

class DosFileSystem : public FileSystem {
 public:
  // keepNames false: every look-up of a name new to a folder reads the
  // folder (the plain way, which the kept names are tested against).
  explicit DosFileSystem(std::filesystem::path home, bool keepNames = true);

  std::unique_ptr<TextFile> open(const std::string& name, FileMode mode) override;
  bool exists(const std::string& name) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool replace(const std::string& from, const std::string& to) override;
  bool makeDir(const std::string& name) override;
  std::vector<std::string> list(const std::string& pattern) override;
  std::string homePath() const override { return home_.string(); }
  FileError lastError() const override { return error_; }

  // The host path of a DOS name: each existing part found whatever its
  // case, missing parts kept as given. Empty (with lastError BadName) when
  // the name is refused.
  std::optional<std::filesystem::path> resolve(const std::string& name);

  // Whether the names of a folder (a DOS name, "" for the home) are kept
  // rather than read at each look-up (for tests).
  bool keepsNames(const std::string& folder);

 private:
  bool move(const std::string& from, const std::string& to, bool overwrite);
  // resolve() as a plain string.
  bool hostPath(const std::string& name, std::string& path);
  std::string findPart(const std::string& dir, const std::string& part);
  std::filesystem::path home_;
  bool keepNames_;
  std::vector<std::string_view> parts_;  // of the name being looked up
  FolderNames names_;
  FileError error_ = FileError::None;
};

// DOS wildcard match of one name part: * any run, ? any one character,
// letters compared without case.
bool WildcardMatch(const std::string& pattern, const std::string& name);

}  // namespace toka
