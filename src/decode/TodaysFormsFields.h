// The pieces of the later position forms: uncompressed and compressed
// positions, time stamps and the data extension, read strictly (a field
// that is cut short or has a wrong character is no field), and the text
// of the report line the decoder reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toka {

// A position in the decoder's text layout.
struct TodaysFix {
  std::string lat;      // "DDMM.mmN", 8 characters
  std::string lon;      // "DDDMM.mmW", 9 characters
  char table = '/';     // as received: '/', '\\' or an overlay '0'-'9', 'A'-'Z'
  char symbol = '-';    // symbol character
  std::string ext;      // "ccc/sss", or "PHGphgd" / "DFSshgd" (7 characters)
  std::string comment;  // the text after the position
  int used = 0;         // characters the position took (19, or 13 compressed)
};

// The position (uncompressed or compressed, by its first character) at the
// start of text, with its data extension and comment.
std::optional<TodaysFix> ReadTodaysPosition(std::string_view text);

// A 7-character time stamp as "DDHHMM" and a mark ('z' or '/'); an
// "HHMMSSh" stamp takes the given day and becomes "z".
std::optional<std::string> ReadTodaysTime(std::string_view text, std::string_view day);

// "DDMM.mmN" / "DDDMM.mmW" from degrees (north / east positive), hundredths
// of minutes truncated.
std::string TodaysLatText(double lat);
std::string TodaysLonText(double lonEast);

// Latitude, table ('/' or '\\' as the decoder wants it), longitude, symbol,
// the extension ("000/000" when there is none) and the comment, with a "/"
// in front of a comment that does not start with one.
std::string TodaysPositionText(const TodaysFix& fix, char lineTable);

// The table character the decoder's validity test accepts for fix.
char DecoderTable(char table);

}  // namespace toka
