// Through the program: the quit writes BACKUP.BK, and the next run's FILE
// Load brings the stations back.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::ScratchHome;
using test::Section;

TEST(SystemBackup, TheQuitBackupReloadsTheStationsInTheNextRun) {
  ScratchHome h;
  h.write("lines.txt",
          "@2 W1ABC>TOKA:!3900.00N/07700.00W-home\n"
          "@3 K2DEF-9>TOKA:!3910.00N/07650.00W>mobile\n");
  // The quit keys wait until 10 s, so both timed lines, at 2 and 3 s, are in before the backup is
  // written.
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 60 --port COM1=lines:" +
                          h.file("lines.txt") + " --keys '{wait 10}QQ0{Enter}{Enter}'" +
                          " --state-dump " + h.file("before.txt")),
            0);
  const std::string backup = h.read("home/BAKS/BACKUP.BK");
  // Calls are padded to ten columns (W1ABC and five blanks), and the leading line break pins each
  // record to a line start.
  ASSERT_NE(backup.find("\r\np,W1ABC     "), std::string::npos) << backup;
  ASSERT_NE(backup.find("\r\np,K2DEF-9   "), std::string::npos) << backup;

  // Same home, so the backup is there to load, but no lines file: the stations can't come from the
  // port.
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 30 --port COM1=null"
                          " --keys '{wait 5}FLB{Enter}'" +
                          " --state-dump " + h.file("after.txt")),
            0);
  const std::string before = h.read("before.txt"), after = h.read("after.txt");
  // Whole sections are compared, so order and receipt stamps must survive too.
  EXPECT_EQ(Section(after, "PLIST"), Section(before, "PLIST"));
  EXPECT_EQ(Section(after, "ALL"), Section(before, "ALL"));
}

}  // namespace
}  // namespace toka
