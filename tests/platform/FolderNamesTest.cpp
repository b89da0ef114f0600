// The kept folder names against reading the folder at every look-up: the
// same operations run in two homes, one with each, must find the same
// names at every step and leave the same files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/common/DosFileSystem.h"
#include "support/TempDir.h"

namespace toka {
namespace {

namespace fs = std::filesystem;

enum class Op {
  Write,        // ours: write the DOS name a (content a)
  Replace,      // ours: put a in the place of b
  Remove,       // ours: remove a
  OutsideFile,  // another program: the host file a (exact case) appears
  OutsideMove,  // another program: host path a renamed to b
  OutsideGone,  // another program: host path a removed (a folder with its files)
  OutsideDir,   // another program: the host folder a appears
  OutsideLink,  // another program: the host link a to b appears (b need not exist)
  OutsideMany,  // another program: more files appear in folder a than the reports hold
};

struct Step {
  Op op;
  std::string a, b = {};
};

struct Case {
  std::string title;
  std::vector<Step> steps;
};

// Names looked up after every step, in several cases of their letters.
const char* const kProbes[] = {"HSTS",
                               "hsts\\",
                               "HSTS\\TK1.HST",
                               "hsts\\tk1.hst",
                               "Hsts\\Tk1.Hst",
                               "HSTS\\TK1.$$$",
                               "HSTS\\TK2.HST",
                               "hsts\\tk2.HST",
                               "HSTS\\SUB\\X.TXT",
                               "hsts\\sub\\x.txt",
                               "LOGS\\BL1.LOG",
                               "logs\\bl1.log",
                               "OLD\\TK1.HST",
                               "old\\tk1.hst",
                               "MANY\\F100.TXT",
                               "many\\f9999.txt",
                               "many\\last.txt"};

class Home {
 public:
  explicit Home(bool keep) : files(dir.path(), keep) {
    fs::create_directories(dir.path() / "HSTS");
    fs::create_directories(dir.path() / "LOGS");
  }

  void run(const Step& s) {
    const fs::path host = dir.path() / s.a;
    switch (s.op) {
      case Op::Write:
        if (auto f = files.open(s.a, FileMode::Write)) {
          f->write(s.a);
          f->close();
        }
        break;
      case Op::Replace:
        files.replace(s.a, s.b);
        break;
      case Op::Remove:
        files.remove(s.a);
        break;
      case Op::OutsideFile:
        std::ofstream(host, std::ios::binary) << "outside " << s.a;
        break;
      case Op::OutsideMove:
        fs::rename(host, dir.path() / s.b);
        break;
      case Op::OutsideGone:
        fs::remove_all(host);
        break;
      case Op::OutsideDir:
        fs::create_directories(host);
        break;
      case Op::OutsideLink:
        fs::create_symlink(s.b, host);
        break;
      case Op::OutsideMany: {
        fs::create_directories(host);
        int limit = 16384;
        std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> limit;
        for (int i = 0; i <= limit + 10; ++i)
          std::ofstream(host / ("f" + std::to_string(i) + ".txt"));
        std::ofstream(host / "Last.txt");  // past the reports held
        break;
      }
    }
  }

  // Where each probe leads, relative to the home.
  std::vector<std::string> found() {
    std::vector<std::string> out;
    for (const char* p : kProbes) {
      auto path = files.resolve(p);
      out.push_back(path ? fs::relative(*path, dir.path()).string() : "<refused>");
    }
    return out;
  }

  // Every file and folder left, with the contents of the files.
  std::map<std::string, std::string> tree() const {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
      const std::string rel = fs::relative(e.path(), dir.path()).string();
      out[rel] = e.is_directory() ? "<dir>" : dir.read(rel);
    }
    return out;
  }

