/*
 * Maps a file system failure to an error code, with device I/O as the fallback, and stores the
 * file name before raising it through the general handler.
 */
#include "files/FileErrors.h"

#include "control/App.h"
#include "control/Control.h"

namespace toka {

int FileErrorCode(FileError error) {
  switch (error) {
    case FileError::NotFound:
      return kErrFileNotFound;
    case FileError::PathNotFound:
      return kErrPathNotFound;
    case FileError::BadName:
      return kErrBadFileName;
    default:
      return kErrDeviceIo;
  }
}

void ReportFileError(App& app, const std::string& name, FileError error) {
  app.err.fileContext = name;
  RaiseError(app, FileErrorCode(error));
}

}  // namespace toka
