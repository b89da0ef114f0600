// Feeds arbitrary bytes to the layer that reads the later position forms.
// The input is split at carriage returns; each piece is converted on its
// own (the text after its first ":" as the information field, the text
// between ">" and ":" as the destination) and then handled as a monitor
// line by a station with the layer on. Byte 1 picks the beacon-log filter
// and whether the lists start with the pieces' stations in them. Checks: a
// converted field holds a latitude and longitude in range, in the
// decoder's layout, with a table the decoder accepts and a known table
// for the record; every record stored from a rewritten line has a
// position in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "decode/TodaysForms.h"
#include "fuzz/FuzzStation.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Digits(std::string_view s) {
  for (char c : s)
    if ((c < '0' || c > '9') && c != ' ') return false;
  return true;
}

// "DDMM.mmN" and "DDDMM.mmW" (blanks only where ambiguity put them) in range.
void CheckPosition(std::string_view lat, std::string_view lon) {
  Check(lat.size() == 8 && lon.size() == 9);
  Check(Digits(lat.substr(0, 4)) && lat[4] == '.' && Digits(lat.substr(5, 2)));
  Check(lat[7] == 'N' || lat[7] == 'S');
  Check(Digits(lon.substr(0, 5)) && lon[5] == '.' && Digits(lon.substr(6, 2)));
  Check(lon[8] == 'E' || lon[8] == 'W');
  const double la = toka::Val(lat.substr(0, 2)) + toka::Val(lat.substr(2, 5)) / 60;
  const double lo = toka::Val(lon.substr(0, 3)) + toka::Val(lon.substr(3, 5)) / 60;
  Check(la <= 90 && lo <= 180 && toka::Val(lat.substr(2, 2)) < 60 &&
        toka::Val(lon.substr(3, 2)) < 60);
}

void CheckConverted(const std::string& piece) {
  const std::size_t colon = piece.find(':');
  const std::size_t arrow = piece.find('>');
  if (colon == std::string::npos) return;
  const std::string info = piece.substr(colon + 1);
  const std::string dest =
      arrow != std::string::npos && arrow < colon ? piece.substr(arrow + 1, colon - arrow - 1) : "";
  const auto form = toka::ConvertTodaysForm(info, dest, "15");
  if (!form) return;
  const std::string& out = form->info;
  // Where the latitude sits: "!" form, "@" form, or the column-10 object form.
  const char kind = info[0];
  const std::size_t at = kind == ';' || kind == ')' ? 17 : kind == '@' || kind == '/' ? 8 : 1;
  Check(out.size() >= at + 26);
  Check(out[at + 8] == '/' || out[at + 8] == '\\');
  CheckPosition(std::string_view(out).substr(at, 8), std::string_view(out).substr(at + 9, 9));
  const char t = form->table;
  Check(t == '/' || t == '\\' || (t >= '0' && t <= '9') || (t >= 'A' && t <= 'Z'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  auto app = toka::fuzz::FreshStation();
  toka::StoreRecord(app->lists.plist[0], "N0OWN     141200 !******/3930.00N/07715.00W-000/000",
                    toka::kPListWidth);
  app->settings.todaysForms = true;
  app->settings.beaconLog = data[0] & 1;
  const auto pieces = toka::fuzz::Split(toka::fuzz::Bytes(data + 1, size - 1), '\r');
  for (int pass = (data[0] & 2) ? 0 : 1; pass < 2; ++pass) {
    for (const std::string& piece : pieces) {
      if (pass == 1) CheckConverted(piece);
      toka::DecodeLineAndPlot(*app, piece);
      if (app->dec.positionStored && app->dec.todaysTable != 0) {
        const std::string& r = app->dec.stationRecord;
        CheckPosition(std::string_view(r).substr(25, 8), std::string_view(r).substr(34, 9));
      }
    }
  }
  return 0;
}
