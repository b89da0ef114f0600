/*
 * Runs a program in simulated time, fed by a key script. typeKeys() appends parsed steps to
 * steps_; inkey() works through them from nextStep_, handing out keys, holding on waits and
 * writing dumps on the way. Time moves through idle() or, when the program only polls the
 * keyboard, through inkey() itself. The callback given to clock_ and both of those methods go
 * through checkRunEnd(), which ends the run by throwing RunEnded.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <poll.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/common/HostFile.h"

namespace toka {
namespace {

// Empty-handed inkey() calls in a row after which time moves by one idle
// step anyway, so that a loop polling only the keyboard cannot hang a run.
constexpr int kMaxKeyPollsWithoutTime = 1000;

std::filesystem::path HomeOf(const std::string& home) {
  if (!home.empty()) return home;
  std::error_code ec;
  auto cwd = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : cwd;
}

}  // namespace

Framebuffer::Options FramebufferOptions(const std::string& display, int maxRows,
                                        const std::string& fontDir) {
  Framebuffer::Options o;
  // "ega" sets both flags and "cga" only the second; any other text leaves both unset by these
  // lines.
  o.ega = display == "ega";
  o.cga = display == "ega" || display == "cga";
  o.maxRows = maxRows;
  if (!fontDir.empty()) o.fontDir = fontDir;
  return o;
}

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Options()) {}

HeadlessPlatform::HeadlessPlatform(const Options& options)
    : options_(options),
      framebuffer_(FramebufferOptions(options.display, options.maxRows, options.fontDir)),
      clock_(options.clock),
      sound_(soundLog_, [this] { return clock_.elapsed(); }),
      files_(HomeOf(options.home)) {
  soundLog_.record(options.recordSound);
  // Bad options don't throw: the first problem is kept in startError_, so a clock error takes
  // precedence over a key script error.
  if (!clock_.ok()) startError_ = "bad clock start \"" + options.clock + "\" (MM-DD-YYYY HH:MM:SS)";
  ports_ = std::make_unique<PortSet>(
      clock_, [this] { return clock_.elapsed(); }, options.ports, txLog_);
  ports_->playDemoFrom(HomeOf(options.home).string());
  if (options.runShell)
    shell_ = std::make_unique<PosixShell>();
  else
    shell_ = std::make_unique<NoShell>();
  std::string error;
  if (!typeKeys(options.keys, &error) && startError_.empty()) startError_ = error;
  // Each advance restarts the count of empty key polls, so only polls with no time passing between
  // them add up.
  clock_.setOnAdvance([this] {
    idleKeyPolls_ = 0;
    checkRunEnd();
  });
}

HeadlessPlatform::~HeadlessPlatform() {
  // The callback captures this, so it is dropped before the members it uses are destroyed.
  clock_.setOnAdvance(nullptr);
}

bool HeadlessPlatform::typeKeys(const std::string& script, std::string* error) {
  std::vector<KeyStep> more;
  std::string why;
  // Parsing into a separate list leaves steps_ untouched when the script is bad.
  if (!ParseKeyScript(script, more, why)) {
    if (error) *error = "key script: " + why;
    return false;
  }
  // An empty script leaves hadScript_ alone, so a run without keys doesn't end for lack of them.
  if (more.empty()) return true;
  hadScript_ = true;
  scriptDoneAt_ = -1;
  steps_.insert(steps_.end(), more.begin(), more.end());
  return true;
}

void HeadlessPlatform::checkRunEnd() {
  double now = clock_.elapsed();
  // The 1e-9 absorbs rounding in summed time steps. A limit of 0 or more overrides the script's
  // end.
  if (options_.runFor >= 0 && now >= options_.runFor - 1e-9) ended_ = true;
  // A script used up at 2.5 s ends the run at 3.5 s.
  if (options_.runFor < 0 && scriptDoneAt_ >= 0 && now >= scriptDoneAt_ + 1 - 1e-9) ended_ = true;
  if (ended_) throw RunEnded{};
}

void HeadlessPlatform::idle(double maxSeconds) {
  checkRunEnd();
  // A request of 0.004 s steps 0.004; zero, negative or longer requests step kIdleStep.
  double step = maxSeconds > 0 && maxSeconds < kIdleStep ? maxSeconds : kIdleStep;
  if (ports_->fds().live > 0) waitForPorts(step);
  clock_.advance(step);
  // Paced runs (two programs talking over real ports) keep to the wall clock.
  if (options_.realTime)
    std::this_thread::sleep_until(realStart_ +
                                  std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::duration<double>(clock_.elapsed())));
}

// With real ports the far ends run on the host's time: an idle step waits
// for real (at most its own length) so that the run keeps pace with them.
void HeadlessPlatform::waitForPorts(double seconds) {
  std::vector<pollfd> p;
  for (int fd : ports_->fds().fds) p.push_back({fd, POLLIN, 0});
  int ms = static_cast<int>(seconds * 1000 + 0.5);
  // Without descriptors poll is just a sleep of ms milliseconds.
  if (p.empty()) {
    ::poll(nullptr, 0, ms);
    return;
  }
  ::poll(p.data(), p.size(), ms);
}

std::string HeadlessPlatform::inkey() {
  checkRunEnd();
  while (nextStep_ < steps_.size()) {
    const KeyStep& step = steps_[nextStep_];
    switch (step.kind) {
      case KeyStep::Kind::Key:
        ++nextStep_;
        idleKeyPolls_ = 0;
        return step.text;
      case KeyStep::Kind::Wait:
        // The wait counts from the first poll that reaches it: 0.5 s first met at 2.0 lasts until
        // 2.5.
        if (waitUntil_ < 0) waitUntil_ = clock_.elapsed() + step.seconds;
        if (clock_.elapsed() < waitUntil_ - 1e-9) {
          if (++idleKeyPolls_ >= kMaxKeyPollsWithoutTime) clock_.advance(kIdleStep);
          return "";
        }
        waitUntil_ = -1;
        ++nextStep_;
        break;
      default:
        // A failed dump is reported but doesn't stop the script.
        if (!writeDump(step.kind, step.text))
          std::fprintf(stderr, "toka: cannot write %s\n", step.text.c_str());
        ++nextStep_;
        break;
    }
  }
  // Set by the first poll that finds the script empty, not when the last key is handed out.
  if (hadScript_ && scriptDoneAt_ < 0) scriptDoneAt_ = clock_.elapsed();
  if (++idleKeyPolls_ >= kMaxKeyPollsWithoutTime) clock_.advance(kIdleStep);
  return "";
}

bool HeadlessPlatform::writeDump(KeyStep::Kind kind, const std::string& path) {
  switch (kind) {
    case KeyStep::Kind::Shot:
      return framebuffer_.writePng(path);
    case KeyStep::Kind::Text:
      return WriteHostFile(path, framebuffer_.textDump());
    case KeyStep::Kind::State:
      return WriteHostFile(path, stateDump());
    default:
      return false;
  }
}

bool HeadlessPlatform::writeEndDumps() {
  bool ok = true;
  // An empty path means no dump was asked for; a failure doesn't keep the later dumps from being
  // tried.
  auto dump = [&ok](const std::string& path, auto&& write) {
    if (path.empty()) return;
    if (!write()) {
      std::fprintf(stderr, "toka: cannot write %s\n", path.c_str());
      ok = false;
    }
  };
  dump(options_.screenshot, [&] { return writeDump(KeyStep::Kind::Shot, options_.screenshot); });
  dump(options_.textDump, [&] { return writeDump(KeyStep::Kind::Text, options_.textDump); });
  dump(options_.stateDump, [&] { return writeDump(KeyStep::Kind::State, options_.stateDump); });
  dump(options_.txLog, [&] { return WriteHostFile(options_.txLog, txLog_.text()); });
  dump(options_.soundLog, [&] { return WriteHostFile(options_.soundLog, soundLog_.text()); });
  return ok;
}

}  // namespace toka
