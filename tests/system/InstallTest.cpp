// The installed program: cmake --install into a scratch prefix, then the
// installed toka run away from the source tree on a user with no home yet.
#include <gtest/gtest.h>

#include <filesystem>

#include "system/SystemRun.h"

namespace toka {
namespace {

namespace fs = std::filesystem;
using test::RunTimed;
using test::Section;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SystemInstall, InstalledProgramMakesANewUsersHomeFromItsOwnData) {
  test::TempDir dir;
  const std::string prefix = dir.file("usr");
  ASSERT_EQ(RunTimed("cmake --install " + std::string(TOKA_BINARY_DIR) + " --prefix " + prefix +
                         " >" + dir.file("install.txt"),
                     dir.file("install-err.txt")),
            0)
      << dir.read("install-err.txt");
  for (const char* file :
       {"bin/toka", "bin/simtnc", "bin/trafficgen", "bin/simdf", "share/toka/MAPLIST.TOK",
        "share/toka/RESTORE.TNC", "share/toka/DEMO/TRAFFIC.TXT"})
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "usr" / file)) << file;
  EXPECT_FALSE(fs::is_empty(dir.path() / "usr/share/toka/MAPS"));
  // A mark in the installed data shows where the new home was copied from.
  dir.write("usr/share/toka/INSTALLED.TXT", "from the prefix");

  // A fresh user in an empty folder: no --home, no $XDG_DATA_HOME.
  fs::create_directories(dir.path() / "work");
  const std::string run = "env -C " + dir.file("work") +
                          " -u XDG_DATA_HOME HOME=" + dir.file("user") + " " + prefix +
                          "/bin/toka --headless";
  const std::string args =
      " --port COM1=sim:" + prefix + "/share/toka/DEMO/TRAFFIC.TXT" +
      " --run-for 30 --state-dump " + dir.file("s.txt") + " --text-dump " + dir.file("t.txt") +
      " --keys 'W1AW{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}'";
  ASSERT_EQ(RunTimed(run + args, dir.file("err.txt")), 0) << dir.read("err.txt");
  const std::string home = "user/.local/share/toka/";
  EXPECT_EQ(dir.read(home + "INSTALLED.TXT"), "from the prefix");
  EXPECT_EQ(dir.read(home + "CFIG66a.TOK").substr(0, 4), "W1AW");
  std::string dump = dir.read("s.txt");
  EXPECT_TRUE(Has(dump, "map_list=\"MAPLIST.TOK\"")) << dump;
  EXPECT_FALSE(Has(Section(dump, "PLIST"), "count=0")) << Section(dump, "PLIST");
  // The map of the map list's centre is drawn, with its place names.
  EXPECT_TRUE(Has(dir.read("t.txt"), "Washington")) << dir.read("t.txt");

  // Without its data the installed program says so; it never falls back
  // on the source tree it was built from.
  fs::remove_all(dir.path() / "usr/share/toka");
  fs::remove_all(dir.path() / "user");
  EXPECT_NE(RunTimed(run + args, dir.file("err2.txt")), 0);
  EXPECT_TRUE(Has(dir.read("err2.txt"), "no installed data folder")) << dir.read("err2.txt");
  EXPECT_FALSE(fs::exists(dir.path() / "user/.local/share/toka"));
}

}  // namespace
}  // namespace toka
