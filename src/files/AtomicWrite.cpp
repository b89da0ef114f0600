// Whole-file writes that never leave a half-written file in place.
#include "control/App.h"
#include "control/Control.h"
#include "files/FileErrors.h"
#include "files/Files.h"

namespace toka {

namespace {

std::string TempName(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of('\\');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExt ? name.substr(0, dot) : name) + ".$$$";
}

// A record as one line of the file: a line end inside it (a packet heard
// may carry a line feed) becomes a blank, so that it can neither end the
// record early nor start another one when the file is read back.
void OneLine(std::string& out, const std::string& line) {
  out.assign(line);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  out.append("\r\n");
}

// Writes the lines of old (when given) and then the new lines to the
// temporary name, and puts the result in the place of name.
bool WriteThroughTemp(App& app, const std::string& name, TextFile* old,
                      const std::vector<std::string>& lines) {
  FileSystem& fs = app.plat.files();
  const std::string temp = TempName(name);
  auto file = fs.open(temp, FileMode::Write);
  if (!file) {
    ReportFileError(app, name, fs.lastError());
    return false;
  }
  bool ok = true;
  // The old lines are copied as they stand, ended by a line end.
  if (std::string kept; old && old->readRest(kept)) {
    if (kept.back() != '\n' && kept.back() != '\r') kept.append("\r\n");
    ok = file->write(kept);
  }
  std::string one;
  for (const std::string& l : lines) {
    OneLine(one, l);
    ok = ok && file->write(one);
  }
  ok = file->close() && ok;
  if (old) old->close();
  if (ok) ok = fs.replace(temp, name);
  if (!ok) {
    fs.remove(temp);
    ReportFileError(app, name, FileError::Access);
  }
  return ok;
}

}  // namespace

bool WriteLinesAtomically(App& app, const std::string& name,
                          const std::vector<std::string>& lines) {
  return WriteThroughTemp(app, name, nullptr, lines);
}

bool AddLinesAtomically(App& app, const std::string& name, const std::vector<std::string>& lines) {
  FileSystem& fs = app.plat.files();
  auto old = fs.open(name, FileMode::Read);
  // A file that is there but cannot be read is left alone rather than lost.
  if (!old && fs.lastError() != FileError::NotFound) {
    ReportFileError(app, name, fs.lastError());
    return false;
  }
  return WriteThroughTemp(app, name, old.get(), lines);
}

}  // namespace toka
