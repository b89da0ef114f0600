/*
 * Picks the symbol by override: the SSID of the current P-List call gives a first choice, a "{x}"
 * text in the current LATEST entry replaces it, and P-List entry 0 has the last word.
 */
#include "decode/DefaultSymbol.h"

#include "control/App.h"
#include "core/Text.h"
#include "map/symbols/SymbolTables.h"

namespace toka {

char SsidSymbol(const std::string& callField, const std::string& table) {
  const int dash = InStr(callField, "-");
  // "K2DEF-9" yields 9; a field without a dash is read from its first two characters.
  const double ssid = dash > 0 ? Val(Mid(callField, dash + 1, 2)) : Val(Left(callField, 2));
  const int n = static_cast<int>(ssid);
  // A fraction such as ".5" differs from its truncated value and gives "/".
  return n == ssid ? SsidSymbol(std::string_view(table), n) : '/';
}

char DefaultSymbol(App& app) {
  const StationLists& l = app.lists;
  const int p = l.currentPList;
  const std::string call = p >= 0 && p <= l.plistCount ? Left(l.plist[p], 10) : std::string();
  char symbol = SsidSymbol(call, app.dec.ssidSymbols);
  const int q = l.currentLatest;
  if (q >= 0 && q <= l.latestCount) {
    const std::string& text = l.latest[q];
    if (At(text, 18) == '{' && At(text, 20) == '}') symbol = At(text, 19);
  }
  if (p == 0) symbol = At(l.plist[0], 44);
  return symbol;
}

}  // namespace toka
