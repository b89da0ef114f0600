// Position numbers and their text forms. Latitude is north-positive and
// longitude WEST-positive, in single-precision decimal degrees. Texts are
// DDMM.mmN/S (8 characters) and DDDMM.mmW/E (9), hundredths truncated.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

// Degrees to radians everywhere in the program.
inline constexpr Single kDegreesPerRadian = 57.296f;

struct RecordPosition {
  Single lat = 0;
  Single lon = 0;
  char type = ' ';    // column 18
  char symbol = ' ';  // column 44
};

// Reads a latitude text DDMM.mmH; blanks ignored, "S" (either case) negative.
Single ReadLatitude(std::string_view text);
// Reads a longitude text DDDMM.mmH; "E" (either case) negative.
Single ReadLongitude(std::string_view text);
// Reads the position, report type and symbol of a P-List layout record.
RecordPosition ReadPosition(std::string_view record);

std::string LatitudeText(Single lat);
std::string LongitudeText(Single lon);

struct PositionTexts {
  std::string lat;  // 8 characters
  std::string lon;  // 9 characters
};
PositionTexts WritePosition(Single lat, Single lon);

// Longitude scale factor: cosine of the map-centre latitude.
Single LongitudeScale(Single centreLat);

}  // namespace toka
