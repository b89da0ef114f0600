// Entry point: builds the platform from the command line and runs the program.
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
  return launch.finish(rc);
}
