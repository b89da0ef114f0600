// Traffic files for the simulated TNC: one monitor line per text line,
// optionally prefixed "@SECONDS " (time from the start of play). A line
// without a prefix comes a fixed spacing after the one before. Blank lines
// and lines starting with "#" are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toka {

struct TrafficLine {
  double time = 0;  // seconds from the start of play
  std::string text;
};

inline constexpr double kTrafficSpacing = 5;  // seconds between unprefixed lines
inline constexpr std::size_t kTrafficLineMax = 1024;
inline constexpr std::size_t kTrafficLinesMax = 200000;

// Times never go backwards: a prefix earlier than the line before is taken
// as that line's time.
std::vector<TrafficLine> ParseTraffic(std::string_view text, double spacing = kTrafficSpacing);

// Recorded traffic carries the time stamps of the day it was made. So that
// stations look as fresh as they sound, the day-hour-minute stamps of the
// information field ("@DDHHMMz", "@DDHHMM/", objects' "*DDHHMMz") are moved
// to the time of play: day of month and seconds since midnight of the
// local clock, so they are written as local-time stamps ("/").
std::string RetimeStamps(std::string_view line, int day, double clock);

}  // namespace toka
