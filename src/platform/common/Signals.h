// The signals that end the program. SIGTERM, SIGINT and SIGHUP ask for a
// clean stop: the program sees StopRequested() and leaves through its quit
// path without questions; a second such signal ends the process at once.
// SIGXFSZ is ignored, so that a file-size limit makes a write fail (and the
// writer keep the old file) instead of killing the program.
#pragma once

namespace toka {

void InstallSignalHandlers();
bool StopRequested();
// Readable once a stop was asked for (a pipe the handler writes to), so a
// wait on descriptors can end at the signal; -1 before the handlers exist.
int StopSignalFd();
// Forgets a stop request (tests that raise a signal themselves).
void ClearStopRequest();

}  // namespace toka
