/*
 * Converts between the settings file and its fields. parse() takes the lines it understands and
 * keeps the rest in otherLines, and text() writes both back, so a load() followed by a save()
 * loses no unknown setting. The known lines come first in the output, whatever their place in the
 * file was.
 */
#include "platform/common/ProgramSettings.h"

#include <sstream>

#include "platform/common/HostFile.h"
#include "platform/common/PortSet.h"

namespace toka {
namespace {

constexpr std::size_t kMaxFile = 256 * 1024;

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

void ProgramSettings::parse(const std::string& text) {
  *this = ProgramSettings();
  std::istringstream in(text.substr(0, kMaxFile));
  std::string raw;
  while (std::getline(in, raw)) {
    std::string line = Trim(raw);
    if (line.rfind("port ", 0) == 0) {
      std::string rest = Trim(line.substr(5));
      std::size_t eq = rest.find('=');
      std::string com = eq == std::string::npos ? "" : PortKey(Trim(rest.substr(0, eq)));
      std::string target = eq == std::string::npos ? "" : Trim(rest.substr(eq + 1));
      // A line accepted here ends with continue; one that lacks a valid port or a target falls
      // through to otherLines. Of two lines for one port the last wins.
      if (!com.empty() && !target.empty()) {
        ports[com] = target;
        continue;
      }
    } else if (line.rfind("scale ", 0) == 0) {
      std::string n = Trim(line.substr(6));
      // At most two digits keeps stoi in range. "scale 16" is taken, while "scale 17" and "scale
      // 016" are kept as unknown lines.
      if (n.size() <= 2 && !n.empty() && n.find_first_not_of("0123456789") == std::string::npos) {
        int v = std::stoi(n);
        if (v >= 1 && v <= 16) {
          scale = v;
          continue;
        }
      }
    } else if (line.rfind("todays_forms ", 0) == 0) {
      const std::string v = Trim(line.substr(13));
      if (v == "on" || v == "off") {
        todaysForms = v == "on";
        continue;
      }
    }
    // The untrimmed line is kept, so its indentation survives; blank lines are dropped.
    if (!line.empty()) otherLines.push_back(raw);
  }
}

std::string ProgramSettings::text() const {
  std::string out;
  for (const auto& [com, target] : ports) out += "port " + com + "=" + target + "\n";
  // Unset values write no line, so the defaults stay unset at the next load.
  if (scale > 0) out += "scale " + std::to_string(scale) + "\n";
  if (todaysForms) out += std::string("todays_forms ") + (*todaysForms ? "on" : "off") + "\n";
  for (const std::string& l : otherLines) out += l + "\n";
  return out;
}

bool ProgramSettings::load(const std::filesystem::path& home) {
  std::string text;
  if (!ReadHostFile(home / kFileName, kMaxFile, text)) {
    *this = ProgramSettings();
    return false;
  }
  parse(text);
  return true;
}

bool ProgramSettings::save(const std::filesystem::path& home) const {
  return WriteHostFile(home / kFileName, text());
}

}  // namespace toka
