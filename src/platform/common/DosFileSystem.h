// Files of the home directory named the DOS way. Names never leave the home:
// ".." parts, drive letters and network names are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"

namespace toka {

class DosFileSystem : public FileSystem {
 public:
  explicit DosFileSystem(std::filesystem::path home);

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

 private:
  bool move(const std::string& from, const std::string& to, bool overwrite);
  std::filesystem::path home_;
  FileError error_ = FileError::None;
};

// DOS wildcard match of one name part: * any run, ? any one character,
// letters compared without case.
bool WildcardMatch(const std::string& pattern, const std::string& name);

}  // namespace toka
