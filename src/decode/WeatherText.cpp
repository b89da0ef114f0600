/*
 * Turns the hex digits of a weather-station record into the wind, temperature and rain text of a
 * P-List record. WeatherRecordText works out wind and temperature itself and hands the rain
 * counter to RainText. That compares the counter with older readings in the caller's RainHistory
 * and then updates them, so the same history has to be passed in again for each record of one
 * gauge.
 */
#include "decode/WeatherText.h"

#include <algorithm>

#include "core/Text.h"

namespace toka {

namespace {

constexpr double kDirectionStep = 22.5;
constexpr int kTemperatureOffset = 56;
constexpr double kKmhPerMph = 1.6;
constexpr std::string_view kAutoNote = "/U-II(auto)        ";

// Two digits for a rain amount: a counter that was reset or jumped is kept
// inside the field rather than widening it or going negative.
std::string RainDigits(long tenths) {
  return ZeroPad(std::clamp(tenths, 0L, 99L), 2);
}

// Stays three characters wide from -99 to 999, the sign taking a digit's place: -5 gives "-05".
std::string ThreeDigits(long v) {
  if (v < 0) return "-" + ZeroPad(-v, 2);
  return ZeroPad(v, 3);
}

}  // namespace

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// "14:37:05" gives hour 14 and slot 3. The clamps matter because RainText indexes the history with
// both values unchecked.
RainClock RainClockOf(std::string_view hhmmss) {
  RainClock c;
  c.hour = std::clamp(static_cast<int>(Val(Mid(hhmmss, 1, 2))), 0, 23);
  c.tenMinute = std::clamp(HexValue(At(hhmmss, 4)), 0, 5);
  return c;
}

std::string RainText(long counter, int rainMode, RainHistory& h, RainClock now) {
  if (rainMode == kRainRaw) return "/r" + ZeroPad(counter, 4);
  if (rainMode != kRainTenths && rainMode != kRainHundredths) return "";
  // Both gauge kinds become tenths of an inch: 250 hundredths gives 25. The return above also
  // keeps mode 0 out of this division.
  const long c = static_cast<long>(Int((10.0 / rainMode) * static_cast<double>(counter)));
  if (!h.filled) {
    // The first reading fills every slot, so rain starts at zero instead of the gauge's whole
    // count.
    h.tenMinute.fill(c);
    h.hourly.fill(c);
    h.filled = true;
    h.tenMinuteSlot = now.tenMinute;
    h.hourSlot = now.hour;
  }
  const long lastHour = c - h.tenMinute[static_cast<size_t>(now.tenMinute)];
  const long lastDay = c - h.hourly[static_cast<size_t>(now.hour)];
  std::string text = "/R" + RainDigits(lastHour);
  if (lastDay != 0) text += "/P" + RainDigits(lastDay);
  if (now.tenMinute != h.tenMinuteSlot) {
    // The slot being left takes the present count, to be compared when the clock comes round to it
    // again.
    h.tenMinute[static_cast<size_t>(h.tenMinuteSlot)] = c;
    h.tenMinuteSlot = now.tenMinute;
  }
  if (now.hour != h.hourSlot) {
    h.hourly[static_cast<size_t>(h.hourSlot)] = c;
    h.hourSlot = now.hour;
  }
  return text;
}

std::string WeatherRecordText(std::string_view r, int rainMode, RainHistory& history,
                              RainClock now) {
  const long direction = static_cast<long>(Int(HexValue(At(r, 3)) * kDirectionStep));
  long speed = 16 * HexValue(At(r, 4)) + HexValue(At(r, 5));
  if (At(r, 2) == '#') speed = static_cast<long>(Int(speed / kKmhPerMph));
  const long temperature = 16 * HexValue(At(r, 6)) + HexValue(At(r, 7)) - kTemperatureOffset;
  const long counter = 4096L * HexValue(At(r, 12)) + 256 * HexValue(At(r, 13)) +
                       16 * HexValue(At(r, 14)) + HexValue(At(r, 15));
  std::string text = "_";
  text += direction == 0 ? "360" : ZeroPad(direction, 3);
  text += "/" + ZeroPad(speed, 3);
  text += "/T" + ThreeDigits(temperature);
  text += RainText(counter, rainMode, history, now);
  text += kAutoNote;
  return text;
}

int WeatherTextSpeed(std::string_view text) {
  return static_cast<int>(Val(Mid(text, 6, 3)));
}

}  // namespace toka
