// The dialog that finishes a typed or moved position: course, speed,
// symbol and comment, then the confirmation.
#include <algorithm>

#include "control/App.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "screens/Objects.h"

namespace toka {

namespace {

constexpr int kCommentColumn = 52;
constexpr int kCommentWidth = 29;  // columns 52-80
constexpr int kShownComment = 24;  // of the old comment in the question

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The three digits of a course or speed field, "000" when it holds none.
std::string DigitsOr000(const std::string& field) {
  return AllDigits(field) ? field : "000";
}

// A typed number as three digits within 0..most; empty keeps the old one.
std::string AskThreeDigits(App& app, const std::string& question, const std::string& old,
                           int most) {
  const std::string a = Trim(InputLine(app, question + " (" + old + ")"));
  if (a.empty()) return old;
  const double v = std::clamp(Int(Val(a)), 0.0, static_cast<double>(most));
  return ZeroPad(static_cast<long long>(v), 3);
}

}  // namespace

bool CourseSpeedDialog(App& app, std::string& record) {
  const std::string r = Fit(record, 80);
  const bool hasCourse = At(r, 48) == '/' && AllDigits(Mid(r, 45, 3)) && AllDigits(Mid(r, 49, 3));
  // Without a course/speed pair the text from column 45 is the comment.
  std::string comment = RTrim(hasCourse ? Mid(r, kCommentColumn) : Mid(r, 45));
  const std::string course =
      AskThreeDigits(app, "Enter new COURSE", DigitsOr000(hasCourse ? Mid(r, 45, 3) : ""), 360);
  const std::string speed =
      AskThreeDigits(app, "Enter new SPEED", DigitsOr000(hasCourse ? Mid(r, 49, 3) : ""), 999);
  std::string symbol(1, At(r, 44));
  const std::string s = Trim(InputLine(app, "Enter new SYMBOL (" + symbol + ")"));
  if (!s.empty()) symbol = s.substr(0, 1);
  const std::string c =
      Trim(InputLine(app, "Enter new comments (" + Left(comment, kShownComment) + ")"));
  if (!c.empty()) comment = c;
  if (PromptKey(app, "New position report correct and accurate (y/n)") != "Y") return false;
  std::string out = r;
  SetMid(out, 44, symbol);
  SetMid(out, 45, course + "/" + speed);
  SetMid(out, kCommentColumn, Fit(comment, kCommentWidth));
  record = out;
  return true;
}

}  // namespace toka
