/*
 * Starts the program on a window or a headless platform and settles its exit code. start() parses
 * the command line, reads the key file and chooses the home folder before it builds a platform,
 * and each of these can end the start with an exit code. The window is tried first where there is
 * a display, and headless is the fallback. Both ways merge the saved settings with the command
 * line into the platform's options. finish() belongs after the run, when the dumps can be written.
 */
#include "platform/Launch.h"

#include <cstdio>
#include <cstdlib>

#include "platform/common/HomeDir.h"
#include "platform/common/HostFile.h"
#include "platform/common/ProgramSettings.h"
#include "platform/common/Signals.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace toka {
namespace {

constexpr std::size_t kMaxKeysFile = 4 * 1024 * 1024;

bool ReadKeysFile(const std::string& path, std::string& text) {
  std::string data;
  if (!ReadHostFile(path, kMaxKeysFile, data)) return false;
  // Appended, so keys given with --keys come before those from the file.
  text += data;
  return true;
}

// The port map: the settings file's entries, then the command line's over them.
std::map<std::string, std::string> PortMap(const CommandLine& cl, const ProgramSettings& s) {
  std::map<std::string, std::string> ports = s.ports;
  // Entries are assigned in order, so the last of several --port options for one COM name wins.
  for (const auto& [com, target] : cl.ports) ports[com] = target;
  return ports;
}

}  // namespace

Launch::Launch() = default;
Launch::~Launch() = default;

bool Launch::start(int argc, char** argv) {
  InstallSignalHandlers();
  CommandLine cl;
  std::string error;
  std::vector<std::string> args(argv + 1, argv + argc);
  // False from start() means that the program should not run; exitCode_ tells a bad start (2) from
  // a request for help (0).
  if (!ParseCommandLine(args, cl, error)) {
    std::fprintf(stderr, "toka: %s\n%s", error.c_str(), Usage().c_str());
    exitCode_ = 2;
    return false;
  }
  if (cl.help) {
    std::fputs(Usage().c_str(), stdout);
    exitCode_ = 0;
    return false;
  }
  std::string keys = cl.keys;
  // Read before the platform is chosen, so an unreadable key file ends the start even where a
  // window would open, although only the headless platform is given the keys.
  if (!cl.keysFile.empty() && !ReadKeysFile(cl.keysFile, keys)) {
    std::fprintf(stderr, "toka: cannot read key file %s\n", cl.keysFile.c_str());
    exitCode_ = 2;
    return false;
  }
  std::string home = ChooseHome(cl.home, error).string();
  if (home.empty()) {
    std::fprintf(stderr, "toka: %s\n", error.c_str());
    exitCode_ = 2;
    return false;
  }
  // Only a warning; the start goes on without the map list.
  if (!HasMapList(home))
    std::fprintf(stderr,
                 "toka: %s holds no MAPLIST.TOK (a new or empty --home folder is made as a "
                 "copy of the installed data)\n",
                 home.c_str());
  const char* display = std::getenv("DISPLAY");
  // An unset or empty DISPLAY variable counts as having no display.
  bool window = !cl.headless && display && *display;
  // A failed window leaves exitCode_ and platform_ as they were, so the headless start below
  // begins afresh and loads the settings again.
  if (window && startSdl(cl, home)) return true;
  if (window) std::fprintf(stderr, "toka: no window, running headless\n");
  return startHeadless(cl, home, keys);
}

bool Launch::startHeadless(const CommandLine& cl, const std::string& home,
                           const std::string& keys) {
  ProgramSettings settings;
  settings.load(home);
  HeadlessPlatform::Options o;
  o.home = home;
  o.display = cl.display;
  o.maxRows = cl.maxRows;
  // Copied only when given, so that the platform's own default start time stays in force.
  if (!cl.clock.empty()) o.clock = cl.clock;
  o.runFor = cl.runFor;
  o.realTime = cl.realTime;
  o.keys = keys;
  o.ports = PortMap(cl, settings);
  o.commandLine = cl.programText;
  o.switches.todaysForms = settings.todaysForms.value_or(true);
  o.screenshot = cl.screenshot;
  o.textDump = cl.textDump;
  o.stateDump = cl.stateDump;
  o.txLog = cl.txLog;
  o.soundLog = cl.soundLog;
  o.recordSound = !cl.soundLog.empty();
  o.runShell = true;
  auto p = std::make_unique<HeadlessPlatform>(o);
  // Checked before platform_ takes over, so a platform that failed to start is destroyed on
  // return.
  if (!p->startError().empty()) {
    std::fprintf(stderr, "toka: %s\n", p->startError().c_str());
    exitCode_ = 2;
    return false;
  }
  p->portSet().keepAssignmentsIn(home);
  // Taken before the move empties p. The pointer does not own the platform and is valid only as
  // long as platform_ holds it.
  headless_ = p.get();
  platform_ = std::move(p);
  return true;
}

bool Launch::startSdl(const CommandLine& cl, const std::string& home) {
  ProgramSettings settings;
  settings.load(home);
  SdlPlatform::Options o;
  o.home = home;
  o.display = cl.display;
  o.maxRows = cl.maxRows;
  o.ports = PortMap(cl, settings);
  o.commandLine = cl.programText;
  o.switches.todaysForms = settings.todaysForms.value_or(true);
  // A scale of 0 means that the option was not given, and the saved one is used.
  o.scale = cl.scale > 0 ? cl.scale : settings.scale;
  o.screenshot = cl.screenshot;
  o.textDump = cl.textDump;
  o.stateDump = cl.stateDump;
  o.txLog = cl.txLog;
  o.soundLog = cl.soundLog;
  auto p = std::make_unique<SdlPlatform>(o);
  if (!p->ok()) {
    std::fprintf(stderr, "toka: %s\n", p->error().c_str());
    return false;
  }
  // ports() need not be a PortSet; if it is not, no assignments are kept.
  if (auto* ports = dynamic_cast<PortSet*>(&p->ports())) ports->keepAssignmentsIn(home);
  sdl_ = p.get();
  platform_ = std::move(p);
  return true;
}

// Failed dumps turn a result of 0 into 1, while any other result is passed on: 3 stays 3. Without
// a platform rc comes back unchanged.
int Launch::finish(int rc) {
  bool ok = true;
  if (headless_) ok = headless_->writeEndDumps();
  if (sdl_) ok = sdl_->writeEndDumps();
  return rc == 0 && !ok ? 1 : rc;
}

}  // namespace toka
