/*
 * Holds a calendar date, a time of day and a running total of simulated time, all moved by
 * explicit calls and not by the real clock. Sleeping is the same as advancing: both counters grow,
 * full days roll over into the date, and the owner's hook runs last. The start text is checked
 * completely before any field is written, so a refused one leaves nothing half set before the
 * default is parsed.
 */
#include "platform/headless/SimClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace toka {
namespace {

constexpr std::int64_t kDayUs = 86400LL * 1000000;

bool ParseHms(const std::string& t, int& h, int& m, int& s) {
  // The fixed length and the digit checks below ensure that std::stoi sees exactly two digits and
  // cannot throw.
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (t[i] < '0' || t[i] > '9') return false;
  h = std::stoi(t.substr(0, 2));
  m = std::stoi(t.substr(3, 2));
  s = std::stoi(t.substr(6, 2));
  return h < 24 && m < 60 && s < 60;
}

}  // namespace

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year, 1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

SimClock::SimClock(const std::string& start) {
  if (!parse(start)) {
    ok_ = false;
    parse(kDefaultStart);
  }
}

bool SimClock::parse(const std::string& text) {
  if (text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  int mo = std::stoi(text.substr(0, 2)), d = std::stoi(text.substr(3, 2));
  int y = std::stoi(text.substr(6, 4)), h, m, s;
  if (!ParseHms(text.substr(11), h, m, s)) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return false;
  year_ = y, month_ = mo, day_ = d;
  // 12:00:00 gives 43,200,000,000, which needs the 64-bit arithmetic started by 60LL.
  dayUs_ = ((h * 60LL + m) * 60 + s) * 1000000;
  return true;
}

void SimClock::nextDay() {
  if (++day_ > DaysInMonth(year_, month_)) {
    day_ = 1;
    if (++month_ > 12) month_ = 1, ++year_;
  }
}

double SimClock::timer() {
  return static_cast<double>(dayUs_) / 1e6;
}

std::string SimClock::date() {
  char b[32];
  std::snprintf(b, sizeof b, "%02d-%02d-%04d", month_, day_, year_ % 10000);
  return b;
}

std::string SimClock::time() {
  // Whole division drops the fraction, so 59.9 seconds still shows as 59.
  std::int64_t s = dayUs_ / 1000000;
  char b[32];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return b;
}

// The date and the elapsed time stay as they are, even when the new time is earlier.
bool SimClock::setTime(const std::string& hhmmss) {
  int h, m, s;
  if (!ParseHms(hhmmss, h, m, s)) return false;
  dayUs_ = ((h * 60LL + m) * 60 + s) * 1000000;
  return true;
}

double SimClock::rnd() {
  return random_.next();
}

void SimClock::randomize(double seed) {
  random_.seed(seed);
}

void SimClock::sleep(double seconds) {
  advance(seconds);
}

void SimClock::advance(double seconds) {
  if (!(seconds > 0)) return;  // also refuses NaN
  // At least one microsecond: a wait shorter than that must still move the
  // clock, or a loop waiting for it would never end.
  std::int64_t us = std::max<std::int64_t>(
      1, static_cast<std::int64_t>(std::llround(std::min(seconds, 1e9) * 1e6)));
  elapsedUs_ += us;
  dayUs_ += us;
  // A loop, because one advance may cross many midnights; at the cap of 1e9 seconds it runs
  // through over 11,000 days.
  while (dayUs_ >= kDayUs) {
    dayUs_ -= kDayUs;
    nextDay();
  }
  // Called after both counters and the date agree, so a hook that throws leaves a fully moved
  // clock.
  if (onAdvance_) onAdvance_();
}

}  // namespace toka
