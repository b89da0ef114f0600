// The general error handler's state: callers test lastError after file and
// port operations; nothing is thrown across subsystems.
#pragma once

#include <string>
#include <string_view>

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
  int lastError = 0;        // `LastError`
  std::string fileContext;  // `FileContext`: file or port named in file-error texts
  // `ErrorTag`: "TNCcomms" while the TNC reader runs. Only ever set to a
  // literal (the plotting path sets it twice a station, so no copy).
  std::string_view errorTag;
  bool fatal = false;       // the fatal path ran; the program ends
  int fatalCode = 0;
  // Why the program stopped (fatal path or a start it could not finish),
  // one line per screen line; the entry point repeats it on stderr.
  std::string stopMessage;
  // Shown by the fatal dump: the last command or received line ("A$") and
  // the last scratch text ("c$"), kept by whoever handles them.
  std::string lastText;
  std::string scratch;
};

}  // namespace toka
