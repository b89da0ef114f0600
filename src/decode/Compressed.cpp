/*
 * Expands a position packed into the destination call and six characters of the line into plain
 * text, and rewrites the line with it. Characters become small integers, whose bits are split by
 * division and remainder into degrees, minutes, course and speed. The header up to column h and
 * the text from column h + 8 are kept around the new report.
 */
#include "decode/Compressed.h"

#include "control/App.h"
#include "core/Position.h"
#include "core/Text.h"
#include "decode/DefaultSymbol.h"

namespace toka {
namespace {

// '8' gives 8 and 'A', 17 above '0', gives 9. Blanks, which At also returns for missing columns,
// give 0.
int DestValue(char c) {
  int v = static_cast<unsigned char>(c) - 48;
  if (v > 8) v -= 8;
  return v < 0 ? 0 : v;
}

int InfoValue(char c) {
  const int v = static_cast<unsigned char>(c) - 64;
  return v < 0 ? 0 : v;
}

// The last three digits of a whole number that is not negative.
void AppendThreeDigits(std::string& out, int n) {
  n %= 1000;
  out += static_cast<char>('0' + n / 100);
  out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

}  // namespace

void DecodeCompressed(App& app, const std::string& dest, std::string& line, int h) {
  int d[14] = {};
  for (int i = 1; i <= 6; ++i) d[i] = DestValue(At(dest, i));
  for (int i = 8; i <= 13; ++i) d[i] = InfoValue(At(line, h + i - 6));

  const int s1 = d[1] / 16;
  d[1] -= 16 * s1;
  const Single latSign = s1 == 1 ? 1 : -1;
  const int s2 = d[1] / 8;
  d[1] -= 8 * s2;
  const Single lonSign = s2 == 1 ? 1 : -1;
  const int hundreds = d[1] / 4;
  // The two low bits left in d[1] extend d[2], which holds the tens of both degrees: 47 splits
  // into a = 4 for latitude and b = 7 for longitude.
  d[2] += 32 * (d[1] - 4 * hundreds);

  const int a = d[2] / 10;
  const int b = d[2] - 10 * a;
  const int u = d[3] % 16;
  // The part of d[3] above 15 adds 32 minutes: d[3] = 19 and d[4] = 21 give u = 3 and mm = 53.
  const int mm = 32 * (d[3] / 16) + d[4];
  const int w = d[5] % 16;
  const int nn = 32 * (d[5] / 16) + d[6];

  const int t = d[8] / 32;
  d[8] -= 32 * t;
  d[8] %= 4;
  const int p = d[8] / 2;
  const int q = d[8] - 2 * p;
  // p and q each add 64 hundredths: d[8] = 34 gives t = 1, p = 1 and q = 0, so d[9] = 11 means 75.
  const int latHundredths = 64 * p + d[9];
  const int lonHundredths = 64 * q + d[10];

  const int c100 = d[11] / 8;
  const int r1 = d[11] - 8 * c100;
  const int c64 = r1 / 4;
  const int r2 = r1 - 4 * c64;
  const int x10 = r2 / 2;
  const int s64 = r2 - 2 * x10;
  const int course = 100 * c100 + d[12] + 64 * c64;
  int speed = 64 * s64 + d[13];
  // The 64 is added before the tenfold step. With d[11] = 14, d[12] = 6 and d[13] = 12, course is
  // 170 and speed 120.
  if (x10 == 1) speed *= 10;

  const Single lat = S((10 * a + u + (mm + latHundredths / Single(100)) / Single(60)) * latSign);
  const Single lon =
      S((100 * hundreds + 10 * b + w + (nn + lonHundredths / Single(100)) / Single(60)) * lonSign);

  // The symbol: the station's default one when it is known, "." otherwise.
  // Its LATEST entry is looked up here, as the dispatcher has not done so yet.
  char symbol = '.';
  if (app.lists.currentPList > 0) {
    const StationLists& l = app.lists;
    FindInLatest(app.lists, MidView(l.plist[static_cast<size_t>(l.currentPList)], 1, 10));
    symbol = DefaultSymbol(app);
  }

  const PositionTexts pos = WritePosition(lat, lon);
  const std::string_view stamp = t != 0 ? std::string_view(app.lists.positionStamp) : "/******/";
  // Built in the scratch storage, which then keeps the old line's storage.
  std::string& out = app.dec.rewriteScratch;
  // line must not be the scratch string itself, since its header and tail are still read below.
  out.clear();
  out.reserve(line.size() + 48);
  out.append(MidView(line, 1, h));
  out.append(stamp);
  out.append(pos.lat);
  out += '/';
  out.append(pos.lon);
  out += symbol;
  AppendThreeDigits(out, course);
  out += '/';
  AppendThreeDigits(out, speed);
  out.append("/CTOKA");
  out.append(MidView(line, h + 8));
  line.swap(out);
}

}  // namespace toka
