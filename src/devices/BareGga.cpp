// Some TNCs send the body of a GGA sentence without "$GPGGA,": a time, the
// latitude with ",N," or ",S,", the longitude with ",W," or ",E,".
#include "control/App.h"
#include "decode/Handoffs.h"

namespace toka {

namespace {

bool BareGgaBody(std::string_view line, int h) {
  const int c1 = InStr(line, ",", h + 7);
  if (c1 < h + 6 || c1 > h + 11) return false;
  const int f = c1 - (h + 7);
  const int c2 = InStr(line, ",", h + 12);
  if (c2 == 0 || c2 > h + 17 + f) return false;
  const std::string_view ns = MidView(line, c2, 3);
  if (ns != ",N," && ns != ",S,") return false;
  const int c3 = InStr(line, ",", c2 + 8);
  if (c3 == 0 || c3 > h + 30 + f) return false;
  const std::string_view ew = MidView(line, c3, 3);
  return ew == ",W," || ew == ",E,";
}

}  // namespace

void ConvertGgaFormat(App&, std::string& line, int headerEnd) {
  if (headerEnd < 1 || At(line, headerEnd + 1) == '$') return;
  if (!BareGgaBody(line, headerEnd)) return;
  line.insert(static_cast<std::size_t>(headerEnd), "$GPGGA,");
}

}  // namespace toka
