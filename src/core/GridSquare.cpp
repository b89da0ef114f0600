/*
 * Turns a four- or six-character square into latitude and west-positive longitude, then shifts the
 * point by amounts taken from four call sign characters so that stations in one square do not all
 * plot on one spot. The closing bracket alone decides which of the two forms is read.
 */
#include "core/GridSquare.h"

#include <cmath>

#include "core/Position.h"
#include "core/Text.h"

namespace toka {

namespace {

Single Code(char c) {
  return static_cast<Single>(static_cast<unsigned char>(c));
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

GridSquareResult GridSquarePosition(std::string_view text, std::string_view callField) {
  const std::string g = UCase(Left(text, 6));
  auto G = [&g](int i) { return At(g, i); };
  auto K = [&callField](int i) { return Code(At(callField, i)); };
  // FM19: F is 5 and M is 12, giving 80 west and 30 north; the digits then make it 78 and 39.
  Single w = 180.0f - 20.0f * (Code(G(1)) - Code('A'));
  Single n = -90.0f + 10.0f * (Code(G(2)) - Code('A'));
  GridSquareResult r;
  const bool square = Digit(G(3)) && Digit(G(4));
  if (square) {
    w -= 2.0f * (Code(G(3)) - Code('0'));
    n += Code(G(4)) - Code('0');
  }
  const bool six = At(text, 7) == ']';
  if (six) {
    w = w - (Code(G(5)) - Code('A')) * 5.0f / 60.0f - 0.02f;
    n = n + (Code(G(6)) - Code('A')) * 2.5f / 60.0f + 0.01f;
    w -= (K(3) + K(4) - 110.0f) / 1200.0f;
    n += (K(1) + K(2) - 110.0f) / 2400.0f;
    r.marker = '?';
    r.text = Mid(text, 8);
    r.plotScale = 8;
  } else {
    w = w - 0.5f - (K(3) + K(4) - 96.0f) / 32.0f;
    n += (K(1) + K(2) - 110.0f) / 96.0f;
    r.marker = 'q';
    r.text = Mid(text, 5);
    r.plotScale = 128;
  }
  // Letters are not checked one by one; a wrong one such as Z shows up here, as 180 - 500 = -320.
  if (!square || !(std::fabs(w) < 180.0f) || !(std::fabs(n) < 90.0f)) {
    r.marker = 'c';
    return r;
  }
  r.valid = true;
  r.position = "/" + LatitudeText(n) + "/" + LongitudeText(w);
  if (six) {
    SetMid(r.position, 8, " ");
    SetMid(r.position, 18, " ");
  } else {
    SetMid(r.position, 6, ".  ");
    SetMid(r.position, 16, ".  ");
  }
  r.morse = Left(g, 4);
  return r;
}

}  // namespace toka
