// Lets the window's event wait end when a port has input: a helper thread
// polls the ports' descriptors while the main thread sleeps in
// SDL_WaitEventTimeout and posts an event when one becomes readable.
#pragma once

#include <SDL2/SDL.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace toka {

class PortWatch {
 public:
  PortWatch();
  ~PortWatch();
  PortWatch(const PortWatch&) = delete;
  PortWatch& operator=(const PortWatch&) = delete;

  // Watches the descriptors until stop(); input posts an event of type().
  void start(const std::set<int>& fds);
  // Ends the watch and waits until the helper has let go of the descriptors.
  void stop();
  Uint32 type() const { return type_; }

 private:
  void run();

  Uint32 type_ = 0;
  int wake_[2] = {-1, -1};  // a pipe: a byte ends the helper's poll
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> fds_;
  bool watching_ = false;
  bool polling_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace toka
