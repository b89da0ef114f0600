// The general error handler's state: callers test lastError after file and
// port operations; nothing is thrown across subsystems.
#pragma once

#include <string>

namespace toka {

// The program's own error codes.
enum ErrorCode : int {
  kErrNone = 0,
  kErrSyntax = 2,
  kErrIllegalCall = 5,  // also: a display mode refused
  kErrOutOfMemory = 7,
  kErrBadFileNumber = 52,
  kErrFileNotFound = 53,
  kErrDeviceIo = 57,
  kErrPastEnd = 62,
  kErrBadFileName = 64,
  kErrBufferOverflow = 69,
  kErrPathNotFound = 76,
};

struct ErrorState {
  int lastError = 0;             // `LastError`
  std::string fileContext;       // `FileContext`
  std::string errorTag;          // `ErrorTag`
  bool fatal = false;            // the fatal path ran; the program ends
  int fatalCode = 0;
};

}  // namespace toka
