/*
 * Joins the window, keyboard, ports, sound and files into one platform driven from the main
 * thread. SDL events pass through handle(), which queues key texts for inkey(), and present()
 * copies the framebuffer to the window when its revision has changed. idle() sleeps in SDL's event
 * wait while the port watch polls the descriptors, so keys, port input and stop signals can all
 * end the same sleep.
 */
#include "platform/sdl/SdlPlatform.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/common/HostFile.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlSound.h"

namespace toka {
namespace {

// 200-line modes are shown with doubled lines, as on a 4:3 monitor.
int ShownHeight(int height) {
  return height <= 200 ? height * 2 : height;
}

// Finds the largest whole scale that fits the first display, leaving 16 pixels of width and 48 of
// height free. A usable area of 1920 by 1080 with 350 lines gives min(1904 / 640, 1032 / 350) = 2.
// The result is at least 1, also when the display can't be queried.
int FitScale(int height) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
  int s = std::min((r.w - 16) / 640, (r.h - 48) / ShownHeight(height));
  return std::max(1, s);
}

}  // namespace

SdlPlatform::SdlPlatform(const Options& options)
    : options_(options),
      framebuffer_(FramebufferOptions(options.display, options.maxRows, options.fontDir)),
      files_(options.home) {
  soundLog_.record(!options.soundLog.empty());
  auto now = [this] { return clock_.elapsed(); };
  for (const auto& [com, target] : options.ports)
    simPorts_ = simPorts_ || target.starts_with("sim");
  ports_ = std::make_unique<PortSet>(clock_, now, options.ports, txLog_);
  ports_->playDemoFrom(options.home);
  // The program's own handlers take SIGINT and SIGTERM (Signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    // Made on the failure path too, because sound() dereferences the pointer.
    sound_ = std::make_unique<SdlSound>(soundLog_, now);
    return;
  }
  sound_ = std::make_unique<SdlSound>(soundLog_, now);
  scale_ = options.scale > 0 ? options.scale : FitScale(350);
  window_ = SDL_CreateWindow("toka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale_,
                             350 * scale_, 0);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // A second try with the software renderer, for systems where the default one can't be created.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    SDL_DestroyWindow(window_);
    // ok() looks only at the window, so a missing renderer must also leave it null.
    window_ = nullptr;
    return;
  }
  SDL_StartTextInput();
  present();
}

SdlPlatform::~SdlPlatform() {
  // The sound device must be closed before SDL_Quit() shuts the library down.
  sound_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::present() {
  if (!renderer_ || framebuffer_.revision() == shownRevision_) return;
  // Noted before drawing, so a failed texture lock is not tried again until the revision changes
  // or a window event resets it.
  shownRevision_ = framebuffer_.revision();
  int w = framebuffer_.width(), h = framebuffer_.height();
  // A display mode with another height needs a new texture and a window of the matching size; 200
  // lines at scale 2 make a window 800 pixels high.
  if (!texture_ || textureHeight_ != h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    textureHeight_ = h;
    int s = options_.scale > 0 ? options_.scale : FitScale(h);
    SDL_SetWindowSize(window_, w * s, ShownHeight(h) * s);
  }
  if (!texture_) return;
  std::uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = 0xFF000000u | framebuffer_.rgb(i);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  const std::uint8_t* src = framebuffer_.visiblePixels();
  for (int y = 0; y < h; ++y) {
    // SDL may pad the texture's rows, so each row is found by its pitch in bytes and not by the
    // width.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < w; ++x) row[x] = palette[src[y * w + x] & 15];
  }
  SDL_UnlockTexture(texture_);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool SdlPlatform::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Further close requests add no second "Q".
      if (closed_) return false;
      closed_ = true;  // closing the window is the quit key
      keys_.push_back("Q");
      return true;
    case SDL_KEYDOWN: {
      std::string k = KeyTextFor(e.key.keysym.sym, e.key.keysym.mod);
      if (k.empty()) return false;
      // A mapped letter (Ctrl/Alt) may still come as text; drop that text.
      skipText_ = e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z;
      // Enter and Tab are mapped above as well, so text that follows them would count twice.
      if (e.key.keysym.sym == SDLK_TAB || e.key.keysym.sym == SDLK_RETURN) skipText_ = true;
      keys_.push_back(k);
      return true;
    }
    case SDL_TEXTINPUT: {
      // The flag covers a single text event; the next one is taken as typing again.
      if (skipText_) {
        skipText_ = false;
        return false;
      }
      std::string k = KeyTextForInput(e.text.text);
      if (k.empty()) return false;
      keys_.push_back(k);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        shownRevision_ = 0;
      return false;
    default:
      return false;
  }
}

void SdlPlatform::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  present();
}

