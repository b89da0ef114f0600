// Packet texts of the position forms stations send today: the 13-character
// compressed position and the destination-encoded position.
#pragma once

#include <string>

#include "Formats.h"

namespace trafficgen {

// What the compressed position's last three characters carry.
enum class CompressedExtra { CourseSpeed, Altitude, Range, None };

// table: '/', '\\', 'a'-'j' or 'A'-'Z'. value: feet for Altitude, miles
// for Range.
std::string CompressedPosition(const Position& p, char table, char symbol, CompressedExtra extra,
                               int course = 0, int speed = 0, double value = 0);

// The destination (6 characters) and the information field of a
// destination-encoded position. status 0 (emergency) to 7 (off duty);
// altitude in metres, or below -9000 for none. The position is moved by a
// hundredth of a minute where an exact one would need a control character.
struct MicE {
  std::string destination;
  std::string info;
  Position sent;  // the position as encoded
};
MicE EncodeMicE(const Position& p, int course, int speed, int status, char table, char symbol,
                bool current, double altitude, const std::string& comment);

// True when a text carries a "!" with "." five places on: what readers of
// the classic forms take for a position.
bool LooksLikeClassicPosition(const std::string& info);

}  // namespace trafficgen
