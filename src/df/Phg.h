// Power-height-gain codes: the digits typed in, the code a record carries,
// the radio range it gives and the coverage circle drawn for it.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// The four digits from typed values (watts, feet, dB, degrees), each 0..9.
int PhgPowerDigit(double watts);
int PhgHeightDigit(double feet);
int PhgGainDigit(double db);
int PhgDirectionDigit(double degrees);

struct RecordCode {
  std::string code;   // 7 characters: "PHG" or "DFS" and four digits
  int commentColumn;  // where the record's free comment starts
};
// The code a P-List record is drawn with.
RecordCode CodeForRecord(std::string_view record, char symbol);

// Radio range in miles of a 7-character code in a plot mode; a "DFS" code
// takes its power from the strength digit only in plot mode 2.
double PhgRadiusMiles(std::string_view code, int plotMode);

// The colour of a DF signal level (1..9, 10 for not heard).
int SignalLevelColour(int level);

// The typed height, gain and direction digits with their prompts (the
// defaults are 1, 3 and 0); shared by the PHG and signal-strength entries.
std::string HeightGainDirectionDigits(App& app);

// Writes code + "/" into columns 45-52 of the own record, first moving
// a plain comment from column 45 to column 53.
void WriteOwnCode(std::string& record, std::string_view code);

}  // namespace toka