// Returns the oldest waiting key, or "" without blocking. Each call also handles pending events
// and redraws, so a program that only polls for keys keeps its window alive.
std::string SdlPlatform::inkey() {
  pumpEvents();
  if (keys_.empty()) return "";
  std::string k = keys_.front();
  keys_.pop_front();
  return k;
}

bool SdlPlatform::portInput() {
  const auto& fds = ports_->fds().fds;
  if (fds.empty()) return false;
  std::vector<pollfd> p;
  for (int fd : fds) p.push_back({fd, POLLIN, 0});
  // The zero timeout makes this a mere look; an error counts as no input.
  if (::poll(p.data(), p.size(), 0) <= 0) return false;
  // Only data counts: a hang-up is noticed by the port on the next pass.
  return std::any_of(p.begin(), p.end(), [](const pollfd& f) { return f.revents & POLLIN; });
}

// Sleeps until a key, port input or the end of the wait: the window's
// events wake SDL_WaitEventTimeout, and so does the port watch's event.
void SdlPlatform::idle(double maxSeconds) {
  pumpEvents();
  if (!keys_.empty()) return;
  // The end is fixed once, so events that bring no key don't lengthen the wait.
  double end = clock_.elapsed() + std::clamp(maxSeconds, 0.0, kLongestWaitSeconds);
  const std::set<int>& fds = ports_->fds().fds;
  for (;;) {
    if (portInput() || StopRequested()) return;
    double left = end - clock_.elapsed();
    if (left <= 0) return;
    // Rounded up, since a remainder of 0.4 ms would otherwise become 0 and spin the loop.
    int ms = static_cast<int>(left * 1000) + 1;
    if (simPorts_) ms = std::min(ms, kSimSliceMs);
    // The ports and the stop-signal pipe wake the wait through the watch.
    std::set<int> watched = fds;
    if (StopSignalFd() >= 0) watched.insert(StopSignalFd());
    if (!watched.empty()) watch_.start(watched);
    SDL_Event e;
    const bool got = SDL_WaitEventTimeout(&e, ms);
    // Stopped before any event is handled, so the helper has let go of the descriptors when the
    // ports are next used.
    if (!watched.empty()) watch_.stop();
    if (!got) continue;
    // Port input or a stop signal: return so that the caller can look at both.
    if (watch_.type() != 0 && e.type == watch_.type()) return;
    bool key = handle(e);
    // Takes the other queued events along and repaints, for example after the window was
    // uncovered.
    pumpEvents();
    if (key || !keys_.empty()) return;
  }
}

// Writes each dump that was asked for. A failure is reported on stderr and makes the result false,
// but the remaining dumps are still written.
bool SdlPlatform::writeEndDumps() {
  bool ok = true;
  auto check = [&ok](const std::string& path, bool written) {
    if (path.empty() || written) return;
    std::fprintf(stderr, "toka: cannot write %s\n", path.c_str());
    ok = false;
  };
  const Options& o = options_;
  if (!o.screenshot.empty()) check(o.screenshot, framebuffer_.writePng(o.screenshot));
  if (!o.textDump.empty()) check(o.textDump, WriteHostFile(o.textDump, framebuffer_.textDump()));
  // Without a dumper the state file is still written, but empty.
  if (!o.stateDump.empty())
    check(o.stateDump, WriteHostFile(o.stateDump, dumper_ ? dumper_() : std::string()));
  if (!o.txLog.empty()) check(o.txLog, WriteHostFile(o.txLog, txLog_.text()));
  if (!o.soundLog.empty()) check(o.soundLog, WriteHostFile(o.soundLog, soundLog_.text()));
  return ok;
}

}  // namespace toka
