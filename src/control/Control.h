// Start-up, main loop, timers and the general error handler.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// What the caller does after the general error handler ran.
//   Retry: repeat the failed operation (57 I/O glitch, 69 overflow).
//   Continue: abandon the failed step and go on with the next one.
//   Fatal: the fatal path has run (app.err.fatal); unwind and end the run.
enum class ErrorAction { Retry, Continue, Fatal };

// The general error handler: records the code in app.err.lastError, shows
// its text at row 1, column 52, sounds the error tones and returns the
// reaction. Codes it does not know take the fatal path.
ErrorAction RaiseError(App& app, int code);
// A file that is there could not be read, or could not be written whole (a
// full disk, a size limit, a refusal): error 57, its "  I/O-glitch-"
// followed by the file name. A writer has kept the old file and removed its
// temporary one; nothing is retried.
void ReportFileFailure(App& app, const std::string& name);
// The fatal path: diagnostic dump (or the out-of-memory text), "OOOPS! ERR
// number " + code, a wait for Enter; marks app.err.fatal.
void FatalError(App& app, int code);

// Busy waits on the clock that survive midnight.
void Pause(App& app, Single seconds);
// Waits below 0.1 s are first stretched by the TNC baud factor (4800: 2,
// 2400: 4, 1200 or lower: 8, else 1); returns the seconds actually waited.
Single PauseScaled(App& app, Single seconds);
// The baud factor of PauseScaled for a TNC baud text.
int BaudFactor(std::string_view tncBaud);

// Brings the program from launch to the first main-loop pass. False when
// the program cannot run (no map list and no map centre): the reason is on
// the screen and app.loop.exitStatus is set.
bool Startup(App& app);
// The display probe: graphics mode, text rows, pages, and the geometry in
// app.screen that follows from them.
void ProbeDisplay(App& app);
// Projection constants and the cursor sprite, from the probed geometry.
void ComputeProjection(App& app);
void CaptureCursorSprite(App& app);

// One pass of the main loop.
void MainLoopPass(App& app);
// Passes until quit or the fatal path.
void MainLoop(App& app);
// The 5-second task list; also run by the GPS read step.
void Housekeeping(App& app);
// The steps after every processed command; key is the command's key text.
void AfterCommand(App& app, const std::string& key);
// Seconds until the next loop timer falls due (for the idle wait).
Single SecondsToNextTimer(const App& app);

// F7: between 25 rows and MaxTextRows.
void ToggleTextRows(App& app);
// The pixel rows of the prompt and status lines for the current rows, and
// the resolution notice on text row 15.
void ComputeScreenLayout(App& app);

// The first run's notice that the map stands at the map list's default view
// (with the default-list line when the list says so), boxed on the last rows.
void ShowMapDefaultNotice(App& app);

// An outline of the given colour around text rows first..last.
void BoxTextRows(App& app, int first, int last, int colour);

// Elapsed seconds between two clock values, by absolute difference.
inline Single Elapsed(Single now, Single then) {
  Single d = now - then;
  return d < 0 ? -d : d;
}

}  // namespace toka
