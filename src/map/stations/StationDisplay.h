// Drawing on the map page while another page may stay shown.
#pragma once

namespace toka {

struct App;

// With two pages, draws on page 1 (the map) for the scope's life while the
// shown page stays visible; with one page it changes nothing.
class MapPageScope {
 public:
  explicit MapPageScope(App& app);
  ~MapPageScope();
  MapPageScope(const MapPageScope&) = delete;
  MapPageScope& operator=(const MapPageScope&) = delete;

 private:
  App& app_;
  int active_ = 0;
  bool switched_ = false;
};

}  // namespace toka
