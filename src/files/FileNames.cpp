// Where typed file names go, and how the reload prompt completes them.
#include <algorithm>
#include <cctype>

#include "core/Text.h"
#include "files/Files.h"

namespace toka {

std::string PlaceInDir(std::string_view name, std::string_view dir) {
  // EVENT.BK with BAKS becomes BAKS\EVENT.BK, while C:EVENT.BK stays as typed.
  if (At(name, 2) == ':' || At(name, 1) == '\\' || At(name, 1) == '.') return std::string(name);
  return std::string(dir) + "\\" + std::string(name);
}

std::string ReloadName(std::string_view answer, bool hf) {
  std::string name = UCase(answer);
  if (name == "B") return "BACKUP.BK";
  const bool digits = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isdigit(c) != 0;
  });
  // The band decides the prefix: 1465 becomes FREQ1465.BK on VHF and HF1465.BK on HF. Longer digit
  // strings get only the extension, so 14650 on VHF gives 14650.BK.
  if (digits && name.size() <= 4 && !hf) name = "FREQ" + name;
  if (digits && name.size() <= 6 && hf) name = "HF" + name;
  if (InStr(Mid(name, 2), ".") == 0) name += ".BK";
  return name;
}

}  // namespace toka
