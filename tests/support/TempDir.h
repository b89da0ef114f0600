// A fresh scratch folder per test, removed afterwards. Made in $TMPDIR when
// set, else in /dev/shm when there is one (a memory file system keeps the
// many small test homes off the disk), else in the system's temp folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace toka::test {

class TempDir {
 public:
  TempDir() {
    std::error_code ec;
    const char* tmpdir = std::getenv("TMPDIR");
    if ((!tmpdir || !*tmpdir) && std::filesystem::is_directory("/dev/shm", ec))
      path_ = Make("/dev/shm");
    if (path_.empty()) path_ = Make(std::filesystem::temp_directory_path());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static std::filesystem::path Make(const std::filesystem::path& parent) {
    std::string tmpl = (parent / "toka-test-XXXXXX").string();
    const char* made = mkdtemp(tmpl.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
  }
  std::filesystem::path path_;
};

}  // namespace toka::test
