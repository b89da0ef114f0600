// File errors of the backup and history commands, through the general
// error handler.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace toka {

struct App;

// The error code of the file error: 53 missing file, 76 missing folder,
// 64 refused name, 57 any other failure.
int FileErrorCode(FileError error);
// Raises the error with the file name as its context.
void ReportFileError(App& app, const std::string& name, FileError error);

}  // namespace toka
