// Messages heard on the air: the replies sent for those to this station,
// duplicates, the full list, acknowledgements of the own messages,
// bulletins and traffic between other stations.
#include "decode/Messages.h"
#include "screens/MessageFixture.h"

namespace toka::testing {
namespace {

// A reply is the sender padded to nine columns, ":ack", the number if there is one, and a single
// CR. An acknowledgement or reject gets no reply, otherwise two stations could answer each other
// without end.
TEST_F(MessageTest, RepliesGoOutAsOneCleanLine) {
  struct Case {
    const char* name;
    std::string line;
    std::string sent;
  };
  // The addressee is the nine columns before the ":", cut at the first blank and compared without
  // regard to case. So "N0OWN X" is this station, but "N0OWN:  x" is cut to "N0OWN:" and is not.
  // Control characters in the number or the sender go out as blanks. The literal with Ctrl-C is
  // split because the B and C after it would be read as more hex digits of the escape.
  const Case cases[] = {
      {"numbered", "W1ABC>TOKA,RELAY*:N0OWN    :hello there{5", "W1ABC    :ack5\r"},
      {"no number", "W1ABC>TOKA:N0OWN    :no number here", "W1ABC    :ack\r"},
      {"brace without number", "W1ABC>TOKA:N0OWN    :ends in a brace{", "W1ABC    :ack\r"},
      {"addressee in small letters", "W1ABC-7>TOKA:n0own    :hi there{A", "W1ABC-7  :ackA\r"},
      {"addressee ends at a blank", "W1ABC>TOKA:N0OWN X  :hi there{B", "W1ABC    :ackB\r"},
      {"blank only in the first columns", "W1ABC>TOKA:N0OWN:  x:hi{B", ""},
      {"number Ctrl-C", "W1ABC>TOKA:N0OWN    :stop{\x03", "W1ABC    :ack \r"},
      {"number CR", "W1ABC>TOKA:N0OWN    :stop{\r", "W1ABC    :ack \r"},
      {"sender with Ctrl-C",
       "W1\x03"
       "BC>TOKA:N0OWN    :hi there{7",
       "W1 BC    :ack7\r"},
      {"to another station", "W1ABC>TOKA:K2DEF    :hello{3", ""},
      {"nine characters, no blank", "W1ABC>TOKA:N0OWNABCD:hello{3", ""},
      {"acknowledgement", "W1ABC>TOKA:N0OWN    :ack3", ""},
      {"reject", "W1ABC>TOKA:N0OWN    :rej3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty list, so no line can count as a copy of an earlier one.
    app.lists.incomingCount = 0;
    Feed(c.line);
    EXPECT_EQ(Sent(), c.sent);
  }
}

// Messages as today's stations send them: ":" + addressee + ":" + text,
// numbers of several characters and reply-acks ("{AB}CD").
TEST_F(MessageTest, TodaysMessageFormIsStoredAndAcknowledgedInKind) {
  app.settings.todaysForms = true;
  struct Case {
    const char* name;
    std::string line;
    std::string sent;
    std::string stored;  // the newest incoming record, "" when none is added
    std::string all;     // the newest ALL entry
  };
  // The reply repeats the leading ":" of this form. The number ends at a "}" or after five
  // characters, so "{AB}CD" is answered with ackAB and "{1234567" with ack12345. The incoming
  // record keeps the text with its whole number, the ALL entry drops everything from the brace on.
  // The ALL list is not emptied between cases, so the last two expect the K4JKL entry again and
  // depend on the order here.
  const Case cases[] = {
      {"one-character number", "W1ABC>APRS::N0OWN    :hello{7", ":W1ABC    :ack7\r",
       "W1ABC    :hello{7", "W1ABC     :hello"},
      {"longer number", "W1ABC-9>APRS,WIDE1-1*::N0OWN    :are you there?{123",
       ":W1ABC-9  :ack123\r", "W1ABC-9  :are you there?{123", "W1ABC-9   :are you there?"},
      {"reply-ack", "K2DEF>APRS::N0OWN    :yes{AB}CD", ":K2DEF    :ackAB\r", "K2DEF    :yes{AB}CD",
       "K2DEF     :yes"},
      {"number cut at 5", "K3GHI>APRS::N0OWN    :hi{1234567", ":K3GHI    :ack12345\r",
       "K3GHI    :hi{1234567", "K3GHI     :hi"},
      {"no number", "K4JKL>APRS::n0own    :no number", ":K4JKL    :ack\r", "K4JKL    :no number",
       "K4JKL     :no number"},
      {"to another station", "K5MNO>APRS::K2DEF    :not ours{4", "", "", "K4JKL     :no number"},
      {"an acknowledgement", "K6PQR>APRS::N0OWN    :ack4", "", "", "K4JKL     :no number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.lists.incomingCount = 0;
    Feed(c.line);
    EXPECT_EQ(Sent(), c.sent);
    // Resetting the count leaves the old text in slot 1, so the count has to be asked first.
    EXPECT_EQ(app.lists.incomingCount > 0 ? app.lists.incoming[1] : "", c.stored);
    EXPECT_EQ(RTrim(app.lists.all[app.lists.allCount]), c.all);
  }
  // Switched off, the form stays beacon text and is not answered.
  app.settings.todaysForms = false;
  app.lists.incomingCount = 0;
  Feed("W1ABC>APRS::N0OWN    :hello again{8");
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(app.lists.incomingCount, 0);
}

// The mark "*ACK* " is six characters written over columns 10 to 15, here ":first". The record
// keeps its length, and the rest of the text and the number stay readable.
TEST_F(MessageTest, TodaysAcknowledgementMarksTheOwnMessage) {
  app.settings.todaysForms = true;
  Queue("W1ABC", "first to abc", 3);
  Feed("W1ABC>APRS::N0OWN    :ack3");
  EXPECT_EQ(app.msgs.out[1], "W1ABC    *ACK*  to abc{3");
}

TEST_F(MessageTest, NewMessageIsStoredShownAndLogged) {
  Feed("W1ABC>TOKA:N0OWN    :hello there{5");
  StationLists& l = app.lists;
  ASSERT_EQ(l.incomingCount, 1);
  EXPECT_EQ(l.incoming[1], "W1ABC    :hello there{5");
  EXPECT_EQ(l.incomingDup[1], 0);
  EXPECT_EQ(l.packetTag, "Msg:");
  EXPECT_EQ(RTrim(l.all[l.allCount]), "W1ABC     :hello there");
  EXPECT_TRUE(app.msgs.trafficShown);
  EXPECT_EQ(Text(23), "Fm W1ABC    :hello there");
  // The stored text keeps at most 67 characters from the ":" on.
  Feed("W1ABC>TOKA:N0OWN    :" + std::string(80, 'x'));
  // The ":" is one of the 67, so 66 of the 80 letters remain behind the nine columns of the
  // sender.
  EXPECT_EQ(l.incoming[2], "W1ABC    :" + std::string(66, 'x'));
}

// With two own messages queued, twenty incoming ones still fit and the next one is answered with a
// reject that carries its number.
TEST_F(MessageTest, FullMessageLinesRejectTheNewMessage) {
  Queue("K2DEF", "first one", 1);
  Queue("K3GHI", "second one", 2);
  for (int i = 1; i <= 20; ++i) {
    // The numbers repeat after ten messages, but the texts differ. Message 11 with number 1 must
    // therefore be stored as new beside message 1 with the same number.
    Feed("W1ABC>TOKA:N0OWN    :message " + std::to_string(i) + "{" + std::to_string(i % 10));
    ASSERT_EQ(Sent(), "W1ABC    :ack" + std::to_string(i % 10) + "\r") << i;
  }
  Feed("W1ABC>TOKA:N0OWN    :message 21{7");
  EXPECT_EQ(Sent(), "W1ABC    :rej7\r");
  EXPECT_EQ(app.lists.incomingCount, 20);
  // A copy of a stored one is still acknowledged.
  Feed("W1ABC>TOKA:N0OWN    :message 3{3");
  // The search for a copy has to win over the check for a full list. A reject here would tell the
  // sender that a message already held was not taken.
  EXPECT_EQ(Sent(), "W1ABC    :ack3\r");
}

// The first copy is stored with a repeat count of 0 and each later one raises it by one without
// adding a record. The fifth copy therefore shows a count of 4. Every copy is acknowledged again,
// since a repeat suggests that the earlier reply was not heard.
TEST_F(MessageTest, RepeatsAreCountedAndTheFifthCopyWarns) {
  const std::string line = "W1ABC>TOKA,WIDE*:N0OWN    :are you there?{4";
  const std::string warning = "Your ACKS to W1ABCmay not be routed correctly.";
  for (int copy = 1; copy <= 5; ++copy) {
    SCOPED_TRACE(copy);
    Feed(line);
    EXPECT_EQ(Sent(), "W1ABC    :ack4\r");
    EXPECT_EQ(app.lists.incomingCount, 1);
    EXPECT_EQ(app.lists.incomingDup[1], copy - 1);
    if (copy > 1) {
      EXPECT_EQ(app.lists.packetTag, "DUPE[" + std::to_string(copy - 1) + "] " + line);
    }
    // Comparing the two truth values also checks that copies one to four leave the warning out.
    EXPECT_EQ(Text(24).find(warning) != std::string::npos, copy == 5) << Text(24);
  }
  EXPECT_EQ(app.lists.packetTag.substr(0, 8), "DUPE[4] ");
}

// An acknowledgement counts when both the station and the number match, in either case of the
// letters. It then sends the next waiting message to that same station, here the one in slot 3,
// and leaves slot 2 for K2DEF alone.
TEST_F(MessageTest, AcknowledgementMarksTheMessageAndReleasesTheNext) {
  Queue("W1ABC", "first to abc", 3);
  Queue("K2DEF", "to def", 4);
  Queue("W1ABC", "second to abc", 5);
  MessagesState& m = app.msgs;
  const Single later = static_cast<Single>(Now() + 500);
  // Both wait far in the future, so anything sent below was released by the acknowledgement and
  // not by its own schedule. The value is already a Single, which lets the check of slot 2 compare
  // for exact equality.
  m.nextSend[2] = m.nextSend[3] = later;
  struct Step {
    const char* name;
    std::string line;
    std::string out1;
    std::string sent;
  };
  // The order matters: the two wrong ones must find the message unmarked, and the last one must
  // find it marked and release nothing more.
  const Step steps[] = {
      {"wrong number", "W1ABC>TOKA:N0OWN    :ack4", "W1ABC    :first to abc{3", ""},
      {"wrong station", "K2DEF>TOKA:N0OWN    :ack3", "W1ABC    :first to abc{3", ""},
      {"the right one", "W1ABC>TOKA:N0OWN    :ACK3", "W1ABC    *ACK*  to abc{3",
       "W1ABC    :second to abc{5\r"},
      {"again", "W1ABC>TOKA:N0OWN    :ack3", "W1ABC    *ACK*  to abc{3", ""},
  };
  double released = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const double before = Now();
    Feed(s.line);
    // Keeps the time before the one step that sent something, as the base for the next send time.
    if (!s.sent.empty()) released = before;
    EXPECT_EQ(m.out[1], s.out1);
    EXPECT_EQ(Sent(), s.sent);
  }
  EXPECT_EQ(m.interval[3], 14);
  // Sent at once, after the transmit notice's short pause.
  EXPECT_NEAR(m.nextSend[3], released + 14, 0.5);
  EXPECT_EQ(m.nextSend[2], later);  // the other station keeps its schedule
  EXPECT_EQ(app.lists.incomingCount, 0);
}

// A reject leaves the own message unmarked in its slot and is neither stored nor answered.
TEST_F(MessageTest, RejectChangesNothing) {
  Queue("W1ABC", "first to abc", 3);
  app.settings.beepsOff = false;
  Feed("W1ABC>TOKA:N0OWN    :rej3");
  EXPECT_EQ(app.msgs.out[1], "W1ABC    :first to abc{3");
  EXPECT_EQ(app.lists.incomingCount, 0);
  EXPECT_EQ(Sent(), "");
}

// The list counts from 1 and its records are padded with blanks, which are cut here so that the
// expected texts stay short.
std::vector<std::string> Bulletins(const StationLists& l) {
  std::vector<std::string> out;
  for (int i = 1; i <= l.bulletinCount; ++i) out.push_back(RTrim(l.bulletins[i]));
  return out;
}

// A record starts with the last four characters of the sender and of the addressee, padded to nine
// columns: K2DEF and BLN1 give "2DEF>BLN1", AB1 and BLNQUAKE give "AB1>UAKE ". That head decides
// what is a new version, and the number is dropped, so the same text with "{9" is a repeat.
// Sorting goes by the record, which puts the sender before the bulletin name.
TEST_F(MessageTest, BulletinsKeepTextOrderAndNewVersionsReplaceOld) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> list;
  };
  const Case cases[] = {
      {"new version in place",
       {"K2DEF>TOKA:BLN1     :first text{1", "W1ABC>TOKA:BLN3     :other",
        "K2DEF>TOKA:BLN1     :second text{2"},
       {"1ABC>BLN3:other", "2DEF>BLN1:second text"}},
      {"text order",
       {"K2DEF>TOKA:BLN2     :b", "W1ABC>TOKA:BLN1     :a", "K9ZZZ>TOKA:BLN1     :c",
        "K2DEF>TOKA:BLN1     :d"},
       {"1ABC>BLN1:a", "2DEF>BLN1:d", "2DEF>BLN2:b", "9ZZZ>BLN1:c"}},
      {"repeat", {"K2DEF>TOKA:BLN1     :same", "K2DEF>TOKA:BLN1     :same{9"}, {"2DEF>BLN1:same"}},
      {"short calls", {"AB1>TOKA:BLNQUAKE :shake"}, {"AB1>UAKE :shake"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.lists.bulletinCount = 0;
    for (const std::string& line : c.lines) Feed(line);
    EXPECT_EQ(Bulletins(app.lists), c.list);
    EXPECT_EQ(Sent(), "");
  }
  EXPECT_TRUE(app.loop.newBulletin);
}

TEST_F(MessageTest, FullBulletinListLosesItsLastEntry) {
  // Twenty-three letters, A to W, fill the list exactly.
  for (int i = 0; i < 23; ++i) Feed("K2DEF>TOKA:BLN" + std::string(1, char('A' + i)) + "     :x");
  ASSERT_EQ(app.lists.bulletinCount, 23);
  Feed("K2DEF>TOKA:BLNZ     :last");  // sorts after all: it is the one lost
  EXPECT_EQ(RTrim(app.lists.bulletins[23]), "2DEF>BLNW:x");
  Feed("W01AA>TOKA:BLN1     :first");  // sorts first: BLNW drops off the end
  EXPECT_EQ(app.lists.bulletinCount, 23);
  EXPECT_EQ(RTrim(app.lists.bulletins[1]), "01AA>BLN1:first");
  EXPECT_EQ(RTrim(app.lists.bulletins[23]), "2DEF>BLNV:x");
}

// The same text by another path is not stored again, and acknowledgements are left out in capital
// or small letters. Unlike a bulletin, a traffic record keeps its number.
TEST_F(MessageTest, TrafficBetweenOthersIsKeptOnceWithoutAcks) {
  StationLists& l = app.lists;
  Feed("W1ABC>TOKA:K2DEF    :see you at six{1");
  Feed("W1ABC>TOKA,RELAY*:K2DEF    :see you at six{1");
  Feed("K2DEF>TOKA:W1ABC    :ack1");
  Feed("K2DEF>TOKA:W1ABC    :ACK1");
  EXPECT_EQ(l.trafficNewest, 1);
  EXPECT_EQ(RTrim(l.traffic[1]), "1ABC>2DEF:see you at six{1");
  EXPECT_EQ(Sent(), "");
  // The ring wraps from 23 back to 1, overwriting the oldest.
  for (int i = 2; i <= 24; ++i) Feed("W1ABC>TOKA:K2DEF    :note " + std::to_string(i));
  // Notes 2 to 23 fill the slots of the same number, so note 24 lands in slot 1 over the first
  // message.
  EXPECT_EQ(l.trafficNewest, 1);
  EXPECT_EQ(RTrim(l.traffic[1]), "1ABC>2DEF:note 24");
  EXPECT_EQ(static_cast<int>(l.traffic[1].size()), kTrafficWidth);
}

TEST_F(MessageTest, OverheardMessageIsBoxedOnTheViewScreen) {
  app.screen.screenMode = "VIEW";
  const int h = static_cast<int>(app.screen.rowHeight);
  const int r = app.screen.textRows;
  Feed("W1ABC>TOKA:K2DEF    :see you at six{1");
  // The frame encloses text row r - 1 from column 2 to column 79, with columns eight pixels wide:
  // x runs from 8 to 631.
  EXPECT_TRUE(station.Framed(8, (r - 2) * h, 79 * 8 - 1, (r - 1) * h - 1, 13));
}

}  // namespace
}  // namespace toka::testing
