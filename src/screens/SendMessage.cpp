// S: compose a message or bulletin, number it and put it on the queue.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "core/Text.h"
#include "screens/Messages.h"

namespace toka {

namespace {

constexpr int kFullColour = 12;
constexpr int kEntryColour = 11;
constexpr int kLargeBlock = 13;
constexpr int kShortText = 6;
constexpr int kMessageText = 67;

// The addressee offered first: the hooked station, else the previous
// outgoing addressee, else the sender of the newest incoming message; a
// bulletin identifier moves on to the next digit.
std::string ProposedAddressee(App& app, int slot) {
  StationLists& l = app.lists;
  std::string proposal;
  if (l.hooked > 0 && l.hooked <= l.plistCount) {
    proposal = Left(l.plist[l.hooked], 9);
    l.hooked = -1;
  } else {
    proposal = Left(app.msgs.out[slot - 1], 9);
    if (proposal.empty() && l.incomingCount > 0 && l.incomingCount < kIncomingSlots)
      proposal = Left(l.incoming[l.incomingCount], 9);
  }
  if (Left(proposal, 3) == "BLN" && proposal.size() >= 4) {
    char& c = proposal[3];
    c = c + 1 > '9' ? '0' : static_cast<char>(c + 1);
  }
  return proposal;
}

void BoxOutgoing(App& app) {
  const int r = app.screen.textRows;
  const int in = app.lists.incomingCount;
  app.plat.display().box(0, RowPixel(app, r - 2 - in - app.msgs.outCount), 639,
                         RowPixel(app, r - 2 - in) - 1, kEntryColour, false);
}

std::string Ask(App& app, int row, std::string_view question, int column) {
  PrintAt(app, row, 1, question);
  BoxOutgoing(app);
  MessageBeep(app);
  app.plat.display().locate(row, column);
  return ReadTypedLine(app);
}

void ReleaseSlot(App& app, int slot) {
  app.msgs.out[slot].clear();
  --app.msgs.outCount;
  BlankRowAboveBlock(app);
  ShowTrafficBlock(app);
}

void BufferFull(App& app) {
  const int r = app.screen.textRows;
  PrintAt(app, r - 1, 1, "*** Outgoing MSG buffer full!   ");
  app.plat.display().box(0, RowPixel(app, r - 2), 256, RowPixel(app, r - 1) - 1, kFullColour,
                         false);
}

Single Now(App& app) {
  return static_cast<Single>(app.plat.clock().timer());
}

}  // namespace

void SendMessageDialog(App& app) {
  MessagesState& m = app.msgs;
  StationLists& l = app.lists;
  const int r = app.screen.textRows;
  if (m.outCount + l.incomingCount > kLargeBlock) app.screen.screenMode = "MSGS";
  // A full block is reported before anything is erased, so that no message
  // is lost for a slot that could not be used anyway.
  bool room = m.outCount + l.incomingCount <= kMessageLinesMax;
  if (room && m.outCount >= 9) room = EraseOutgoing(app, "S");
  if (!room || m.outCount >= kOutgoingMax) {
    BufferFull(app);
    return;
  }
  const int slot = ++m.outCount;
  m.out[slot].clear();
  FramedText(app, r, 1,
             " ***  TOKA msgs are NOT efficient for RAG CHEWS on a busy freq!  Pse CNCT  *** ",
             kFullColour);
  ShowTrafficBlock(app);

  const int row = r - 2 - l.incomingCount;
  std::string to = ProposedAddressee(app, slot);
  std::string answer = Ask(app, row, "To:" + to + Space(68), 4);
  if (!answer.empty() && answer[0] == ' ') answer.erase(0, 1);
  if (!answer.empty()) to = Left(UCase(answer + Space(10)), 9);
  to = Fit(to, 9);
  std::string text = Ask(app, row, "Entr MsgText:           ", 14);
  m.trafficShown = false;

  if (to == "LOG      ") {
    AddToAll(l, ">" + text);
    text.clear();
  }
  if (text.empty() || Trim(to).empty()) {
    ReleaseSlot(app, slot);
    return;
  }
  if (static_cast<int>(text.size()) < kShortText) text += Space(4);
  m.number = m.number % 9 + 1;
  m.out[slot] = to + ":" + Left(text, kMessageText) + "{" + std::to_string(m.number);
  m.nextSend[slot] = Now(app) - 1;
  m.interval[slot] = kFirstInterval;
  RunMessageQueue(app, "S");
  ShowTrafficBlock(app);
  if (!app.settings.dxCluster) AddToAll(l, ">" + m.out[slot]);
}

}  // namespace toka
