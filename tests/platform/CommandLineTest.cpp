#include <gtest/gtest.h>

#include <optional>

#include "platform/CommandLine.h"
#include "support/TempDir.h"
#include "platform/common/HomeDir.h"
#include "platform/common/ProgramSettings.h"

namespace toka {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"/ABC",
                                "--home",
                                "h",
                                "--headless",
                                "--display",
                                "cga",
                                "--max-rows=25",
                                "--clock",
                                "01-02-2003 04:05:06",
                                "--run-for",
                                "60",
                                "--keys",
                                "Q",
                                "--keys-file",
                                "k.txt",
                                "--port",
                                "com1=pty",
                                "--port",
                                "COM2:=/dev/ttyS0",
                                "--screenshot",
                                "s.png",
                                "--text-dump",
                                "t",
                                "--state-dump",
                                "st",
                                "--tx-log",
                                "tx",
                                "--sound-log",
                                "snd",
                                "--scale",
                                "3",
                                "extra"},
                               c, error))
      << error;
  EXPECT_EQ(c.programText, "/ABC extra");
  EXPECT_EQ(c.home, "h");
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.display, "cga");
  EXPECT_EQ(c.maxRows, 25);
  EXPECT_EQ(c.clock, "01-02-2003 04:05:06");
  EXPECT_EQ(c.runFor, 60);
  EXPECT_EQ(c.keys, "Q");
  EXPECT_EQ(c.keysFile, "k.txt");
  EXPECT_EQ(c.ports, (std::vector<std::pair<std::string, std::string>>{{"COM1", "pty"},
                                                                       {"COM2", "/dev/ttyS0"}}));
  EXPECT_EQ(c.screenshot, "s.png");
  EXPECT_EQ(c.textDump, "t");
  EXPECT_EQ(c.stateDump, "st");
  EXPECT_EQ(c.txLog, "tx");
  EXPECT_EQ(c.soundLog, "snd");
  EXPECT_EQ(c.scale, 3);
}

TEST(CommandLine, KeepsDefaultsWithoutOptions) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({}, c, error));
  EXPECT_FALSE(c.headless);
  EXPECT_EQ(c.display, "ega");
  EXPECT_EQ(c.maxRows, 43);
  EXPECT_LT(c.runFor, 0);
  EXPECT_EQ(c.programText, "");
}

TEST(CommandLine, RefusesBadOptionsAndValues) {
  const std::vector<std::vector<std::string>> cases = {
      {"--nope"},          {"--display", "vga"}, {"--max-rows", "30"}, {"--run-for", "x"},
      {"--run-for", "-1"}, {"--scale", "0"},     {"--scale", "2.5"},   {"--port", "COM5=pty"},
      {"--port", "COM1="}, {"--port", "pty"},    {"--home"},
  };
  for (const auto& args : cases) {
    CommandLine c;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, c, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(ProgramSettings, ReadsTolerantlyAndWritesBack) {
  test::TempDir dir;
  dir.write("toka.ini",
            "# my station\nport COM1=/dev/ttyUSB0\nport com2 = tcp:host:4001\n"
            "port COM9=x\nscale 2\nscale many\ngarbage\n");
  ProgramSettings s;
  ASSERT_TRUE(s.load(dir.path()));
  EXPECT_EQ(s.ports, (std::map<std::string, std::string>{{"COM1", "/dev/ttyUSB0"},
                                                         {"COM2", "tcp:host:4001"}}));
  EXPECT_EQ(s.scale, 2);
  s.ports["COM1"] = "/dev/serial/by-id/usb-tnc";
  ASSERT_TRUE(s.save(dir.path()));
  ProgramSettings again;
  ASSERT_TRUE(again.load(dir.path()));
  EXPECT_EQ(again.ports.at("COM1"), "/dev/serial/by-id/usb-tnc");
  EXPECT_EQ(again.otherLines,
            (std::vector<std::string>{"# my station", "port COM9=x", "scale many", "garbage"}));
  ProgramSettings missing;
  EXPECT_FALSE(missing.load(dir.path() / "nowhere"));
}

TEST(ProgramSettings, TodaysFormsSwitch) {
  struct Case {
    const char* text;
    std::optional<bool> value;
    const char* written;
  };
  const Case cases[] = {
      {"todays_forms off\n", false, "todays_forms off\n"},
      {"  todays_forms on \n", true, "todays_forms on\n"},
      {"todays_forms maybe\n", std::nullopt, "todays_forms maybe\n"},  // kept as it stands
      {"scale 2\n", std::nullopt, "scale 2\n"},
  };
  for (const Case& c : cases) {
    ProgramSettings s;
    s.parse(c.text);
    EXPECT_EQ(s.todaysForms, c.value) << c.text;
    EXPECT_EQ(s.text(), c.written) << c.text;
  }
}

TEST(HomeDir, PicksGivenThenMapListFolderThenUserData) {
  test::TempDir dir;
  dir.write("cwd/maplist.Tok", "x");
  dir.write("plain/readme", "x");
  dir.write("installed/MAPLIST.TOK", "maps");
  dir.write("installed/MAPS/a.map", "m");
  dir.write("installed/CFIG66a.TOK", "demo station");
  std::string error;
  EXPECT_EQ(ChooseHomeFrom(dir.file("plain"), dir.path() / "cwd", "", "", error),
            dir.path() / "plain");
  EXPECT_EQ(ChooseHomeFrom("", dir.path() / "cwd", "", "", error), dir.path() / "cwd");
  EXPECT_TRUE(ChooseHomeFrom(dir.file("none"), dir.path() / "cwd", "", "", error).empty());
  EXPECT_FALSE(error.empty());
  auto user = dir.path() / "share" / "toka";
  EXPECT_EQ(ChooseHomeFrom("", dir.path() / "plain", user, dir.path() / "installed", error), user);
  EXPECT_EQ(dir.read("share/toka/MAPS/a.map"), "m");
  // The demo station's configuration stays behind: a new user is asked.
  EXPECT_FALSE(std::filesystem::exists(user / "CFIG66a.TOK"));
  // An existing user folder is used as it is, not copied over again.
  dir.write("share/toka/MAPS/a.map", "changed");
  EXPECT_EQ(ChooseHomeFrom("", dir.path() / "plain", user, dir.path() / "installed", error), user);
  EXPECT_EQ(dir.read("share/toka/MAPS/a.map"), "changed");
}

}  // namespace
}  // namespace toka
