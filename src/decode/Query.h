// Answering queries and measuring the channel load. A query is not answered
// at once: the own position, weather, object and message timers are brought
// forward, with a random delay for a general query so that the stations
// asked do not all answer together.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// What a general query's information field asks ("?TOKA?" and the
// optional ",lat,lon,radius" part).
struct QueryArea {
  bool hasPosition = false;  // the field is longer than 19 characters
  Single lat = 0;
  Single lon = 0;  // west-positive
  Single radius = 8192;
};
// lonReversed: the query longitude is signed east-positive.
QueryArea ReadQueryArea(std::string_view info, bool lonReversed);

// The information field of the own position query.
std::string QueryText(Single lat, Single lon, Single radius, bool lonReversed);

// Brings the timers forward by the answer delay: 4f seconds plus, when
// randomFactor is 1, a random 0 to 60f seconds (f = 2 on HF, 1 on VHF).
void BringReportsForward(App& app, int randomFactor);

// "?TOKA?" from the air (the hand-off of the monitor-line handler in
// decode/Handoffs.h): answered when the own station lies in the area.
// AnswerGeneralQuery(App&, const std::string& line, int headerEnd);

// A "?TO" message addressed to this station: always answered, at once.
void AnswerDirectedQuery(App& app);

// The channel load of n packets heard in e seconds, and how it is shown.
struct ChannelLoad {
  bool measured = false;  // e within 0..600 s
  int percent = 0;
  int colour = 10;
  bool shown = false;  // above 30 %
};
ChannelLoad ChannelLoadOf(long packets, Single elapsed);

}  // namespace toka
