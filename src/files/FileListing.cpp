// The directory listing of the file commands: the names in rows of five,
// kept to the rows above the prompt.
#include <algorithm>
#include <cctype>

#include "control/App.h"
#include "files/Files.h"

namespace toka {

namespace {
constexpr int kColumnWidth = 16;
constexpr int kPerRow = 5;

// A name made from the clock: two letters, the six digits ddhhmm and the
// extension (BK011204.BK, TK011204.HST, BL011204.LOG).
bool IsClockName(const std::string& name) {
  if (name.size() < 9 || name[8] != '.') return false;
  if (!std::isalpha(static_cast<unsigned char>(name[0])) ||
      !std::isalpha(static_cast<unsigned char>(name[1])))
    return false;
  return std::all_of(name.begin() + 2, name.begin() + 8,
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

void ListFilesOnScreen(App& app, const std::string& pattern) {
  Display& d = app.plat.display();
  std::vector<std::string> names;
  for (const std::string& full : app.plat.files().list(pattern)) {
    const size_t cut = full.find_last_of('\\');
    std::string name = cut == std::string::npos ? full : full.substr(cut + 1);
    if (name.empty() || name[0] == '.') continue;  // placeholders that keep a folder
    names.push_back(std::move(name));
  }
  if (names.empty()) {
    d.print("  (none)", true);
    return;
  }
  // The names the user gave (FREQ1465.BK, events) before the many made
  // from the clock, so that they are never the ones left out.
  std::stable_partition(names.begin(), names.end(),
                        [](const std::string& n) { return !IsClockName(n); });
  // The rows down to the one above the empty row over the prompt.
  const int rows = std::max(1, app.screen.textRows - 3 - d.cursorRow());
  const size_t room = static_cast<size_t>(rows * kPerRow);
  const size_t shown = names.size() > room ? room - 1 : names.size();
  std::string row;
  for (size_t i = 0; i < shown; ++i) {
    row += Fit(names[i], kColumnWidth - 1) + " ";
    if ((i + 1) % kPerRow == 0) {
      d.print(row, true);
      row.clear();
    }
  }
  if (shown < names.size()) row += "(" + std::to_string(names.size() - shown) + " more)";
  if (!row.empty()) d.print(row, true);
}

}  // namespace toka
