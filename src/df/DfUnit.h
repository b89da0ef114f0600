// Readings of an automatic DF unit turned into one bearing with its hit
// count and quality.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toka {

struct App;

// Sums of the readings of one read: sines, cosines and their count.
struct DfSums {
  double s = 0;
  double c = 0;
  int n = 0;
};

// Adds a bearing in degrees; readings outside 0..360 are ignored.
void AddDfReading(DfSums& sums, double bearing);
// The bearing of one VRNDA character, or none for another character.
std::optional<double> VrndaBearing(unsigned char code);
// One Doppler line: the bearing it holds, or none when it holds no number.
std::optional<double> DopplerBearing(std::string_view line);

struct DfResult {
  int bearing = 0;  // 0..359
  int hits = 0;     // 0..8
  int quality = 0;  // 0..8
};
// Averages the sums; none when there was no reading. hitsPerReading is 4
// for a Doppler unit and 1 for a VRNDA unit; relativeCourse is added (over
// 360 loses 360) when the unit reads relative to the vehicle, else < 0.
std::optional<DfResult> AverageDf(const DfSums& sums, int hitsPerReading, double refreshSeconds,
                                  double relativeCourse);
// "bbb/h0q".
std::string DfResultText(const DfResult& r);

// The device step of a DF unit: the readings waiting on the device port
// into the work record (the own record with the bearing).
void ReadDfUnit(App& app);

}  // namespace toka
