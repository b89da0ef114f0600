// The symbol given to a station whose own report carries none.
#pragma once

#include <string>

namespace toka {

struct App;

// From the SSID of the current P-List entry's call (SSID symbol table), a
// "{x}" text in the current LATEST entry, or the own symbol for entry 0.
char DefaultSymbol(App& app);

// The SSID rule alone: character n of the table for SSID 1..15, else "/".
char SsidSymbol(const std::string& callField, const std::string& table);

}  // namespace toka
