// The general error handler: one table of codes and their reactions.
#include <algorithm>

#include "control/App.h"
#include "control/Control.h"

namespace toka {

namespace {

constexpr int kErrorRow = 1;
constexpr int kErrorColumn = 52;

// The notices stay on the top row: a longer text is cut at column 80.
void Show(App& app, std::string_view text) {
  Display& d = app.plat.display();
  // At column 52 this leaves 81 - 52 = 29 characters, filling columns 52 to 80. The max keeps a
  // cursor beyond column 81 from giving a negative length, which would turn into a huge unsigned
  // one.
  d.print(text.substr(0, std::max(0, 81 - d.cursorColumn())), false);
}

void ErrorTones(App& app) {
  if (app.settings.beepsOff) return;
  app.plat.sound().tone(800, 3);
  app.plat.sound().tone(400, 3);
}

}  // namespace

ErrorAction RaiseError(App& app, int code) {
  ErrorState& e = app.err;
  e.lastError = code;
  app.plat.display().locate(kErrorRow, kErrorColumn);

  // These two codes return before the tones, so they stay silent.
  switch (code) {
    case kErrDeviceIo:
      Show(app, "  I/O-glitch-");
      return ErrorAction::Retry;
    case kErrBufferOverflow:
      if (!app.settings.gps) Show(app, " Comm-buffer-overflow");
      if (e.errorTag == "TNCcomms") {
        // Clearing the tag makes Continue a one-time answer: unless the tag is set again, the next
        // overflow returns Retry.
        e.errorTag = {};
        return ErrorAction::Continue;
      }
      return ErrorAction::Retry;
    default:
      break;
  }

  ErrorTones(app);
  switch (code) {
    case kErrFileNotFound:
      Show(app, e.fileContext + "-NotFound");
      return ErrorAction::Continue;
    case kErrBadFileNumber:
      Show(app, e.fileContext + "-Bad#");
      return ErrorAction::Continue;
    case kErrBadFileName:
      Show(app, e.fileContext + "-BadName");
      return ErrorAction::Continue;
    // Reading past the end sounds the tones but shows no text.
    case kErrPastEnd:
      return ErrorAction::Continue;
    case kErrSyntax:
      Show(app, "SYNTAX-error");
      break;
    case kErrPathNotFound:
      Show(app, "ERROR! Check your TOKA SUBDIRECTORIES");
      return ErrorAction::Continue;
    default:
      break;
  }
  // Reached by the syntax error and by codes without a case, such as 5 and 7.
  FatalError(app, code);
  return ErrorAction::Fatal;
}

void ReportFileFailure(App& app, const std::string& name) {
  app.err.fileContext = name;
  RaiseError(app, kErrDeviceIo);
  // The name continues where the notice stopped: 13 characters from column 52 put it at column 65,
  // which leaves room for 16.
  Show(app, name);
}

}  // namespace toka
