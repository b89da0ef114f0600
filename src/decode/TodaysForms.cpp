#include "decode/TodaysForms.h"

#include "control/App.h"
#include "core/GridSquare.h"
#include "core/Text.h"
#include "decode/LineRewrite.h"
#include "decode/Report.h"

namespace toka {
namespace {

// "!" or "=": position without time.
std::optional<TodaysForm> PlainForm(std::string_view info) {
  const auto fix = ReadTodaysPosition(info.substr(1));
  if (!fix) return std::nullopt;
  return TodaysForm{std::string("!").append(TodaysPositionText(*fix, DecoderTable(fix->table))),
                    fix->table};
}

// "@" or "/": time stamp, then the position.
std::optional<TodaysForm> TimedForm(std::string_view info, std::string_view day) {
  const auto time = ReadTodaysTime(info.substr(1), day);
  const auto fix = time ? ReadTodaysPosition(info.substr(8)) : std::nullopt;
  if (!fix) return std::nullopt;
  return TodaysForm{("@" + *time).append(TodaysPositionText(*fix, DecoderTable(fix->table))),
                    fix->table, 8};
}

// The column-10 object form. Its table is "/", as the object rewrite asks;
// the record gets the real one afterwards.
TodaysForm ObjectLine(std::string_view name, bool alive, const std::string& time,
                      const TodaysFix& fix) {
  return TodaysForm{Fit(name, 9) + (alive ? "*" : "_") + time + TodaysPositionText(fix, '/'),
                    fix.table, 17};
}

bool NameCharacters(std::string_view name) {
  for (char c : name)
    if (c < ' ' || c > '~') return false;
  return true;
}

// ";" + name (9) + "*" or "_" + time stamp + position.
std::optional<TodaysForm> ObjectForm(std::string_view info, std::string_view day) {
  if (info.size() < 11 || (info[10] != '*' && info[10] != '_')) return std::nullopt;
  const std::string_view name = info.substr(1, 9);
  const auto time = ReadTodaysTime(info.substr(11), day);
  const auto fix = time ? ReadTodaysPosition(info.substr(18)) : std::nullopt;
  if (!fix || !NameCharacters(name) || name.find_first_not_of(' ') == std::string_view::npos)
    return std::nullopt;
  return ObjectLine(name, info[10] == '*', *time, *fix);
}

// ")" + name (3 to 9) + "!" or "_" + position without time.
std::optional<TodaysForm> ItemForm(std::string_view info) {
  const std::size_t mark = info.find_first_of("!_", 1);
  if (mark == std::string_view::npos || mark < 4 || mark > 10) return std::nullopt;
  const std::string_view name = info.substr(1, mark - 1);
  const auto fix = ReadTodaysPosition(info.substr(mark + 1));
  if (!fix || !NameCharacters(name)) return std::nullopt;
  return ObjectLine(name, info[mark] == '!', "******/", *fix);
}

// The destination: after the source end's ">" up to the path or the header end.
std::string_view DestinationOf(const std::string& line, const LineHeader& h) {
  const std::string_view text = MidView(line, h.sourceEnd + 2, h.headerEnd - h.sourceEnd - 2);
  return text.substr(0, text.find(','));
}

bool TodaysFormStart(char c) {
  return std::string_view("!=@/;)`'").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<TodaysForm> ConvertTodaysForm(std::string_view info, std::string_view destination,
                                            std::string_view day) {
  if (info.empty()) return std::nullopt;
  switch (info[0]) {
    case '!':
    case '=':
      return PlainForm(info);
    case '@':
    case '/':
      return TimedForm(info, day);
    case ';':
      return ObjectForm(info, day);
    case ')':
      return ItemForm(info);
    case '`':
    case '\'':
      return ConvertMicE(info, destination);
    default:
      return std::nullopt;
  }
}

namespace {

// DecoderPosition of a line that needs no object rewrite.
std::string_view PositionAsDecoded(const std::string& l, const LineHeader& h) {
  const int he = h.headerEnd;
  const int bang = InStr(l, "!", 7);
  const bool bangForm = bang > 0 && At(l, bang + 5) == '.';
  const char c = At(l, he + 1);
  const int r = bangForm ? bang - 8 : he;
  if (PositionMarksAt(l, r) &&
      (bangForm || std::string_view("@zZ*-/").find(c) != std::string_view::npos))
    return MidView(l, r + 9, 18);
  if (c != '[' && c != '@') return "";
  if (At(l, he + 8) != ']' && At(l, he + 6) != ']') return "";
  return GridSquarePosition(MidView(l, he + 2), h.sourceCall).valid ? "[" : "";
}

}  // namespace

std::string_view DecoderPosition(const std::string& line, const LineHeader& header,
                                 std::string& scratch) {
  const char c10 = At(line, header.headerEnd + 10);
  if (c10 == ':') return "";
  if (c10 != '*' && c10 != '_') return PositionAsDecoded(line, header);
  std::string& l = scratch;
  l = line;
  LineHeader h = header;
  if (c10 == '_') l[static_cast<std::size_t>(h.headerEnd + 9)] = '-';
  RewriteObject(l, h);
  return PositionAsDecoded(l, h);
}

void ApplyTodaysForms(App& app, std::string& line) {
  app.dec.todaysTable = 0;
  app.dec.todaysRefused = false;
  app.dec.todaysMessage = false;
  if (!app.settings.todaysForms) return;
  const LineHeader& h = app.dec.header;
  const std::string_view info = MidView(line, h.headerEnd + 1);
  // A message ":ADDRESSEE:text" loses its leading ":" and is then the
  // message form the dispatcher reads (":" at info column 10).
  if (At(info, 1) == ':' && At(info, 11) == ':') {
    line.erase(static_cast<size_t>(h.headerEnd), 1);
    app.dec.todaysMessage = true;
    return;
  }
  // "!TOKA1<" carries the SSID symbol table, not a compressed position.
  if (info.empty() || !TodaysFormStart(info[0]) || info.starts_with("!TOKA")) return;
  std::string scratch;
  if (info[0] != ')' && !DecoderPosition(line, h, scratch).empty()) return;
  auto form =
      ConvertTodaysForm(info, DestinationOf(line, h), MidView(app.lists.receiptStamp, 1, 2));
  std::string rewritten = form ? Left(line, h.headerEnd) + form->info : std::string();
  // The decoder must take this position, not one it finds in the comment.
  // A "!" and a "." five on in the comment hide a time-stamped position
  // from it; without its time the position is found first.
  if (form && form->at == 8 && DecoderPosition(rewritten, h, scratch) != form->info.substr(8, 18)) {
    form->info = std::string("!").append(form->info, 8);
    form->at = 1;
    rewritten = Left(line, h.headerEnd) + form->info;
  }
  if (!form || DecoderPosition(rewritten, h, scratch) != form->info.substr(form->at, 18)) {
    app.dec.todaysRefused = info[0] == ')';
    return;
  }
  line = std::move(rewritten);
  app.dec.todaysTable = form->table;
}

void FinishTodaysForm(App& app) {
  if (app.dec.positionStored && app.dec.todaysTable != 0)
    SetMid(app.dec.stationRecord, 34, std::string(1, app.dec.todaysTable));
}

bool TodaysFilterPasses(const App& app, const std::string& line, const LineHeader& h) {
  if (!app.settings.todaysForms) return false;
  // Today's software names itself in a destination beginning "AP" (as this
  // program's own destination is "TOKA").
  if (SameText(h.destPrefix, "AP")) return true;
  const char c = At(line, h.headerEnd + 1);
  if (c != '`' && c != '\'') return false;
  return ReadMicEDestination(DestinationOf(line, h)).has_value();
}

}  // namespace toka
