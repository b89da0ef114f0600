// The rules of station drawing that work on a record alone: course and
// speed, the drawing colour, the dead-reckoning move, the area-object
// shape and the label text.
#pragma once

#include <string>
#include <string_view>

#include "core/Position.h"
#include "core/Text.h"

namespace toka {

struct App;

struct CourseSpeed {
  Single course = 0;
  Single speed = 0;
};

// ReadPosition of a record, without reading when the latitude and longitude
// columns (26-43) are all blank or missing, or read "0000.00N" and
// "00000.00W" as in an entry made for a station not yet heard with a
// position: its lat and lon are 0 then.
RecordPosition ReadMapPosition(std::string_view record);

// Course from columns 45-47 and speed from 49-51 when column 48 is "/", "@"
// or "1" ("1" adds 1000 to the speed); a field holding "%" counts as 0.
CourseSpeed ReadCourseSpeed(std::string_view record);

struct UnitColouring {
  int colour = 12;
  char symbol = ' ';  // blank for a killed object ("-")
  Single age = 0;     // receipt age for the label rule; 0 with Fade off
};

// The drawing colour of a record drawn in mode (0 ordinary, 1 new position,
// 2 old position of an updated station).
UnitColouring UnitColour(App& app, std::string_view record, int mode);

// The sine and cosine of a course's drawing angle, (90 - course) / 57.3
// radians: for whole courses of one turn or less from a table of the
// same values, for others worked out.
struct CourseTurn {
  double sin = 0;
  double cos = 1;
};
CourseTurn CourseSinCos(Single course);

struct Offset {
  Single north = 0;  // degrees of latitude
  Single east = 0;   // degrees of longitude (subtract from a west-positive one)
};

// How far a station moving on course at speed (knots) travels in age hours,
// limited to 4 x range, as latitude and longitude offsets; cosLat is the
// cosine of the map-centre latitude.
Offset DeadReckonOffset(Single course, Single speed, Single ageHours, Single range, Single cosLat);

struct AreaShape {
  int shape = 0;         // INT(course / 100)
  int colourArg = 0;     // colour digit x 10 + shape, for the painter
  Single latOffset = 0;  // degrees to the second corner's latitude
  Single lonOffset = 0;  // degrees added to the longitude (negative for shape 6)
};

// An area object's shape, colour and size from its course and speed.
AreaShape AreaObjectShape(Single course, Single speed);

// The label of a record: the call field's first 9 characters, or for a
// Milepost the text between the first "{" and the next "}" (milepostText
// tells which was taken).
std::string UnitLabel(std::string_view record, char symbol, bool& milepostText);
// The same as a view into record.
std::string_view UnitLabelView(std::string_view record, char symbol, bool& milepostText);

}  // namespace toka
