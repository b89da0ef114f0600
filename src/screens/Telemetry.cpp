// The telemetry page (Alt-T): every telemetry report of the ALL list in a
// table, scaled by the last PARM / UNIT / EQNS / BITS definitions found in
// the traffic list and the outgoing messages.
#include <array>
#include <vector>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "screens/ListFrame.h"
#include "screens/MessageHandoffs.h"

namespace toka {

namespace {

// Works in two passes over the lists. The first gathers the four definition records, starting from
// defaults, and splits them into names, units and coefficients; the second walks the ALL list in
// index order and prints one scaled row for each entry laid out as a telemetry report. The
// definitions are read once, before the header is drawn, so the header and the rows of later pages
// share them. Leaving the prompt between pages without Enter ends the walk early.
constexpr int kBandColour = 13;
constexpr int kFirstRow = 7;
constexpr int kRowsPerPage = 16;
// ReportRow repeats these widths as literals, so both must change together. Nine columns of serial
// and time plus these 70 make 79, within the 80 a row is cut to.
constexpr std::array kWidths = {9, 9, 7, 7, 7, 7, 7, 7, 5, 5};

struct Definitions {
  // The defaults stay in force until a record replaces them; the coefficients 0,1,0 leave a raw
  // value unchanged.
  std::string parm = "Analog1,Analog2,Anlog3,Anlog4,Reltv4,Digtl1,Digtl2,Digtl3,Dig4,Dig5";
  std::string unit = "units1,units2,units3,units4,unts5,off,off,off,off,off";
  std::string eqns = "0,1,0,0,1,0,0,1,0,0,1,0,0,1,0";
  std::string bits = "11111,DEFAULT TITLE";
};

// A definition sent as a message may end in "{" and its message number:
// one character in our own messages, up to five in today's.
std::string WithoutMessageNumber(std::string list) {
  const size_t brace = list.rfind('{');
  // A comma after the brace means list items follow it, so the text stays whole; "0,1,0{12"
  // becomes "0,1,0".
  if (brace != std::string::npos && list.size() - brace <= 6 &&
      list.find(',', brace) == std::string::npos)
    list.resize(brace);
  return list;
}

void Take(Definitions& d, std::string_view record) {
  // An outgoing line has a nine-character addressee and a colon, so its text starts at column 11:
  // four letters of key, one separator that is not checked, then the list from column 16.
  const std::string_view key = MidView(record, 11, 4);
  const std::string list = WithoutMessageNumber(RTrim(MidView(record, 16)));
  if (key == "PARM")
    d.parm = list;
  else if (key == "UNIT")
    d.unit = list;
  else if (key == "EQNS")
    d.eqns = list;
  else if (key == "BITS")
    d.bits = list;
}

Definitions FindDefinitions(const App& app) {
  Definitions d;
  // A later record replaces an earlier one, so the highest ring slot wins, and outgoing messages
  // win over the ring.
  for (int i = 1; i <= kTrafficRing; ++i) Take(d, app.lists.traffic[i]);
  const int outgoing = OutgoingCount(app);
  for (int i = 1; i <= outgoing; ++i) Take(d, OutgoingLine(app, i));
  return d;
}

// The items of a list (its message number is already cut off).
std::vector<std::string> Items(const std::string& list, size_t count) {
  std::vector<std::string> out;
  size_t start = 0;
  // The <= lets a trailing comma yield an empty last item.
  while (out.size() < count && start <= list.size()) {
    size_t end = list.find(',', start);
    out.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Pads a short list with empty strings, because the callers index up to count without checking.
  out.resize(count);
  return out;
}

void Header(App& app, const Definitions& d, const std::vector<std::string>& names,
            const std::vector<std::string>& units) {
  Display& disp = app.plat.display();
  ClearListScreen(app);
  app.screen.screenMode = "TLM";
  disp.box(0, 0, 639, static_cast<int>(2.3 * app.screen.rowHeight), kBandColour, true);
  disp.locate(2, 3);
  disp.print(" TOKA TELEMETRY FOR " + Mid(d.bits, 7), false);
  std::string row4 = "SER TIME ", row5 = Space(9);
  for (size_t c = 0; c < kWidths.size(); ++c) {
    row4 += Fit(names[c], kWidths[c]);
    // Digital columns are headed BIT because their unit text appears in the rows, marking a bit
    // that is on.
    row5 += Fit(c < 5 ? units[c] : "BIT", kWidths[c]);
  }
  disp.locate(4, 1);
  disp.print(Left(row4, 80), false);
  disp.locate(5, 1);
  disp.print(Left(row5, 80), false);
  disp.locate(6, 1);
  disp.print("--- ---- -------- -------- ------ ------ ------ ------ ------ ------ ---- ----",
             false);
}

std::string ReportRow(const std::string& entry, const std::array<double, 15>& eq,
                      const std::string& sense, const std::vector<std::string>& units) {
  std::string row = Mid(entry, 20, 3) + " " + Mid(entry, 13, 4);
  double raw4 = 0;
  for (int n = 1; n <= 5; ++n) {
    // Raw values start at columns 24, 28, 32 and 36. The fifth column has no field of its own: it
    // puts the fourth raw value through the fifth equation.
    const double raw = n <= 4 ? Val(Mid(entry, 4 * n + 20)) : raw4;
    if (n == 4) raw4 = raw;
    const double a = eq[3 * (n - 1)], b = eq[3 * (n - 1) + 1], c = eq[3 * (n - 1) + 2];
    row += Fit(" " + Trim(NumText(S(a * raw * raw + b * raw + c))), n <= 2 ? 9 : 7);
  }
  row += " ";
  for (int n = 1; n <= 5; ++n) {
    // The bits sit at columns 40 to 44. With a sense character of 0, a 0 in the report shows the
    // unit text and a 1 shows dots.
    const bool on = At(entry, 39 + n) == At(sense, n) && At(sense, n) != ' ';
    row += Fit(on ? units[4 + n] : "...    ", n <= 3 ? 7 : 5);
  }
  return row;
}

}  // namespace

void ShowTelemetry(App& app) {
  const Definitions d = FindDefinitions(app);
  const std::vector<std::string> names = Items(d.parm, 10);
  const std::vector<std::string> units = Items(d.unit, 10);
  const std::vector<std::string> eqItems = Items(d.eqns, 15);
  std::array<double, 15> eq{};
  for (size_t i = 0; i < eq.size(); ++i) eq[i] = Val(eqItems[i]);
  const std::string sense = Left(d.bits, 5);
  Header(app, d, names, units);

  Display& disp = app.plat.display();
  const StationLists& l = app.lists;
  int row = kFirstRow, shown = 0;
  for (int i = 1; i <= l.allCount && i < kAllSlots; ++i) {
    const std::string& entry = l.all[i];
    if (Mid(entry, 18, 2) != "T#" || At(entry, 23) != ',') continue;
    // Tested before a row is printed, so 16 reports bring no prompt and the 17th does.
    if (shown > 0 && shown % kRowsPerPage == 0) {
      disp.locate(23, 1);
      disp.print(">MORE.  Hit ENTER to continue", false);
      // Another key or no key within the menu wait ends the page, so the
      // program never hangs on an unattended prompt.
      if (WaitMenuKey(app) != "\r") return;
      // Row 22 is the last of the 16 report rows; it and the prompt row 23 must follow any change
      // to kRowsPerPage.
      for (int r = kFirstRow; r <= 22; ++r) {
        disp.locate(r, 1);
        disp.print(Space(79), false);
      }
      row = kFirstRow;
    }
    disp.locate(row++, 1);
    disp.print(Left(ReportRow(entry, eq, sense, units), 80), false);
    ++shown;
  }
}

}  // namespace toka
