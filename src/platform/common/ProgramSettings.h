// The program's own settings file "toka.ini" in the home directory:
//   port COM1=/dev/ttyUSB0
//   scale 2
//   todays_forms off
// Read tolerantly (unknown and malformed lines are kept as they are and
// written back unchanged); other code may store a chosen device with save().
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace toka {

struct ProgramSettings {
  static constexpr const char* kFileName = "toka.ini";

  std::map<std::string, std::string> ports;  // "COM1" -> target
  int scale = 0;                             // 0 = fit the screen
  std::optional<bool> todaysForms;           // "todays_forms on" / "off"; unset: on
  std::vector<std::string> otherLines;

  // False when the file is missing or unreadable (the settings stay empty).
  bool load(const std::filesystem::path& home);
  bool save(const std::filesystem::path& home) const;
  void parse(const std::string& text);
  std::string text() const;
};

}  // namespace toka
