// The directory listing of the file commands: the names in rows of five.
#include "control/App.h"
#include "files/Files.h"

namespace toka {

namespace {
constexpr int kColumnWidth = 16;
constexpr int kPerRow = 5;
}  // namespace

void ListFilesOnScreen(App& app, const std::string& pattern) {
  Display& d = app.plat.display();
  const std::vector<std::string> names = app.plat.files().list(pattern);
  std::string row;
  int n = 0;
  for (const std::string& full : names) {
    const size_t cut = full.find_last_of('\\');
    const std::string name = cut == std::string::npos ? full : full.substr(cut + 1);
    if (name.empty() || name[0] == '.') continue;  // placeholders that keep a folder
    row += Fit(name, kColumnWidth - 1) + " ";
    if (++n % kPerRow == 0) {
      d.print(row, true);
      row.clear();
    }
  }
  if (!row.empty()) d.print(row, true);
  if (n == 0) d.print("  (none)", true);
}

}  // namespace toka
