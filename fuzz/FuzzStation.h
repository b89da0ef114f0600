// Shared pieces of the fuzz targets: one headless platform per process with
// its home in a scratch folder under /tmp, a fresh App for every input (so a
// crash reproduces from its input alone), and input splitting.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control/App.h"
#include "platform/common/BufferedPort.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka::fuzz {

// /tmp/toka-fuzz-<pid>, made on first use and emptied at exit.
inline const std::string& ScratchHome() {
  static const std::string home = [] {
    std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("toka-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    static struct Cleanup {
      std::filesystem::path path;
      ~Cleanup() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
      }
    } cleanup{p};
    return p.string();
  }();
  return home;
}

inline HeadlessPlatform& SharedPlatform() {
  static HeadlessPlatform platform([] {
    HeadlessPlatform::Options o;
    o.home = ScratchHome();
    o.fontDir = "/nonexistent-font-dir";  // the built-in glyphs; no disk reads per run
    return o;
  }());
  return platform;
}

// A new station on the shared platform, its clock back at the start time.
inline std::unique_ptr<App> FreshStation() {
  HeadlessPlatform& p = SharedPlatform();
  p.simClock() = SimClock();
  auto app = std::make_unique<App>(p);
  app->settings.beepsOff = true;
  return app;
}

// Writes a file in the scratch home (name relative to it, '/' separated).
inline void WriteHomeFile(const std::string& name, std::string_view bytes) {
  std::filesystem::path p = std::filesystem::path(ScratchHome()) / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> Split(std::string_view bytes, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find(separator, start);
    if (end == std::string_view::npos) end = bytes.size();
    parts.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A TNC port that stops the run when the program writes a control
// character other than its own sequences (Ctrl-C, the AMTOR "T" and "E"
// switches) or a line end at the end of a write.
class CheckedTncPort : public NullPort {
 public:
  CheckedTncPort() : NullPort(1) {}
  void write(std::string_view bytes) override {
    if (bytes == "\x03" || bytes == "\r" || bytes == "\x03T\x03" "E") return;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bool lineEnd = bytes[i] == '\r' && i + 1 == bytes.size();
      if (static_cast<unsigned char>(bytes[i]) < 32 && !lineEnd) __builtin_trap();
    }
  }
};

}  // namespace toka::fuzz
