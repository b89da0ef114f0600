// Handle message: a packet whose information field has ":" at info column 10.
#include "decode/Messages.h"

#include <algorithm>
#include <utility>

#include "control/App.h"
#include "control/TextOut.h"
#include "core/Text.h"
#include "decode/Handoffs.h"
#include "screens/Messages.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr int kViewBoxColour = 13;
constexpr int kWarningColour = 12;
constexpr int kRecordText = 67;  // characters kept from the message's ":" on
constexpr int kTagLine = 70;
constexpr int kRoutingRepeats = 3;
constexpr size_t kMessageNumberMax = 5;  // characters of a number after "{"

void Tone(App& app, double hertz, double ticks) {
  if (!app.settings.beepsOff) app.plat.sound().tone(hertz, ticks);
}

// Info columns 1.. up to the first blank at or after column 3, or the
// first 9 columns when no blank comes before the ":" at column 10.
std::string Addressee(const std::string& line, int h) {
  std::string_view field = MidView(line, h + 1, 9);
  size_t blank = field.find(' ', 2);
  if (blank != std::string_view::npos) field = field.substr(0, blank);
  return UCase(field);
}

void SendReply(App& app, const std::string& reply) {
  SendTncText(app, AirText(reply));
  SendTnc(app, "\r");
}

void RoutingWarning(App& app, std::string_view sender) {
  Tone(app, 500, 2);
  FramedText(
      app, app.screen.textRows - 1, 1,
      "Your ACKS to " + RTrim(sender) + "may not be routed correctly.  Check your digipeater path",
      kWarningColour);
  Tone(app, 500, 2);
}

// The ALL entry of a new message: sender, a blank and the message from its
// ":" on, without the number part.
// A message in today's form loses everything from its last "{" (a longer
// number or a reply-ack).
std::string AllEntry(const std::string& record, bool todays) {
  std::string text = Mid(record, 10);
  const int n = static_cast<int>(text.size());
  const size_t brace = text.rfind('{');
  if (todays && brace != std::string::npos && brace > 0) {
    text.resize(brace);
  } else if (n >= 3 && text[n - 2] == '{') {
    text.resize(n - 2);
  }
  return Left(record, 9) + " " + text;
}

// A message to this station: store it (or count a repeat) and answer.
void MessageToUs(App& app, const std::string& line, int h, const std::string& sender) {
  StationLists& l = app.lists;
  const std::string record = Left(sender, 9) + Left(MidView(line, h + 10), kRecordText);
  int dup = 0;
  for (int i = 1; i <= l.incomingCount && i < kIncomingSlots; ++i) {
    if (l.incoming[i] == record) {
      dup = i;
      break;
    }
  }
  const auto replyFor = app.dec.todaysMessage ? TodaysMessageReply : MessageReply;
  std::string reply = replyFor(sender, ":ack", line, h);
  if (dup == 0) {
    const int room = kIncomingMax - app.msgs.outCount;
    if (l.incomingCount + 1 > room || l.incomingCount + 1 >= kIncomingSlots) {
      reply = replyFor(sender, ":rej", line, h);
    } else {
      ++l.incomingCount;
      l.incoming[l.incomingCount] = record;
      l.incomingDup[l.incomingCount] = 0;
      app.msgs.trafficShown = false;
      ShowTrafficBlock(app);
      if (l.allCount > 0) AnnounceInMorse(app, l.all[l.allCount]);
      if (!app.settings.dxCluster) AddToAll(l, AllEntry(record, app.dec.todaysMessage));
    }
    MessageBeep(app);
  } else {
    Single& count = l.incomingDup[dup];
    count += 1;
    l.packetTag = "DUPE[" + Trim(Str(count)) + "] " + Left(line, kTagLine);
    if (count > kRoutingRepeats) RoutingWarning(app, sender);
  }
  SendReply(app, reply);
}

}  // namespace

std::string MessageReply(std::string_view sender, std::string_view kind, std::string_view line,
                         int headerEnd) {
  std::string reply = Left(sender, 9) + std::string(kind);
  const int n = static_cast<int>(line.size());
  if (n - 1 > headerEnd + 10 && line[n - 2] == '{') reply += line[n - 1];
  return reply;
}

std::string TodaysMessageReply(std::string_view sender, std::string_view kind,
                               std::string_view line, int headerEnd) {
  std::string reply = ":" + Left(sender, 9) + std::string(kind);
  const std::string_view text = MidView(line, headerEnd + 11);
  const size_t brace = text.rfind('{');
  if (brace == std::string_view::npos) return reply;
  std::string_view number = text.substr(brace + 1);
  number = number.substr(0, std::min(number.find('}'), kMessageNumberMax));
  return reply.append(number);
}

std::string MessageKey(std::string_view sender, std::string_view addressee) {
  return Fit(Right(RTrim(sender), 4) + ">" + Right(addressee, 4), 9);
}

void DecodeMessage(App& app, const std::string& line, int headerEnd) {
  StationLists& l = app.lists;
  l.packetTag = "Msg:";
  const int h = headerEnd;
  const std::string sender = app.dec.header.sourceCall;
  const std::string addressee = Addressee(line, h);
  if (addressee != RTrimView(MidView(std::as_const(l).plist[0], 1, 9))) {
    if (MidView(line, h + 1, 3) == "BLN") {
      StoreBulletin(app, line, h, sender, addressee);
    } else {
      StoreTraffic(app, line, h, sender, addressee);
    }
    if (SameText(app.screen.screenMode, "VIEW"))
      BoxCells(app, app.screen.textRows - 1, 2, 78, kViewBoxColour);
    return;
  }
  const std::string kind = UCase(MidView(line, h + 11, 3));
  const std::string number = Mid(line, h + 14, 1);
  if (SameText(kind, "ACK")) {
    AcknowledgementReceived(app, sender, number);
    return;
  }
  if (SameText(kind, "REJ")) {
    for (double hz : {800.0, 1900.0, 500.0}) Tone(app, hz, 2);
    return;
  }
  if (SameText(kind, "?TO")) AnswerDirectedQuery(app, line, h);
  MessageToUs(app, line, h, sender);
}

void AcknowledgementReceived(App& app, std::string_view sender, std::string_view number) {
  MessagesState& m = app.msgs;
  const std::string who = Left(sender, 9);
  for (int i = 1; i <= m.outCount; ++i) {
    std::string& msg = m.out[i];
    if (Left(msg, 9) != who || Right(msg, 1) != number || Mid(msg, 14, 2) == "* ") continue;
    SetMid(msg, 10, "*ACK* ");
    ShowTrafficBlock(app);
    Tone(app, 500, 2);
    for (int j = i + 1; j <= m.outCount; ++j) {
      if (Left(m.out[j], 9) != who) continue;
      m.nextSend[j] = static_cast<Single>(app.plat.clock().timer()) - 1;
      m.interval[j] = kFirstInterval;
      RunMessageQueue(app, "");
      break;
    }
    return;
  }
}

}  // namespace toka
