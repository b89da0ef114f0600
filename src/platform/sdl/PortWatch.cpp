/*
 * Lets a helper thread poll descriptors while the main thread sleeps in SDL, and reports readiness
 * as one SDL event. start() hands over the descriptors under the mutex, run() polls them with the
 * mutex released, and stop() breaks that poll through the pipe. If setup fails no thread exists,
 * and start() and stop() do nothing.
 */
#include "platform/sdl/PortWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace toka {

PortWatch::PortWatch() {
  type_ = SDL_RegisterEvents(1);
  if (type_ == static_cast<Uint32>(-1) || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    type_ = 0;
    return;
  }
  thread_ = std::thread([this] { run(); });
}

PortWatch::~PortWatch() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
      watching_ = false;
    }
    changed_.notify_all();
    char b = 0;
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &b, 1);
    thread_.join();
  }
  for (int fd : wake_)
    if (fd >= 0) ::close(fd);
}

void PortWatch::start(const std::set<int>& fds) {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fds_.assign(fds.begin(), fds.end());
    watching_ = true;
  }
  changed_.notify_all();
}

void PortWatch::stop() {
  if (!thread_.joinable()) return;
  std::unique_lock<std::mutex> lock(mutex_);
  watching_ = false;
  char b = 0;
  [[maybe_unused]] ssize_t n = ::write(wake_[1], &b, 1);
  // Once polling_ is false the helper no longer uses the old descriptors, so the caller may change
  // them.
  changed_.wait(lock, [this] { return !polling_; });
  char drain[16];
  // A wake byte left in the pipe would end the next poll at once; the non-blocking read stops when
  // it is empty.
  while (::read(wake_[0], drain, sizeof drain) > 0) {
  }
}

void PortWatch::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return watching_ || quit_; });
    if (quit_) return;
    std::vector<pollfd> p{{wake_[0], POLLIN, 0}};
    for (int fd : fds_) p.push_back({fd, POLLIN, 0});
    // Set before unlocking, so a stop() that takes the mutex next knows it must wait.
    polling_ = true;
    lock.unlock();
    const int ready = ::poll(p.data(), p.size(), -1);
    bool input = false;
    for (std::size_t i = 1; ready > 0 && i < p.size(); ++i) input = input || p[i].revents != 0;
    if (input) {
      SDL_Event e{};
      e.type = type_;
      SDL_PushEvent(&e);
    }
    lock.lock();
    polling_ = false;
    // One event per watch: the main thread starts a new one when it sleeps again.
    if (input) watching_ = false;
    changed_.notify_all();
  }
}

}  // namespace toka
