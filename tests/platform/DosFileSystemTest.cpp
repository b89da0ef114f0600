/*
 * Checks that DOS-style names reach the right files below one home folder on a host whose names
 * may differ in case. The fixture lays out a small home, and the tests open, create, rename,
 * remove and list through the file system object, then often look at the host folder directly to
 * see what really happened. Failed opens are also judged by the error they leave behind.
 */
#include <gtest/gtest.h>

#include "platform/common/DosFileSystem.h"
#include "support/TempDir.h"

namespace toka {
namespace {

class DosFiles : public ::testing::Test {
 protected:
  // The mixed case of these names is deliberate, as it makes the look-ups depend on folding.
  void SetUp() override {
    dir.write("MAPLIST.TOK", "list");
    dir.write("System/CapGrid.dat", "grid");
    dir.write("BAKS/a1.bk", "1");
    dir.write("BAKS/B2.BK", "2");
    dir.write("BAKS/notes.txt", "3");
  }
  std::string read(const std::string& name) {
    auto f = fs.open(name, FileMode::Read);
    // The marker differs from all the contents written above, so a failed open cannot pass for a
    // read.
    if (!f) return "<none>";
    std::string line;
    f->readLine(line);
    return line;
  }
  test::TempDir dir;
  // Declared after dir because members are initialised in that order and this one needs the
  // folder's path.
  DosFileSystem fs{dir.path()};
};

TEST_F(DosFiles, FindsExistingNamesWhateverTheirCase) {
  struct Case {
    std::string name, content;
  };
  // Trailing dots and spaces are dropped from each part of a name, so "SYSTEM." finds System, and
  // a part such as ". " means the current folder. A leading backslash stands for the home.
  const Case cases[] = {
      {"MAPLIST.TOK", "list"},
      {"maplist.tok", "list"},
      {"\\MapList.Tok", "list"},
      {"MAPLIST.TOK  ", "list"},
      {"SYSTEM\\CAPGRID.dat", "grid"},
      {"\\system\\capgrid.DAT", "grid"},
      {"system/capgrid.dat", "grid"},
      {"SYSTEM  \\CAPGRID.DAT ", "grid"},
      {".\\SYSTEM\\CAPGRID.DAT", "grid"},
      {". \\SYSTEM.\\CAPGRID.DAT. .", "grid"},
      {"MAPLIST.TOK.", "list"},
      {"MAPLIST.TOK..  ", "list"},
      {"NOSUCH.TOK", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.name), c.content) << c.name;
}

TEST_F(DosFiles, RefusesNamesThatLeaveTheHome) {
  // The file really exists beside the home, so a refusal cannot be mistaken for a missing file.
  dir.write("../outside.txt", "secret");
  for (std::string bad : {"..\\outside.txt", "SYSTEM\\..\\..\\outside.txt", "C:\\AUTOEXEC.BAT",
                          "\\\\server\\share\\x", "", "\\", "a:b", "...\\outside.txt",
                          ".. \\outside.txt", ". .\\outside.txt", "..../outside.txt",
                          "SYSTEM/...\\outside.txt", "\\.\\.. .\\outside.txt", "..", "..."}) {
    EXPECT_EQ(fs.open(bad, FileMode::Read), nullptr) << bad;
    EXPECT_EQ(fs.open(bad, FileMode::Write), nullptr) << bad;
    // The name itself must be blamed, not a file that was not found.
    EXPECT_EQ(fs.lastError(), FileError::BadName) << bad;
    EXPECT_FALSE(fs.exists(bad)) << bad;
  }
  std::filesystem::remove(dir.path().parent_path() / "outside.txt");
}

TEST_F(DosFiles, ReportsWhyAnOpenFailed) {
  EXPECT_EQ(fs.open("NOSUCH.TXT", FileMode::Read), nullptr);
  EXPECT_EQ(fs.lastError(), FileError::NotFound);
  EXPECT_EQ(fs.open("NODIR\\X.TXT", FileMode::Write), nullptr);
  EXPECT_EQ(fs.lastError(), FileError::PathNotFound);
  EXPECT_NE(fs.open("maplist.tok", FileMode::Read), nullptr);
  // A successful open clears the error left by the failed one before it.
  EXPECT_EQ(fs.lastError(), FileError::None);
}

TEST_F(DosFiles, CreatesNewNamesAsGivenAndReusesExistingOnes) {
  // The folder part matches the existing BAKS, while the new file keeps the letters as typed.
  auto f = fs.open("baks\\New.BK", FileMode::Write);
  ASSERT_NE(f, nullptr);
  f->write("x\r\n");
  f->close();
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BAKS" / "New.BK"));
  auto g = fs.open("MAPLIST.tok", FileMode::Append);
  ASSERT_NE(g, nullptr);
  g->write("+more");
  g->close();
  EXPECT_EQ(dir.read("MAPLIST.TOK"), "list+more");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "MAPLIST.tok"));
}

TEST_F(DosFiles, RemovesRenamesAndMakesFolders) {
  EXPECT_TRUE(fs.makeDir("HSTS"));
  EXPECT_FALSE(fs.makeDir("HSTS"));
  EXPECT_TRUE(fs.rename("baks\\A1.BK", "hsts\\moved.bk"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "HSTS" / "moved.bk"));
  // The target is found despite its case, so an existing file is not overwritten.
  EXPECT_FALSE(fs.rename("baks\\B2.BK", "HSTS\\MOVED.BK"));  // target exists
  EXPECT_FALSE(fs.rename("nothing", "x"));
  EXPECT_TRUE(fs.remove("hsts\\MOVED.BK"));
  EXPECT_FALSE(fs.remove("hsts\\MOVED.BK"));
  EXPECT_EQ(fs.lastError(), FileError::NotFound);
}

TEST_F(DosFiles, ListsMatchingNamesSorted) {
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  };
  // Results repeat the folder as typed, without a leading backslash, but give file names as
  // stored. Sorting ignores case: a1.bk precedes B2.BK, which plain byte order would reverse.
  const Case cases[] = {
      {"BAKS\\*.BK", {"BAKS\\a1.bk", "BAKS\\B2.BK"}},
      {"baks\\?2.*", {"baks\\B2.BK"}},
      {"\\BAKS\\*.*", {"BAKS\\a1.bk", "BAKS\\B2.BK", "BAKS\\notes.txt"}},
      {"*.TOK", {"MAPLIST.TOK"}},
      {"BAKS\\*.XYZ", {}},
      {"NODIR\\*.*", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(fs.list(c.pattern), c.names) << c.pattern;
}

TEST(Wildcard, MatchesTheDosWay) {
  struct Case {
    std::string pattern, name;
    bool match;
  };
  // The pattern *.* also matches README, which has no dot, and a question mark does not stretch
  // over two characters.
  const Case cases[] = {
      {"*", "anything", true},  {"*.BK", "x.bk", true},
      {"*.BK", "x.bkk", false}, {"?.BK", "ab.bk", false},
      {"A*Z", "abcz", true},    {"A*Z", "abcza", false},
      {"*.*", "README", true},  {"TK*.HST", "TK011230.HST", true},
      {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace toka
