// Entering messages (S), the traffic block, Kill FROM, the MAIL screen and
// the hourly time mark.
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "control/TextOut.h"
#include "decode/Handoffs.h"
#include "map/MapHandoffs.h"
#include "screens/ListScreens.h"
#include "screens/MessageFixture.h"

namespace toka::testing {
namespace {

// Runs the message commands against a station called N0OWN and compares the outgoing queue, the
// bytes written to the TNC and the rows on the screen. Send queues the answers first and then
// opens the dialog, which reads them in order. Outgoing messages count from index 1 in
// app.msgs.out as a 9-column addressee, a colon, the text and "{" with the number. Received lines
// enter through Feed and end up in the incoming list or, when they are for others, on the MAIL
// screen.
class SendTest : public MessageTest {
 protected:
  // S with these answers to the two questions.
  void Send(const std::string& to, const std::string& text) {
    // The assertion leaves only this helper when it fails; the test that called Send goes on.
    ASSERT_TRUE(station.Type(to + "{Enter}" + text + "{Enter}"));
    SendMessageDialog(app);
  }
};

// One entry shows up in four places: the queue, the port with a carriage return added, the ALL
// list behind '>', and row 23 without its number. The addressee is turned into capitals and filled
// up to 9 columns.
TEST_F(SendTest, TypedMessageIsNumberedQueuedAndSentAtOnce) {
  Send("k2def", "hi!");
  const MessagesState& m = app.msgs;
  ASSERT_EQ(m.outCount, 1);
  EXPECT_EQ(m.out[1], "K2DEF    :hi!    {1");  // short text: 4 blanks added
  EXPECT_EQ(Sent(), "K2DEF    :hi!    {1\r");
  EXPECT_EQ(m.interval[1], 14);
  EXPECT_EQ(RTrim(app.lists.all[app.lists.allCount]), ">K2DEF    :hi!    {1");
  EXPECT_EQ(Text(23), "To K2DEF    :hi!");
  EXPECT_TRUE(station.SawText("TOKA msgs are NOT efficient for RAG CHEWS on a busy freq!"));
}

// An empty answer takes the proposal: the last addressee, or the next bulletin after a bulletin.
// BLN3 leads to BLN4, and BLN9 to BLN0, so the digit wraps. The blank before BLN9 is dropped.
TEST_F(SendTest, NumbersRunOneToNineAndTheAddresseeIsProposed) {
  struct Step {
    std::string to;  // typed answer ("" keeps the proposal)
    std::string stored;
  };
  const Step steps[] = {
      {"W1ABC", "W1ABC    :message one{1"}, {"", "W1ABC    :message two{2"},
      {"BLN3", "BLN3     :bulletin{3"},     {"", "BLN4     :bulletin{4"},
      {" BLN9", "BLN9     :bulletin{5"},    {"", "BLN0     :bulletin{6"},
      {"K2DEF", "K2DEF    :message{7"},     {"K2DEF", "K2DEF    :message{8"},
      {"K2DEF", "K2DEF    :message{9"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.stored);
    // The text is cut out of the expected record: 10 characters of addressee and colon in front
    // and 2 of "{" and number behind. For "message one" that is 23 - 12 = 11 characters.
    const std::string text = s.stored.substr(10, s.stored.size() - 12);
    Send(s.to, text);
    EXPECT_EQ(app.msgs.out[app.msgs.outCount], s.stored);
  }
  // The tenth makes room by removing the first message that is no bulletin.
  Send("N0XYZ", "tenth one");
  EXPECT_EQ(app.msgs.outCount, 9);
  EXPECT_EQ(app.msgs.out[9], "N0XYZ    :tenth one{1");
  EXPECT_EQ(app.msgs.out[1], "W1ABC    :message two{2");
}

TEST_F(SendTest, ProposalComesFromTheHookedStationThenTheNewestSender) {
  Feed("W1ABC>TOKA:N0OWN    :hello there{1");
  // Drops whatever the incoming line caused to be written, so that later reads of the port start
  // empty.
  Sent();
  Send("", "reply to abc");
  EXPECT_EQ(app.msgs.out[1], "W1ABC    :reply to abc{1");
  // Emptying the queue does not restart the numbers, which is why the next message is {2.
  app.msgs.outCount = 0;
  StoreRecord(app.lists.plist[1], "K9HOK     141200 !", kPListWidth);
  app.lists.plistCount = 1;
  // A hooked P-List entry goes before the newest sender, and it is used once: hooked is -1
  // afterwards, so the next message would not be addressed to it by accident.
  app.lists.hooked = 1;
  Send("", "to the hooked one");
  EXPECT_EQ(app.msgs.out[1], "K9HOK    :to the hooked one{2");
  EXPECT_EQ(app.lists.hooked, -1);
}

// Three ways to end without a message: no text, the addressee LOG, which puts the text in the ALL
// list, and no addressee to propose. None of them sends anything or uses up a number, so the count
// is still 0.
TEST_F(SendTest, EmptyTextOrLogReleasesTheSlot) {
  Send("K2DEF", "");
  EXPECT_EQ(app.msgs.outCount, 0);
  Send("LOG", "antenna fixed");
  EXPECT_EQ(app.msgs.outCount, 0);
  EXPECT_EQ(RTrim(app.lists.all[app.lists.allCount]), ">antenna fixed");
  Send("", "no addressee at all");
  EXPECT_EQ(app.msgs.outCount, 0);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(app.msgs.number, 0);
}

// Room is made by removing a message that is no bulletin. Nine bulletins offer none, so the buffer
// is reported full; with one message to W1ABC among them, that one goes and the new message
// becomes the ninth.
TEST_F(SendTest, FullBufferIsReported) {
  struct Case {
    const char* name;
    int incoming;
    std::vector<std::string> out;  // addressees of the held messages
    int outAfter;
    const char* firstAfter;
    bool full;
  };
  const std::vector<std::string> nineBulletins(9, "BLN1");
  std::vector<std::string> oneStation = nineBulletins;
  oneStation[4] = "W1ABC";
  const Case cases[] = {
      {"12 incoming and 10 outgoing", 12, std::vector<std::string>(10, "K2DEF"), 10, "K2DEF", true},
      {"nine bulletins", 0, nineBulletins, 8, "BLN1", true},
      {"one of nine to a station", 0, oneStation, 9, "BLN1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.lists.incomingCount = c.incoming;
    app.msgs.outCount = 0;
    // Numbers stay between 1 and 9, so the tenth held message gets 1 again.
    for (size_t i = 0; i < c.out.size(); ++i) Queue(c.out[i], "held message", int(i % 9) + 1);
    app.msgs.nextSend[2] = Now() + 300;
    if (c.full) {
      // No keys are typed for a full buffer: the report has to come before the first question.
      SendMessageDialog(app);
    } else {
      Send("K2DEF", "new message");
      EXPECT_EQ(app.msgs.out[9], "K2DEF    :new message{" + std::to_string(app.msgs.number));
    }
    EXPECT_EQ(app.msgs.outCount, c.outAfter);
    EXPECT_EQ(Left(app.msgs.out[1], 5).substr(0, std::string(c.firstAfter).size()), c.firstAfter);
    EXPECT_EQ(Text(24).find("*** Outgoing MSG buffer full!") != std::string::npos, c.full);
    // Row 24 is blanked, since a report left over from this case would make the next one look
    // full.
    PrintAt(app, 24, 1, Space(80));
    Sent();
  }
}

// The block grows upwards from row 23: two incoming lines and one outgoing line fill rows 21 to
// 23, and the frame runs from the top of row 21 to the last pixel line of row 23.
TEST_F(MessageTest, TrafficBlockShowsOutgoingAboveIncoming) {
  Feed("W1ABC>TOKA:N0OWN    :first{1");
  Feed("K2DEF>TOKA:N0OWN    :second");
  Queue("K3GHI", "going out", 4);
  app.msgs.trafficShown = false;
  ShowTrafficBlock(app);
  EXPECT_EQ(Text(21), "To K3GHI    :going out");
  EXPECT_EQ(Text(22), "Fm W1ABC    :first");
  EXPECT_EQ(Text(23), "Fm K2DEF    :second");
  const int h = static_cast<int>(app.screen.rowHeight);
  EXPECT_TRUE(station.Framed(0, 20 * h, 639, 23 * h - 1, 13));
  EXPECT_EQ(MessageLinesShown(app), 3);
  // K with nothing hooked drops the oldest incoming message.
  KillFromMessage(app);
  // With one line less the block begins at row 22, and the row it gave up must be blank.
  EXPECT_EQ(app.lists.incomingCount, 1);
  EXPECT_EQ(app.lists.incoming[1], "K2DEF    :second");
  EXPECT_EQ(Text(21), "");
  EXPECT_EQ(Text(22), "To K3GHI    :going out");
  app.msgs.trafficShown = false;
  EXPECT_EQ(MessageLinesShown(app), 0);
  // While the block is hidden, K just brings it back, so that no message is dropped unseen.
  KillFromMessage(app);  // hidden: only shown
  EXPECT_EQ(app.lists.incomingCount, 1);
}

TEST_F(MessageTest, ListScreensHideTheBlockAndTheMapPageRedrawsIt) {
  Feed("W1ABC>TOKA:N0OWN    :first{1");
  EXPECT_EQ(MessageLinesShown(app), 1);
  ShowBulletins(app);
  EXPECT_EQ(MessageLinesShown(app), 0);
  EXPECT_EQ(Text(23), "");
  app.screen.screenMode = "MAP";
  // The fixture turns beeps off. They must be on here, or the unchanged number of tones would
  // prove nothing.
  app.settings.beepsOff = false;
  const size_t tones = platform.soundLog().events().size();
  DrawMessageMarks(app);
  EXPECT_EQ(Text(23), "Fm W1ABC    :first");
  EXPECT_EQ(MessageLinesShown(app), 1);
  EXPECT_FALSE(app.screen.mapRedrawNeeded);
  EXPECT_EQ(platform.soundLog().events().size(), tones);  // no beep for a redraw
}

// Calls are shortened to their last four characters: W1ABC to K2DEF becomes 1ABC>2DEF. Three time
// marks leave two rows, because the third rewrites the second. A new line then pushes the rest up,
// which takes the oldest text from row 20 to row 19.
TEST_F(MessageTest, MailScreenShowsTheTrafficOldestFirst) {
  Feed("W1ABC>TOKA:K2DEF    :older one");
  for (int i = 0; i < 3; ++i) TimeTick(app);  // after two marks in a row the newest is rewritten
  Feed("K2DEF>TOKA:W1ABC    :newer one");
  ShowMailScreen(app);
  EXPECT_EQ(app.screen.screenMode, "MAIL");
  // The empty slots of the ring come first, the newest line last.
  EXPECT_EQ(Text(19), "");
  EXPECT_EQ(Text(20), "1ABC>2DEF:older one");
  EXPECT_EQ(Text(21), "TIME*TICK:06-01-2024 12:00:00");
  EXPECT_EQ(Text(22), "TIME*TICK:06-01-2024 12:00:00");
  EXPECT_EQ(Text(23), "2DEF>1ABC:newer one");
  EXPECT_NE(Text(24).find("READING THE MAIL ..."), std::string::npos);
  // New traffic while it shows is added at once.
  Feed("K9ZZZ>TOKA:W1ABC    :newest");
  EXPECT_EQ(Text(19), "1ABC>2DEF:older one");
  EXPECT_EQ(Text(23), "9ZZZ>1ABC:newest");
}

}  // namespace
}  // namespace toka::testing
