// Whole-file writes that never leave a half-written file in place.
#include "control/App.h"
#include "control/Control.h"
#include "files/Files.h"
#include "files/FileErrors.h"

namespace toka {

namespace {

std::string TempName(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of('\\');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExt ? name.substr(0, dot) : name) + ".$$$";
}

}  // namespace

bool WriteLinesAtomically(App& app, const std::string& name,
                          const std::vector<std::string>& lines) {
  FileSystem& fs = app.plat.files();
  const std::string temp = TempName(name);
  auto file = fs.open(temp, FileMode::Write);
  if (!file) {
    ReportFileError(app, name, fs.lastError());
    return false;
  }
  bool ok = true;
  for (const std::string& l : lines) ok = ok && file->write(l + "\r\n");
  ok = file->close() && ok;
  if (ok) ok = fs.replace(temp, name);
  if (!ok) {
    fs.remove(temp);
    ReportFileError(app, name, FileError::Access);
  }
  return ok;
}

}  // namespace toka
