// The outgoing queue: the retry schedule, one message on the air per
// addressee, T and X, the erase rule and the times the queries and the top
// row use.
#include "control/CommandHandoffs.h"
#include "screens/MessageFixture.h"
#include "screens/MessageHandoffs.h"

namespace toka::testing {
namespace {

// Each search restarts one character after the last hit, so overlapping matches count too.
// Messages end in a carriage return, so counting that character counts messages.
int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Each gap is one and a half times the last plus 2 seconds, starting from an interval of 8: 8
// gives 14, 14 gives 23, 23 gives 36.5. After 687.98 the rule would give about 1034, so the limit
// of 750 holds from there on.
TEST_F(MessageTest, RetriesLengthenUpToTheMaximumPeriod) {
  Queue("K2DEF", "are you there", 1);
  std::vector<double> gaps;
  // A negative value means nothing has been sent yet, so the first send records no gap and 14
  // sends give 13 gaps.
  double last = -1;
  for (int sends = 0; sends < 14;) {
    RunMessageQueue(app, "");
    if (!Sent().empty()) {
      if (last >= 0) gaps.push_back(Now() - last);
      last = Now();
      ++sends;
    }
    // A send is noticed up to a quarter of a second late, which is why the gaps are compared
    // within 0.3.
    Wait(0.25);
  }
  const double expected[] = {14,     23,     36.5,   56.75, 87.125, 132.6875, 201.03,
                             303.55, 457.32, 687.98, 750,   750,    750};
  ASSERT_EQ(gaps.size(), std::size(expected));
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.3) << i;
}

// The second message to K2DEF waits because an unacknowledged one to the same station is ahead of
// it, while W1ABC has its own turn in the same pass.
TEST_F(MessageTest, OnlyTheOldestMessageToEachStationIsOnTheAir) {
  Queue("K2DEF", "first to def", 1);
  Queue("K2DEF", "second to def", 2);
  Queue("W1ABC", "first to abc", 3);
  const double before = Now();  // the transmit notices pause as they show
  RunMessageQueue(app, "S");
  EXPECT_EQ(Sent(), "K2DEF    :first to def{1\rW1ABC    :first to abc{3\r");
  const MessagesState& m = app.msgs;
  EXPECT_EQ(m.interval[1], 14);
  EXPECT_EQ(m.interval[2], 8);  // not considered yet
  EXPECT_EQ(m.interval[3], 14);
  EXPECT_TRUE(m.pending);
  // The exact moment of the send is not known, only that it lies between before and now, so the
  // next time is checked against both ends plus the 14 seconds.
  EXPECT_GE(m.nextMessageTime, before + 14 - 0.01);
  EXPECT_LE(m.nextMessageTime, Now() + 14 + 0.01);
  // Once the first is acknowledged the second is next for that station.
  SetMid(app.msgs.out[1], 10, "*ACK* ");
  // Message 2 goes out at once: its own send time was never moved, so only the unacknowledged
  // message ahead of it held it back.
  RunMessageQueue(app, "");
  EXPECT_EQ(Sent(), "K2DEF    :second to def{2\r");
}

// T with the block shown and X send both messages, even with transmit off. T with the block hidden
// sends only the due one, as a periodic pass does, but still leaves its interval alone.
TEST_F(MessageTest, TransmitNowCommandsKeepTheSchedule) {
  struct Case {
    const char* name;
    const char* command;
    bool shown;
    bool transmitOn;
    int sent;  // messages out of the two pending, one of them due
  };
  const Case cases[] = {
      {"T with the block shown", "T", true, true, 2},
      {"T with the block hidden", "T", false, true, 1},
      {"X", "X", false, true, 2},
      {"periodic pass", "", true, true, 1},
      {"transmit off", "", true, false, 0},
      {"T with transmit off", "T", true, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.msgs.outCount = 0;
    Queue("K2DEF", "due now", 1);
    Queue("W1ABC", "due later", 2);
    // Rounded to Single before it is stored, so the exact comparison at the end of the case holds.
    const Single due = static_cast<Single>(Now() + 100);
    app.msgs.nextSend[2] = due;
    app.msgs.trafficShown = c.shown;
    app.settings.transmitOn = c.transmitOn;
    RunMessageQueue(app, c.command);
    EXPECT_EQ(Count(Sent(), "\r"), c.sent);
    const bool immediate = std::string(c.command) == "T" || std::string(c.command) == "X";
    // The interval grows from 8 to 14 only when a periodic pass really sends. T and X send without
    // counting as a step in the retry schedule, so the next regular send is not put off.
    EXPECT_EQ(app.msgs.interval[1], immediate || !c.transmitOn ? 8 : 14);
    EXPECT_EQ(app.msgs.nextSend[2], due);
  }
}

TEST_F(MessageTest, SentBulletinIsFiledAsTheStationsOwn) {
  Queue("BLN1", "club meeting tonight", 1);
  RunMessageQueue(app, "S");
  EXPECT_EQ(Sent(), "BLN1     :club meeting tonight{1\r");
  ASSERT_EQ(app.lists.bulletinCount, 1);
  // The filed copy carries the station's own prefix and drops the message number, while the queued
  // message keeps its number for the repeats.
  EXPECT_EQ(RTrim(app.lists.bulletins[1]), "0OWN>BLN1:club meeting tonight");
  EXPECT_EQ(app.msgs.out[1], "BLN1     :club meeting tonight{1");
  // Longer than the 14 seconds that follow a first send, so the bulletin is due again.
  Wait(20);
  RunMessageQueue(app, "");  // sent again, filed once
  EXPECT_EQ(app.lists.bulletinCount, 1);
}

TEST_F(MessageTest, ControlCharactersInTheAddresseeNeverReachTheTnc) {
  // The literal is in two parts because a hex escape takes in all hex digits that follow: B and C
  // would otherwise become part of the character code.
  Queue(
      "W1\x03"
      "BC",
      "hello there", 1);
  RunMessageQueue(app, "");
  EXPECT_EQ(Sent(), "W1 BC    :hello there{1\r");
}

// A rejected message counts as finished just like an acknowledged one, and the mark is matched in
// either case. So message 2 goes first, then K3GHI, and W1ABC's removal closes the gap for the
// later entry.
TEST_F(MessageTest, EraseRemovesTheFirstAcknowledgedWhenTheBlockIsShown) {
  Queue("K2DEF", "first to def", 1);
  Queue("W1ABC", "first to abc", 2);
  Queue("K3GHI", "first to ghi", 3);
  // An interval no schedule step gives, so it can be recognised when its message moves to place 2.
  app.msgs.interval[3] = 99;
  SetMid(app.msgs.out[2], 10, "*REJ* ");
  SetMid(app.msgs.out[3], 10, "*ack* ");
  EraseToMessage(app);  // hidden: only shown
  EXPECT_EQ(app.msgs.outCount, 3);
  EXPECT_TRUE(app.msgs.trafficShown);
  EraseToMessage(app);
  ASSERT_EQ(app.msgs.outCount, 2);
  EXPECT_EQ(Left(app.msgs.out[2], 5), "K3GHI");
  EXPECT_EQ(app.msgs.interval[2], 99);  // times move with their message
  EraseToMessage(app);
  EXPECT_EQ(app.msgs.outCount, 1);
  EraseToMessage(app);  // none acknowledged: nothing goes
  EXPECT_EQ(app.msgs.outCount, 1);
}

// A message due later than the query is brought forward to 300 plus 4 seconds times its place:
// place 1 gets 304 and place 3 gets 312. Place 2 is already due at 200 and must not be put off.
TEST_F(MessageTest, QueriesAndMidnightMoveTheSendTimes) {
  Queue("K2DEF", "one", 1);
  Queue("W1ABC", "two", 2);
  Queue("K3GHI", "three", 3);
  MessagesState& m = app.msgs;
  m.nextSend = {0, 1000, 200, 5000};
  m.interval = {0, 14, 23, 36.5f};
  BringMessagesForward(app, 300, 4);
  EXPECT_EQ(m.nextSend[1], 304);
  EXPECT_EQ(m.nextSend[2], 200);  // due before: kept
  EXPECT_EQ(m.nextSend[3], 312);
  // Times set by the old day's clock would lie far ahead once it restarts at zero, so each send
  // time becomes the message's own interval.
  ResetMessageTimesAtMidnight(app);
  EXPECT_EQ(m.nextSend[1], 14);
  EXPECT_EQ(m.nextSend[3], 36.5f);
  m.nextMessageTime = 77;
  m.pending = true;
  OutgoingMessageTimes t = MessageTimes(app);
  EXPECT_EQ(t.nextDue, 77);
  EXPECT_EQ(t.count, 3);
  EXPECT_TRUE(t.pending);
}

// The scheduler passes on the last command: X sends the message 100 seconds early, and once the
// command is cleared the same message waits.
TEST_F(MessageTest, SchedulerReadsTheLastCommand) {
  Queue("K2DEF", "due later", 1);
  app.msgs.nextSend[1] = Now() + 100;
  app.cmd.lastCommand = "X";
  MessageScheduler(app);
  EXPECT_EQ(Sent(), "K2DEF    :due later{1\r");
  app.cmd.lastCommand.clear();
  MessageScheduler(app);
  EXPECT_EQ(Sent(), "");
}

}  // namespace
}  // namespace toka::testing
