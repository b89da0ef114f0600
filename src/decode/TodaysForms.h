// The position forms of today's networks ("=", "@"/"/" with "h" times,
// overlay tables, ";" objects, ")" items, the 13-character compressed
// position, the destination-encoded position) rewritten into the report
// lines the decoder reads, so that its rules apply to them unchanged.
// Switched by app.settings.todaysForms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decode/DecodeState.h"
#include "decode/TodaysFormsFields.h"

namespace toka {

struct App;

// A rewritten information field and the table character the stored record
// takes in column 34 ('/', '\\' or an overlay character).
struct TodaysForm {
  std::string info;
  char table = '/';
  int at = 1;  // where the latitude starts in info (0-based)
};

// info: the information field; destination: the destination call (with
// any "-SSID"); day: the two digits of today's day for "h" time stamps.
// Nothing when info is none of the later forms or any of its fields is bad.
std::optional<TodaysForm> ConvertTodaysForm(std::string_view info, std::string_view destination,
                                            std::string_view day);

// The latitude of a destination-encoded position, with what the other
// destination characters say.
struct MicELatitude {
  std::string text;  // "DDMM.mmN"
  int status = 0;    // 0 emergency .. 7 off duty
  bool lonOffset = false;
  bool west = false;
};
std::optional<MicELatitude> ReadMicEDestination(std::string_view destination);
std::optional<TodaysForm> ConvertMicE(std::string_view info, std::string_view destination);

// The latitude, table and longitude (18 characters) that the report
// decoder, run on line as the dispatcher leaves it (kill mark, object
// rewrite), stores; empty when it stores none. A grid square gives "[".
// The text lies in line, or in scratch (which then holds the rewritten
// line), or is a constant.
std::string_view DecoderPosition(const std::string& line, const LineHeader& header,
                                 std::string& scratch);

// Called by the dispatcher before the kill mark: rewrites line in place
// when it holds a later form the decoder would not store (an item always;
// an item it cannot read sets app.dec.todaysRefused, and stays text).
void ApplyTodaysForms(App& app, std::string& line);

// Called after the report decoder: the stored record of a rewritten line
// gets the table or overlay character it was sent with.
void FinishTodaysForm(App& app);

// The destination-prefix filter lets a destination-encoded position and
// the software destinations beginning "AP" pass.
bool TodaysFilterPasses(const App& app, const std::string& line, const LineHeader& header);

}  // namespace toka
