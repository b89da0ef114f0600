#include "decode/LineRewrite.h"

#include "core/Text.h"

namespace toka {

std::string RewriteTokaDe(const std::string& line) {
  const std::string header = RTrim(Mid(line, 9, 6)) + "-" + Mid(line, 15, 1) + ">TOKA:";
  int p = 0;   // where the latitude digits start, 0 when unknown
  int s = 17;  // start of the text copied when no position is recognised
  std::string prefix;
  bool timeValid = false;
  // The latitude digits follow the "!", as they follow the time stamp.
  if (At(line, 16) == '!') p = 17;
  if (At(line, 16) == '/') {
    p = 24;
    s = 24;
    timeValid = true;
    for (int col = 17; col <= 22; ++col)
      if (Mid(line, col, 1) > "9") timeValid = false;
    if (timeValid) prefix = "@" + Mid(line, 17, 6) + "z";
  }
  std::string latHemi;
  std::string lonHemi;
  if (p != 0) {
    const char la = At(line, p + 7);
    const char lo = At(line, p + 16);
    if (la == '\'') latHemi = "N/";
    if (la == ',') latHemi = "S/";
    if (lo == ')') lonHemi = "E";
    if (lo == '(') lonHemi = "W";
  }
  std::string report;
  if (p != 0 && !latHemi.empty() && !lonHemi.empty()) {
    report = Mid(line, p, 7) + latHemi + Mid(line, p + 8);
    SetMid(report, 18, lonHemi);
    if (!timeValid) prefix = "!";
  } else {
    report = Mid(line, s);
  }
  return header + prefix + report;
}

bool RewriteObject(std::string& line, LineHeader& h) {
  const int info = h.headerEnd;
  if (At(line, info + 26) != '/') return false;
  // The object name as the source call field, the received path from the
  // first ">", the text after the name and its mark, 80 blanks; the
  // sender's last three characters at info column 59 of the new line.
  const std::string_view received = MidView(line, h.firstArrow, h.headerEnd - h.firstArrow + 1);
  std::string out;
  out.reserve(10 + received.size() + line.size() + 80);
  out.append(MidView(line, info + 1, 9));
  out.resize(10, ' ');
  out.append(received);
  out.append(MidView(line, info + 10));
  out.append(80, ' ');
  const std::string_view sender = RTrimView(h.sourceCall);
  std::string mark = "<";
  mark.append(RightView(sender, 3));
  mark.resize(4, ' ');
  mark += '>';
  h.sourceCall.assign(out, 0, 10);
  h.firstArrow = 11;
  h.sourceEnd = 10;
  h.headerEnd = 10 + static_cast<int>(received.size());
  SetMid(out, h.headerEnd + 59, mark);
  line.swap(out);
  return true;
}

}  // namespace toka
