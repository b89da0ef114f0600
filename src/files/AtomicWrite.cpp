// Whole-file writes that never leave a half-written file in place.
#include <span>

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

// Writes the pieces of text to the temporary name, one write each (each
// goes straight to the system), and puts the complete file in the place of
// name.
bool WriteThroughTemp(App& app, const std::string& name, std::span<const std::string_view> pieces) {
  FileSystem& fs = app.plat.files();
  const std::string temp = TempName(name);
  auto file = fs.open(temp, FileMode::Write);
  if (!file) {
    ReportFileError(app, name, fs.lastError());
    return false;
  }
  bool ok = true;
  for (std::string_view piece : pieces) ok = ok && (piece.empty() || file->write(piece));
  ok = file->close() && ok;
  if (ok) ok = fs.replace(temp, name);
  if (!ok) {
    fs.remove(temp);
    ReportFileError(app, name, FileError::Access);
  }
  return ok;
}

}  // namespace

void AppendFileLine(std::string& text, std::string_view line) {
  const std::size_t from = text.size();
  text.append(line);
  // A packet heard may carry a line end: it becomes a blank, so that it can
  // neither end the record early nor start another one when read back.
  if (line.find('\r') != std::string_view::npos || line.find('\n') != std::string_view::npos)
    for (std::size_t i = from; i < text.size(); ++i)
      if (text[i] == '\r' || text[i] == '\n') text[i] = ' ';
  text.append("\r\n");
}

bool AddTextAtomically(App& app, const std::string& name, const std::string& text) {
  FileSystem& fs = app.plat.files();
  auto old = fs.open(name, FileMode::Read);
  if (!old) {
    // A file that is there but cannot be read is left alone rather than lost.
    if (fs.lastError() != FileError::NotFound) {
      ReportFileError(app, name, fs.lastError());
      return false;
    }
    const std::string_view pieces[] = {text};
    return WriteThroughTemp(app, name, pieces);
  }
  // The old lines are kept as they stand, ended by a line end.
  std::string kept;
  old->readRest(kept);
  old->close();
  const bool ended = kept.empty() || kept.back() == '\n' || kept.back() == '\r';
  const std::string_view pieces[] = {kept, ended ? "" : "\r\n", text};
  return WriteThroughTemp(app, name, pieces);
}

bool WriteLinesAtomically(App& app, const std::string& name,
                          const std::vector<std::string>& lines) {
  // One write a line, as the file fills (a disk that fills midway fails
  // the save, and the old file stays).
  std::vector<std::string> fileLines(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) AppendFileLine(fileLines[i], lines[i]);
  const std::vector<std::string_view> pieces(fileLines.begin(), fileLines.end());
  return WriteThroughTemp(app, name, pieces);
}

}  // namespace toka