  test::TempDir dir;
  DosFileSystem files;
};

TEST(FolderNames, FindTheSameNamesAsReadingTheFolder) {
  const Case cases[] = {
      {"our temporary name renamed over the history, twice",
       {{Op::Write, "HSTS\\TK1.$$$"},
        {Op::Replace, "HSTS\\TK1.$$$", "HSTS\\TK1.HST"},
        {Op::Write, "hsts\\tk1.$$$"},
        {Op::Replace, "hsts\\tk1.$$$", "Hsts\\tk1.hst"},
        {Op::Remove, "HSTS\\tk1.HST"}}},
      {"a file copied in under a name of another case than ours",
       {{Op::Write, "HSTS\\TK2.HST"},
        {Op::OutsideFile, "HSTS/tk1.hst"},
        {Op::Write, "HSTS\\TK1.HST"},
        {Op::OutsideFile, "HSTS/TK2.hst"},
        {Op::Remove, "hsts\\tk2.hst"},
        {Op::Remove, "hsts\\tk2.hst"}}},
      {"several names differing in case only: the lowest is found",
       {{Op::OutsideFile, "HSTS/tk1.hst"},
        {Op::OutsideFile, "HSTS/Tk1.hst"},
        {Op::Write, "HSTS\\TK1.HST"},
        {Op::OutsideFile, "HSTS/TK1.HST"},
        {Op::Remove, "HSTS\\TK1.HST"},
        {Op::Write, "hsts\\TK1.HST"}}},
      {"links, one of them broken, under names differing in case",
       {{Op::Write, "HSTS\\TK1.HST"},
        {Op::OutsideLink, "HSTS/tk1.hst", "nowhere.hst"},
        {Op::Write, "hsts\\tk1.hst"},
        {Op::OutsideLink, "HSTS/Tk2.hst", "TK1.HST"},
        {Op::Write, "HSTS\\TK2.HST"},
        {Op::Remove, "HSTS\\tk1.hst"}}},
      {"another program renames and removes files",
       {{Op::Write, "LOGS\\BL1.LOG"},
        {Op::OutsideMove, "LOGS/BL1.LOG", "LOGS/bl1.Log"},
        {Op::Write, "logs\\BL1.LOG"},
        {Op::OutsideMove, "LOGS/bl1.Log", "HSTS/tk2.hst"},
        {Op::OutsideGone, "HSTS/tk2.hst"},
        {Op::Write, "HSTS\\TK2.HST"}}},
      {"the folder renamed away and made again in another case",
       {{Op::Write, "HSTS\\TK1.HST"},
        {Op::OutsideMove, "HSTS", "Old"},
        {Op::OutsideDir, "hsts"},
        {Op::Write, "HSTS\\TK1.HST"},
        {Op::OutsideGone, "hsts"},
        {Op::Write, "HSTS\\TK1.HST"},
        {Op::OutsideDir, "HSTS"},
        {Op::Write, "HSTS\\TK1.HST"}}},
      {"a folder inside a kept folder",
       {{Op::OutsideDir, "HSTS/Sub"},
        {Op::Write, "HSTS\\SUB\\X.TXT"},
        {Op::OutsideMove, "HSTS/Sub", "HSTS/sub"},
        {Op::Write, "hsts\\SUB\\x.txt"},
        {Op::OutsideGone, "HSTS/sub"},
        {Op::Write, "hsts\\sub\\x.txt"}}},
      {"more changes than the reports hold between two look-ups",
       {{Op::OutsideDir, "MANY"},
        {Op::Write, "MANY\\F1.TXT"},
        {Op::OutsideMany, "MANY"},
        {Op::Write, "MANY\\F100.TXT"},
        {Op::Write, "HSTS\\TK1.HST"}}},
  };
  for (const Case& c : cases) {
    Home kept(true), plain(false);
    ASSERT_TRUE(kept.files.keepsNames("HSTS")) << "the kept home reads HSTS at each look-up";
    ASSERT_FALSE(plain.files.keepsNames("HSTS"));
    int n = 0;
    for (const Step& s : c.steps) {
      kept.run(s);
      plain.run(s);
      ++n;
      EXPECT_EQ(kept.found(), plain.found()) << c.title << ", after step " << n;
    }
    EXPECT_EQ(kept.tree(), plain.tree()) << c.title;
  }
}

}  // namespace
}  // namespace toka
