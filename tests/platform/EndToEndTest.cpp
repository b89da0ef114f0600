// Runs the built program headless and checks its exit status and dumps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/TempDir.h"

namespace toka {
namespace {

// The arguments go to the shell unquoted, so callers must quote any that contain spaces or braces.
// Returns the exit status, or -1 if the program did not exit normally, for instance when killed by
// a signal.
int RunToka(const std::string& args) {
  std::string cmd = std::string(TOKA_BINARY_DIR) + "/toka --headless " + args + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EndToEnd, HeadlessRunWritesEveryDump) {
  test::TempDir dir;
  // Even an empty map list makes the folder non-empty, so it is used as it stands.
  dir.write("home/MAPLIST.TOK", "");
  dir.write("lines.txt", "W1AW>APRS:>hello\n");
  std::string home = dir.file("home");
  int rc =
      RunToka("--home " + home + " --run-for 3 --port COM1=lines:" + dir.file("lines.txt") +
          " --screenshot " + dir.file("s.png") + " --text-dump " + dir.file("t.txt") +
          " --state-dump " + dir.file("st.txt") + " --tx-log " + dir.file("tx.log") +
          " --sound-log " + dir.file("snd.log") + " --keys '{text " + dir.file("mid.txt") + "}'");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(dir.read("s.png").substr(0, 4), "\x89PNG");
  EXPECT_NE(dir.read("t.txt").find("toka"), std::string::npos);
  EXPECT_NE(dir.read("mid.txt").find("toka"), std::string::npos);
  std::string state = dir.read("st.txt");
  // Position 0 means the dump has to begin with this section.
  EXPECT_EQ(state.find("[PLIST]"), 0u);
  EXPECT_NE(state.find("[SETTINGS]"), std::string::npos);
  // Only existence is checked for the two logs, so they may be empty.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "tx.log"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "snd.log"));
}

TEST(EndToEnd, QuitEndsTheRunAndBadInputFails) {
  test::TempDir dir;
  dir.write("home/MAPLIST.TOK", "");
  std::string home = dir.file("home");
  // No --run-for is given, so the Q key alone has to end the run.
  EXPECT_EQ(RunToka("--home " + home + " --keys Q --text-dump " + dir.file("t.txt")), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "t.txt"));
  EXPECT_NE(RunToka("--home " + home + " --keys '{Nope}'"), 0);
  EXPECT_NE(RunToka("--home " + home + " --bogus"), 0);
  // A missing home is made; a file in its place cannot be.
  EXPECT_NE(RunToka("--home " + dir.file("home/MAPLIST.TOK") + " --run-for 1"), 0);
  // The home is valid here, which leaves the impossible month and day as the reason to fail.
  EXPECT_NE(RunToka("--home " + home + " --clock 99-99-2024 --run-for 1"), 0);
}

}  // namespace
}  // namespace toka
