// Entry point: builds the platform from the command line and runs the program.
#include <cstdio>
#include <sstream>

#include "control/App.h"
#include "control/Program.h"
#include "control/StateDump.h"
#include "platform/Launch.h"

int main(int argc, char** argv) {
  toka::Launch launch;
  if (!launch.start(argc, argv)) return launch.exitCode();
  toka::App app(launch.platform());
  launch.platform().setStateDumper([&app] { return toka::StateDump(app); });
  int rc = 0;
  try {
    rc = toka::RunProgram(app);
  } catch (const toka::RunEnded&) {
    // A run ended while the fatal path waited for Enter still failed.
    rc = app.loop.exitStatus;
  }
  // The screen may be gone (a closed window): the reason goes to stderr too.
  // The dump may hold received text; control bytes are not let through to
  // the terminal.
  std::istringstream stop(app.err.stopMessage);
  for (std::string line; std::getline(stop, line);) {
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    std::fprintf(stderr, "toka: %s\n", line.c_str());
  }
  return launch.finish(rc);
}
