// Writes that fail on the real file system (here: a file-size limit, as a
// full disk does) keep the old file and leave no temporary one behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>

#include "control/App.h"
#include "control/Config.h"
#include "platform/common/HostFile.h"
#include "platform/common/ProgramSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace toka {
namespace {

// Files may not grow beyond the given bytes while this lives; the size
// signal is ignored, as the program ignores it, so a write fails instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit l = saved_;
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FileFaults, HostFilesKeepTheirOldText) {
  for (rlim_t limit : {rlim_t{0}, rlim_t{5}}) {
    SCOPED_TRACE(limit);
    test::TempDir dir;
    dir.write("dump.txt", "old");
    dir.write("toka.ini", "port COM1=/dev/ttyS0\n");
    ProgramSettings s;
    s.ports["COM1"] = "/dev/ttyUSB0";
    s.ports["COM2"] = "/dev/ttyUSB1";
    {
      FileSizeLimit full(limit);
      EXPECT_FALSE(WriteHostFile(dir.path() / "dump.txt", "a longer new text"));
      EXPECT_FALSE(s.save(dir.path()));
    }
    EXPECT_EQ(dir.read("dump.txt"), "old");
    EXPECT_EQ(dir.read("toka.ini"), "port COM1=/dev/ttyS0\n");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"dump.txt", "toka.ini"}));
  }
}

TEST(FileFaults, ConfigurationSaveKeepsTheOldFileAndSaysSo) {
  test::TempDir dir;
  HeadlessPlatform::Options o;
  o.home = dir.path().string();
  HeadlessPlatform p(o);
  App app(p);
  ASSERT_TRUE(WriteConfigFile(app, "\\CFIG66a.TOK"));
  const std::string old = dir.read("CFIG66a.TOK");
  app.settings.ownCall = "W1CHANGED";
  {
    FileSizeLimit full(100);
    EXPECT_FALSE(WriteConfigFile(app, "\\CFIG66a.TOK"));
  }
  EXPECT_EQ(dir.read("CFIG66a.TOK"), old);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"CFIG66a.TOK"});
  EXPECT_EQ(app.err.lastError, 57);
  EXPECT_EQ(app.err.fileContext, "\\CFIG66a.TOK");
}

// The built program under "ulimit -f 0": the save fails, the program is
// not killed and the user's file stays whole.
TEST(FileFaults, ProgramUnderAFileSizeLimitKeepsItsConfiguration) {
  test::TempDir dir;
  std::filesystem::copy(std::string(TOKA_SOURCE_DIR) + "/data", dir.path() / "home",
                        std::filesystem::copy_options::recursive);
  const std::string home = dir.file("home");
  const std::string old = dir.read("home/CFIG66a.TOK");
  ASSERT_FALSE(old.empty());
  std::string cmd = "ulimit -f 0; exec " + std::string(TOKA_BINARY_DIR) +
                    "/toka --headless --home " + home +
                    " --run-for 60 --keys '{wait 2}{Alt-S}S{Enter}{wait 2}' 2>/dev/null";
  int status = std::system(("sh -c \"" + cmd + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.read("home/CFIG66a.TOK"), old);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "home" / "CFIG66a.$$$"));
}

}  // namespace
}  // namespace toka
