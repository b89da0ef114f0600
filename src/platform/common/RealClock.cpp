/*
 * Gives the program a wall clock it can set and a monotonic one it cannot. timer(), date() and
 * time() all go through localNow(), which adds offset_ to the system time, so a change by
 * setTime() shows in all three; elapsed() uses the steady clock and ignores it.
 */
#include "platform/common/RealClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace toka {
namespace {

double MonoSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RealClock::RealClock()
    : startMono_(MonoSeconds()), random_(static_cast<std::uint32_t>(std::time(nullptr))) {}

double RealClock::localNow(struct tm& parts) const {
  using namespace std::chrono;
  double now = duration<double>(system_clock::now().time_since_epoch()).count() + offset_;
  // The offset is already in now, so the date turns over together with the shifted time. The
  // fraction cut off here is added back to the seconds below.
  std::time_t whole = static_cast<std::time_t>(std::floor(now));
  localtime_r(&whole, &parts);
  return parts.tm_hour * 3600.0 + parts.tm_min * 60.0 + parts.tm_sec + (now - std::floor(now));
}

double RealClock::timer() {
  struct tm parts {};
  return localNow(parts);
}

std::string RealClock::date() {
  struct tm parts {};
  localNow(parts);
  char b[32];
  std::snprintf(b, sizeof b, "%02d-%02d-%04d", parts.tm_mon + 1, parts.tm_mday,
                (parts.tm_year + 1900) % 10000);
  return b;
}

std::string RealClock::time() {
  struct tm parts {};
  localNow(parts);
  char b[32];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
  return b;
}

bool RealClock::setTime(const std::string& t) {
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
  // Checking the digits first means that stoi below cannot throw.
  for (int i : {0, 1, 3, 4, 6, 7})
    if (t[i] < '0' || t[i] > '9') return false;
  int h = std::stoi(t.substr(0, 2)), m = std::stoi(t.substr(3, 2)), s = std::stoi(t.substr(6, 2));
  if (h > 23 || m > 59 || s > 59) return false;
  double want = h * 3600.0 + m * 60.0 + s;
  // At 23:59:50, "00:00:10" gives 10 - 86390 = -86380, which becomes +20: the clock moves on into
  // the next day instead of back almost a whole one.
  double diff = want - std::floor(timer());
  // Take the nearer way round midnight so that the date stays right.
  if (diff > 43200) diff -= 86400;
  if (diff < -43200) diff += 86400;
  offset_ += diff;
  return true;
}

double RealClock::rnd() {
  return random_.next();
}

void RealClock::randomize(double seed) {
  random_.seed(seed);
}

void RealClock::sleep(double seconds) {
  // Written as a negation so that NaN returns here too. Waits are cut to an hour, so a longer one
  // ends early.
  if (!(seconds > 0)) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 3600.0)));
}

double RealClock::elapsed() const {
  return MonoSeconds() - startMono_;
}

}  // namespace toka
