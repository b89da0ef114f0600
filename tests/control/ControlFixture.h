// A headless station in a scratch home holding the real map list and, when
// asked, a configuration file, for the start-up and main-loop tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "control/App.h"
#include "control/Config.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka::test {

class ScratchHome {
 public:
  ScratchHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "toka-control-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~ScratchHome() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void copyData() const {
    std::filesystem::copy(std::string(TOKA_SOURCE_DIR) + "/data", path_,
                          std::filesystem::copy_options::recursive);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};

// Writes a configuration file for the own call into the home, with the map
// centre given (0, 0: unset).
inline void WriteConfig(const std::string& home, const std::string& call, Single lat, Single lon) {
  HeadlessPlatform::Options o;
  o.home = home;
  HeadlessPlatform platform(o);
  App app(platform);
  app.settings.ownCall = call;
  app.settings.tncPort = "NONE";
  app.settings.mapLat = lat;
  app.settings.mapLon = lon;
  StoreRecord(app.lists.plist[0], CallField(call) + "000000 !******/3853.00N/07702.00W-", 80);
  StoreRecord(app.lists.latest[0], CallField(call) + "000000 >toka", 120);
  WriteConfigFile(app, "\\CFIG66a.TOK");
}

// The headless platform on a home, with options adjusted by the caller.
struct Station {
  explicit Station(const HeadlessPlatform::Options& o) : platform(o), app(platform) {}
  HeadlessPlatform platform;
  App app;
  std::string text() { return platform.framebuffer().textDump(); }
};

inline HeadlessPlatform::Options OptionsFor(const ScratchHome& home) {
  HeadlessPlatform::Options o;
  o.home = home.path();
  return o;
}

}  // namespace toka::test
