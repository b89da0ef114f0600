// INPUTS DF-brg/sig: a typed bearing, or an omnidirectional signal report,
// for the own station; and the hourly expiry of a temporary bearing.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "control/LoopHandoffs.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "df/Phg.h"
#include "map/Stations.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

// The first answer chooses between a signal report and a bearing; both are built in a copy of the
// own record, which is then handed on in workRecord and plotted. A temporary bearing leaves its
// clock value in holdTime, and ExpireDfBearing works on the stored own record once three hours
// have passed.
constexpr Single kHoldSeconds = 10800;
constexpr Single kDaySeconds = 86400;
constexpr Single kShortRepeat = 5;

// A one-key answer on the prompt row.
std::string PromptRowKey(App& app, const std::string& question) {
  PromptBox(app);
  app.plat.display().print(question, false);
  return UCase(WaitMenuKey(app));
}

void SignalEntry(App& app, std::string& record) {
  const std::string typed =
      InputLine(app, "Enter relative signal strength 0-9 (0 means not heard)");
  // The field holds one digit.
  const double s = std::clamp(Int(Val(typed)), 0.0, 9.0);
  // The signal digit and three antenna digits make a seven-character code, the width of the field
  // at column 45.
  const std::string code =
      "DFS" + std::to_string(static_cast<int>(s)) + HeightGainDirectionDigits(app);
  if (At(record, 44) != 'l') WriteOwnCode(record, code);
  BlankPromptRow(app);
}

// The typed bearing in true degrees, 0..360.
int TypedBearing(const App& app, const std::string& answer, const std::string& record) {
  const std::string a = UCase(Trim(answer));
  double b = Val(a);
  // A relative bearing is added to the course in columns 45 to 47: "270R" on course 120 gives 390,
  // which becomes 30 below.
  if (!a.empty() && a.back() == 'R') b += Val(Mid(record, 45, 3));
  if (!a.empty() && a.back() == 'M') b += app.settings.magVar;
  b = Int(b);
  // One turn is taken off, not more; the clamp at the end holds wilder input to three digits.
  if (b > 360) b -= 360;
  if (b < 0) b += 360;
  return static_cast<int>(std::clamp(b, 0.0, 360.0));
}

// Weather text and a DF bearing use the same columns of the own record, from 44 on, so the two
// cannot stand there together.
void WxReportingOff(App& app) {
  if (!app.settings.wxStation) return;
  app.settings.wxStation = false;
  app.plat.sound().beep();
  PromptBox(app);
  app.plat.display().print(
      "Your WX reporting is NOW OFF.  You must ReSTART TOKA to resume WX reporting...", false);
  app.plat.sound().beep();
}

void BearingEntry(App& app, std::string& record, const std::string& answer) {
  const std::string bearing = ZeroPad(TypedBearing(app, answer, record), 3);
  // A zero bearing changes nothing; north is 360.
  if (bearing == "000") return;
  const std::string q = PromptRowKey(app, "Enter 1 to 8 Quality (8)? _");
  // Enter gives the best quality, 908, and a key from 1 to 8 such as 5 gives 905. Another key
  // leaves 000, for which DrawDfBearingLine draws no line.
  std::string nrq = "000";
  if (q.empty() || q == "\r") nrq = "908";
  if (q.size() == 1 && q[0] >= '1' && q[0] <= '8') nrq = "90" + q;
  SetMid(record, 44, "\\");
  // Starting at 52 puts the bearing in columns 53 to 55 and the quality number in 57 to 59, where
  // DrawDfBearingLine reads them.
  SetMid(record, 52, "/" + bearing + "/" + nrq + "/DF-BRG/QAL");
  const std::string keep =
      PromptRowKey(app, "(P)ermanent  or  (T)emporary (canceled after 3 hrs)(T)? _");
  // Zero marks a bearing that does not expire; every key but P makes it temporary.
  app.df.holdTime = keep == "P" ? 0 : S(app.plat.clock().timer());
  // Makes the position report due at once, and the short period then repeats it.
  app.tnc.tx.positionDue = TransmitClock(app);
  app.settings.positionPeriod = kShortRepeat;
  const std::string freq = InputLine(app, "What frequency");
  if (!Trim(freq).empty()) SetMid(record, 70, " on " + freq);
  BlankPromptRow(app);
}

}  // namespace

void DfEntry(App& app) {
  StationLists& l = app.lists;
  std::string record = l.plist[0];
  const std::string answer =
      InputLine(app, "DF Bearing (0=OMNI, 360=N. End with R if Relative, M if Mag)");
  if (Trim(answer).empty() || Trim(answer) == "0") {
    SignalEntry(app, record);
    if (At(record, 44) != 'l') {
      // A signal report is a DF report: it carries the DF symbol.
      SetMid(record, 44, "\\");
      // The seven-character code is written back unchanged; the zeros behind it clear an old
      // bearing and quality, so no line is drawn.
      SetMid(record, 45, Mid(record, 45, 7) + "/000/000/");
    }
  } else {
    BearingEntry(app, record, answer);
    WxReportingOff(app);
  }
  l.workRecord = record;
  l.currentPList = 0;
  l.plotBuffer = record;
  PlotStation(app);
}

void ExpireDfBearing(App& app) {
  DfState& df = app.df;
  if (df.holdTime == 0) return;
  // Counted on over midnight: a bearing set late in the evening keeps its
  // three hours.
  Single held = S(app.plat.clock().timer()) - df.holdTime;
  // Set at 82800 and checked at 3600, the difference is -79200; a day added makes it 7200, still
  // under the limit.
  if (held < 0) held += kDaySeconds;
  if (held <= kHoldSeconds) return;
  std::string& own = app.lists.plist[0];
  // The text is padded to the end of the record, which wipes the bearing, quality and frequency;
  // the symbol in column 44 stays.
  SetMid(own, 45, Fit("Beam heading canceled after 3 hours", static_cast<int>(own.size()) - 44));
  // Ends the hold, so the text is written only once.
  df.holdTime = 0;
}

}  // namespace toka
