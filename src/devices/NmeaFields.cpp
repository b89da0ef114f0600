// The small readers the sentence decoder is built from: checksum, field
// stepping, time and position fields.
#include <cctype>

#include "control/App.h"
#include "control/TextOut.h"
#include "devices/Nmea.h"

namespace toka {

namespace {

// Counted from the start of the whole line, so a packet header in front of the sentence uses up
// part of it.
constexpr int kMaxFieldPosition = 99;

// Returns -1 for a character that is no hex digit, so that ChecksumOk can tell it from a real 0.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The field that starts at p, up to the next "," or "*".
std::string_view FieldAt(std::string_view line, int p) {
  std::string_view rest = MidView(line, p);
  return rest.substr(0, rest.find_first_of(",*"));
}

// Day of the receipt stamp, one further when the sentence's UTC hour is
// already tomorrow for a local clock.
std::string StampDay(App& app, std::string_view hhmm) {
  std::string day = Left(app.lists.receiptStamp, 2);
  const double hour = Val(hhmm.substr(0, 2));
  // With a time zone of -5, UTC hour 02 gives -3: the local clock is still on the day before, so
  // the stamp's day moves on by one. Day 31 wraps to "01".
  if (!app.settings.utcClock && hour + app.settings.timeZone < 0) {
    const long long next = static_cast<long long>(Val(day)) + 1;
    day = next >= 32 ? "01" : ZeroPad(next, 2);
  }
  return day;
}

// Timesync: the clock keeps its hour and takes the sentence's minutes and
// seconds; once.
void LockClockMinutes(App& app, std::string_view time) {
  DevicesState& d = app.dev;
  if (!d.timesync) return;
  const std::string mmss = std::string(MidView(time, 3, 4));
  // A short or non-numeric time leaves the request standing, so a later sentence can still set the
  // clock.
  if (mmss.size() < 4 || mmss.find_first_not_of("0123456789") != std::string::npos) return;
  d.timesync = false;
  Clock& clock = app.plat.clock();
  const std::string now = clock.time();
  // A clock at 09:36:50 and a sentence time of 143705 give 09:37:05.
  clock.setTime(Left(now, 2) + ":" + mmss.substr(0, 2) + ":" + mmss.substr(2, 2));
  PrintAt(app, 1, 17, " * PC now locked to GPS mins *");
  app.plat.sound().beep();
}

}  // namespace

bool ChecksumOk(std::string_view line, int dollar) {
  const std::string_view body = MidView(line, dollar + 1);
  const std::size_t star = body.find('*');
  if (star == std::string_view::npos) return true;
  int sum = 0;
  for (std::size_t i = 0; i < star; ++i) sum ^= static_cast<unsigned char>(body[i]);
  // star counts from 0 and At from 1, hence +2 and +3 for the two digits after the "*". In "$A*41"
  // the sum is 65, which matches hex 41.
  const int hi = HexDigit(At(body, static_cast<int>(star) + 2));
  const int lo = HexDigit(At(body, static_cast<int>(star) + 3));
  return hi >= 0 && lo >= 0 && hi * 16 + lo == sum;
}

bool StepField(App& app, std::string_view line, int& p) {
  const int comma = InStr(line, ",", p < 1 ? 1 : p);
  bool ok = comma > 0;
  if (ok) {
    p = comma + 1;
    const char next = At(line, p);
    ok = p <= static_cast<int>(line.size()) && next != ',' && next != '*' && p <= kMaxFieldPosition;
  }
  if (!ok) {
    PrintAt(app, 1, 60, " Can't find comma ");
    // After a failure p no longer points into the sentence, so callers must stop stepping or they
    // would read from the start of the line.
    p = 1;
  }
  return ok;
}

// Both results are eight characters long, so the position that follows keeps its column in the
// record. On success p stays on the time field.
std::string SentenceTime(App& app, std::string_view line, int& p, bool lockClock) {
  if (!StepField(app, line, p)) return "*******/";
  const std::string_view time = FieldAt(line, p);
  if (lockClock) LockClockMinutes(app, time);
  return "@" + StampDay(app, time) + Fit(time.substr(0, 4), 4) + "z";
}

// Builds 18 columns: "4903.501,N,07201.750,W" gives "4903.50N/07201.75W". The first failed step
// stops the rest, leaving the part read so far for the notice. On success p is on the E/W letter,
// from which DecodeGga finds the fields after it.
bool SentencePosition(App& app, std::string_view line, int& p, std::string& text) {
  text.clear();
  bool ok = StepField(app, line, p);
  if (ok) text = Mid(line, p, 7);
  ok = ok && StepField(app, line, p);
  if (ok) text += std::string(1, At(line, p)) + "/";
  ok = ok && StepField(app, line, p);
  if (ok) text += Mid(line, p, 8);
  ok = ok && StepField(app, line, p);
  if (ok) text += At(line, p);
  if (!ok) FramedText(app, 1, 17, " BAD NMEA L/L: " + Fit(text, 19), 12);
  return ok;
}

std::string ThreeDigits(std::string_view field) {
  const std::string_view head = field.substr(0, 3);
  bool digits = head.size() == 3;
  for (char c : head) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  if (digits) return std::string(head);
  double v = Fix(Val(field));
  // Written as a negated test so that a NaN also becomes 0 before the cast to an integer.
  if (!(v >= 0)) v = 0;
  if (v > 999) v = 999;
  return ZeroPad(static_cast<long long>(v), 3);
}

}  // namespace toka
