/*
 * Checks the path from arguments to a started program: parsing options, reading and writing the
 * settings file, choosing the home folder and starting a launch. The home tests build a state on
 * disk first, then inspect both the returned path and the files left behind. For options and homes
 * a failure must show twice, as a false or empty result and as an error text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/CommandLine.h"
#include "platform/Launch.h"
#include "platform/common/HomeDir.h"
#include "platform/common/ProgramSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace toka {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  CommandLine c;
  std::string error;
  // A value may be the next argument or follow an equals sign, as in --max-rows=25, and --port may
  // be repeated.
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
  // Arguments that are not options are joined by a space in their order, even with options
  // standing between them.
  EXPECT_EQ(c.programText, "/ABC extra");
  EXPECT_EQ(c.home, "h");
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.display, "cga");
  EXPECT_EQ(c.maxRows, 25);
  EXPECT_EQ(c.clock, "01-02-2003 04:05:06");
  EXPECT_EQ(c.runFor, 60);
  EXPECT_EQ(c.keys, "Q");
  EXPECT_EQ(c.keysFile, "k.txt");
  // Port names are brought to one form: com1 becomes COM1, and the colon of COM2: is dropped. The
  // vector keeps the order given.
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
  // A negative value means that no run time was given. The next test has -1 refused as input, so
  // the two cannot be confused.
  EXPECT_LT(c.runFor, 0);
  EXPECT_EQ(c.programText, "");
}

TEST(CommandLine, RefusesBadOptionsAndValues) {
  // Numbers must be whole and in range: 30 rows is refused although 25 is accepted above, and 2.5
  // is not cut down to 2. The lone --home lacks its value.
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
  // Loading succeeds despite the malformed lines. Spaces around the equals sign go, the port name
  // is upper-cased, and the colons in tcp:host:4001 stay part of the value.
  ASSERT_TRUE(s.load(dir.path()));
  EXPECT_EQ(s.ports, (std::map<std::string, std::string>{{"COM1", "/dev/ttyUSB0"},
                                                         {"COM2", "tcp:host:4001"}}));
  // The later line "scale many" holds no number and leaves the 2 already read in place.
  EXPECT_EQ(s.scale, 2);
  s.ports["COM1"] = "/dev/serial/by-id/usb-tnc";
  ASSERT_TRUE(s.save(dir.path()));
  ProgramSettings again;
  ASSERT_TRUE(again.load(dir.path()));
  EXPECT_EQ(again.ports.at("COM1"), "/dev/serial/by-id/usb-tnc");
  // Lines that could not be used, the comment included, survive the save in their order, so
  // changing one port loses nothing the user wrote.
  EXPECT_EQ(again.otherLines,
            (std::vector<std::string>{"# my station", "port COM9=x", "scale many", "garbage"}));
  ProgramSettings missing;
  EXPECT_FALSE(missing.load(dir.path() / "nowhere"));
}

TEST(ProgramSettings, TodaysFormsSwitch) {
  struct Case {
    const char* text;
    // Empty means that no usable on or off was read, which differs from an explicit off.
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
  // The folder plain has no map list, yet it wins over cwd because it was named explicitly and is
  // not empty.
  EXPECT_EQ(ChooseHomeFrom(dir.file("plain"), dir.path() / "cwd", "", "", error),
            dir.path() / "plain");
  EXPECT_EQ(ChooseHomeFrom("", dir.path() / "cwd", "", "", error), dir.path() / "cwd");
  // A missing folder with nothing to copy it from.
  EXPECT_TRUE(ChooseHomeFrom(dir.file("none"), dir.path() / "cwd", "", "", error).empty());
  EXPECT_FALSE(error.empty());
  auto user = dir.path() / "share" / "toka";
  // No folder is given and the working folder has no map list, so the user folder is created from
  // the installed data.
  EXPECT_EQ(ChooseHomeFrom("", dir.path() / "plain", user, dir.path() / "installed", error), user);
  EXPECT_EQ(dir.read("share/toka/MAPS/a.map"), "m");
  // The demo station's configuration stays behind: a new user is asked.
  EXPECT_FALSE(std::filesystem::exists(user / "CFIG66a.TOK"));
  // An existing user folder is used as it is, not copied over again.
  dir.write("share/toka/MAPS/a.map", "changed");
  EXPECT_EQ(ChooseHomeFrom("", dir.path() / "plain", user, dir.path() / "installed", error), user);
  EXPECT_EQ(dir.read("share/toka/MAPS/a.map"), "changed");
  // Installed into ~/.local, the user folder is the installed data itself.
  error.clear();
  // One path serves as both user and installed folder here. It must yield no home, even though a
  // map list is in it by now.
  EXPECT_TRUE(ChooseHomeFrom("", dir.path() / "plain", user, user, error).empty());
  EXPECT_NE(error.find("installed data folder"), std::string::npos) << error;
}

TEST(HomeDir, GivenFolderThatIsMissingOrEmptyIsMadeFromTheInstalledData) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* prepare;  // a file to write below the folder's parent first, or ""
    const char* given;    // relative to the scratch folder
    bool installed;       // the installed data is there
    bool made;            // the folder ends with a copy of the installed data
    bool chosen;          // a home results
  };
  const Case cases[] = {
      {"missing", "", "new/home", true, true, true},
      {"empty", "home/", "home", true, true, true},
      {"empty, trailing slash", "home/", "home/", true, true, true},
      // Someone's own folder is used as it is, never filled with data.
      {"not empty", "home/notes.txt", "home", true, false, true},
      {"a file", "home", "home", true, false, false},
      {"nothing installed", "", "new", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    if (c.installed) {
      dir.write("installed/MAPLIST.TOK", "maps");
      dir.write("installed/MAPS/a.map", "m");
      dir.write("installed/RESTORE.TNC", "title\r\nECHO ON\r\n");
      dir.write("installed/CFIG66a.TOK", "demo station");
      // Leaves only the owner's read bit, so that the writable check further down proves the copy
      // does not simply inherit the mode.
      fs::permissions(dir.path() / "installed/MAPS/a.map", fs::perms::owner_read);
    }
    // A trailing slash asks for an empty folder, anything else for a file holding "x". Thus
    // "home/" prepares a folder and "home" a file in its place.
    std::string prepare = c.prepare;
    if (!prepare.empty() && prepare.back() == '/')
      fs::create_directories(dir.path() / prepare);
    else if (!prepare.empty())
      dir.write(prepare, "x");
    std::string error;
    fs::path home =
        ChooseHomeFrom(dir.file(c.given), dir.path() / "cwd", "", dir.path() / "installed", error);
    EXPECT_EQ(!home.empty(), c.chosen) << error;
    // The error text must be set exactly when no home results.
    EXPECT_EQ(home.empty(), !error.empty());
    if (home.empty()) continue;
    EXPECT_TRUE(home.is_absolute());
    // Compares the folders themselves, not their spelling, as the given name may end in a slash.
    EXPECT_EQ(fs::equivalent(home, dir.path() / c.given), true);
    // The folder with only notes.txt must still lack a map list, which shows that nothing was
    // copied into it.
    EXPECT_EQ(HasMapList(home), c.made);
    if (!c.made) continue;
    EXPECT_EQ(dir.read(std::string(c.given) + "/MAPS/a.map"), "m");
    EXPECT_EQ(dir.read(std::string(c.given) + "/RESTORE.TNC"), "title\r\nECHO ON\r\n");
    EXPECT_FALSE(fs::exists(home / "CFIG66a.TOK"));
    // The copy is the user's: a read-only installed file becomes writable.
    EXPECT_NE(fs::status(home / "MAPS/a.map").permissions() & fs::perms::owner_write,
              fs::perms::none);
    // Only the home itself is left beside it, no temporary copy.
    int entries = 0;
    // This also needs a result without a trailing slash: parent_path() of "x/home/" is "x/home",
    // and the loop would then count the home's own contents.
    for (const auto& e : fs::directory_iterator(home.parent_path())) entries += e.exists();
    // The folder "new" holds just the home, while the scratch folder holds home and installed.
    EXPECT_EQ(entries, c.given == std::string("new/home") ? 1 : 2);  // home and installed
  }
}

}  // namespace
}  // namespace toka

namespace toka {
namespace {

// Tones are kept in memory only when a sound log asks for them, so that a
// long run does not grow.
TEST(Launch, TonesAreKeptOnlyForASoundLog) {
  for (bool log : {false, true}) {
    SCOPED_TRACE(log);
    test::TempDir dir;
    dir.write("MAPLIST.TOK", "");  // a home of its own, not a copy of the installed data
    std::vector<std::string> args = {"toka", "--headless", "--home", dir.path().string()};
    // Must come before the pointers are taken below, since growing the vector can move its
    // strings.
    if (log) args.insert(args.end(), {"--sound-log", dir.file("snd.log")});
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which therefore has to stay alive and unchanged
    // while argv is in use.
    for (auto& a : args) argv.push_back(a.data());
    Launch launch;
    ASSERT_TRUE(launch.start(static_cast<int>(argv.size()), argv.data()));
    // A cast to a reference throws if the launch chose another platform, so --headless is checked
    // here too.
    auto& p = dynamic_cast<HeadlessPlatform&>(launch.platform());
    p.sound().tone(800, 3);
    p.sound().beep();
    // One tone and one beep make two events with a log, and none without.
    EXPECT_EQ(p.soundLog().events().size(), log ? 2u : 0u);
  }
}

}  // namespace
}  // namespace toka
