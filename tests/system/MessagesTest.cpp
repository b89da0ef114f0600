// Messages over the air, black-box: monitor lines played into COM1, keys
// typed at the station N0CALL, and the replies read from the tx log.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::Lines;
using test::ScratchHome;
using test::Section;
using test::TxStream;

struct Result {
  std::string tx;     // every byte sent to COM1
  std::string log;    // the tx log itself
  std::string state;  // the state dump at the end
  std::string text;   // the text grid at the end
};

// The station N0CALL hears `lines` (a lines: file) while `keys` are typed.
// Unless `transmit`, its own transmissions are switched off first (C X), so
// that no beacon's TNC check falls among the lines under test.
Result RunStation(const std::string& lines, const std::string& given, double seconds,
                  bool transmit = false) {
  const std::string keys = transmit ? given : "CX" + given;
  ScratchHome h;
  h.write("lines.txt", lines);
  std::string args = "--home " + h.home() + " --run-for " + std::to_string(seconds) +
                     " --port COM1=lines:" + h.file("lines.txt") + " --tx-log " + h.file("tx.txt") +
                     " --state-dump " + h.file("s.txt") + " --text-dump " + h.file("t.txt");
  if (!keys.empty()) args += " --keys '" + keys + "'";
  EXPECT_EQ(test::RunToka(args), 0);
  Result r{TxStream(h.read("tx.txt")), h.read("tx.txt"), h.read("s.txt"), h.read("t.txt")};
  return r;
}

// Times at which exactly these bytes were written to COM1.
std::vector<double> WrittenAt(const std::string& log, const std::string& bytes) {
  std::vector<double> at;
  for (const std::string& line : Lines(log)) {
    std::size_t p = line.find(" COM1 ");
    if (p != std::string::npos && line.substr(p + 6) == bytes) at.push_back(std::stod(line));
  }
  return at;
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Keys that enter one message at the S prompts.
std::string Message(const std::string& to, const std::string& text) {
  return "S" + to + "{Enter}" + text + "{Enter}";
}

TEST(SystemMessages, MessagesToTheStationAreAcknowledgedAtOnce) {
  Result r = RunStation(
      "@3 W1ABC>TOKA,RELAY*:N0CALL   :hello there{5\n"
      "@4 K2DEF>TOKA:N0CALL   :no number here\n"
      "@5 W1ABC>TOKA:N0CALL   :stop{\x03\n",
      "", 8);
  EXPECT_NE(r.tx.find("W1ABC    :ack5<CR>K2DEF    :ack<CR>W1ABC    :ack <CR>"), std::string::npos)
      << r.tx;
  // The TNC was put in command mode once, at start-up, and never by a reply.
  EXPECT_EQ(Count(r.tx, "^C"), 1) << r.tx;
  EXPECT_NE(Section(r.state, "INCOMING").find("[INCOMING] count=3"), std::string::npos);
  EXPECT_NE(r.text.find("Fm W1ABC    :hello there"), std::string::npos) << r.text;
}

TEST(SystemMessages, TwentyFirstMessageIsRejectedWithTwoOutgoing) {
  std::string lines;
  for (int i = 1; i <= 21; ++i)
    lines += "@" + std::to_string(5 + i) + " W1ABC>TOKA:N0CALL   :message " + std::to_string(i) +
             "{" + std::string(1, char('A' + i - 1)) + "\n";
  Result r = RunStation(
      lines, "{wait 2}" + Message("K2DEF", "first outgoing") + Message("K3GHI", "second outgoing"),
      30);
  EXPECT_NE(r.tx.find("W1ABC    :ackT<CR>W1ABC    :rejU<CR>"), std::string::npos) << r.tx;
  EXPECT_EQ(Count(r.tx, ":rej"), 1);
  EXPECT_NE(Section(r.state, "INCOMING").find("[INCOMING] count=20"), std::string::npos);
}

TEST(SystemMessages, FifthCopyIsTaggedAndWarnsAboutTheRoute) {
  std::string lines;
  for (int i = 0; i < 5; ++i) lines += "@" + std::to_string(3 + i) + " W1ABC>TOKA:N0CALL   :hi{4\n";
  Result r = RunStation(lines, "", 10);
  EXPECT_EQ(Count(r.tx, "W1ABC    :ack4<CR>"), 5) << r.tx;
  EXPECT_NE(r.state.find("packet_tag=\"DUPE[4] W1ABC>TOKA:N0CALL   :hi{4\""), std::string::npos);
  EXPECT_NE(r.text.find("Your ACKS to W1ABCmay not be routed correctly.  Check your digipeater "
                        "path"),
            std::string::npos)
      << r.text;
}

TEST(SystemMessages, AcknowledgementReleasesTheNextMessageToThatStation) {
  Result r =
      RunStation("@20 W1ABC>TOKA:N0CALL   :ack3\n",
                 "{wait 2}" + Message("K2DEF", "one to def") + Message("K2DEF", "two to def") +
                     Message("W1ABC", "three to abc") + Message("W1ABC", "four to abc"),
                 30, true);
  const std::vector<double> third = WrittenAt(r.log, "W1ABC    :three to abc{3");
  const std::vector<double> fourth = WrittenAt(r.log, "W1ABC    :four to abc{4");
  ASSERT_FALSE(third.empty());
  ASSERT_EQ(fourth.size(), 1u) << r.log;
  EXPECT_NEAR(fourth[0], 20.0, 0.5);  // after the transmit notice's pause
  EXPECT_TRUE(WrittenAt(r.log, "K2DEF    :two to def{2").empty());
  EXPECT_NE(Section(r.state, "OUTGOING").find("3|W1ABC    *ACK*  to abc{3|"), std::string::npos)
      << Section(r.state, "OUTGOING");
}

TEST(SystemMessages, BulletinsAndTrafficAreKept) {
  Result r = RunStation(
      "@3 K2DEF>TOKA:BLN1     :field day saturday{1\n"
      "@4 W1ABC>TOKA:BLN2     :net tonight\n"
      "@5 K2DEF>TOKA:BLN1     :field day sunday{2\n"
      "@6 W1ABC>TOKA:K2DEF    :see you there{7\n"
      "@7 W1ABC>TOKA,RELAY*:K2DEF    :see you there{7\n"
      "@8 K2DEF>TOKA:W1ABC    :ack7\n",
      "", 10);
  const std::string b = Section(r.state, "BULLETINS");
  EXPECT_EQ(Lines(b).size(), 3u) << b;
  EXPECT_NE(b.find("1|1ABC>BLN2:net tonight "), std::string::npos) << b;
  EXPECT_NE(b.find("2|2DEF>BLN1:field day sunday "), std::string::npos) << b;
  const std::string t = Section(r.state, "TRAFFIC");
  EXPECT_EQ(Count(t, "1ABC>2DEF:see you there{7"), 1) << t;
  EXPECT_EQ(Count(t, "2DEF>1ABC"), 0) << t;
  EXPECT_EQ(r.tx.find(":ack"), std::string::npos) << r.tx;
}

TEST(SystemMessages, TypedMessageIsRetriedUntilAcknowledged) {
  Result r = RunStation("@100 K2DEF>TOKA:N0CALL   :ack1\n",
                        "{wait 3}" + Message("K2DEF", "are you there"), 300, true);
  const std::vector<double> at = WrittenAt(r.log, "K2DEF    :are you there{1");
  ASSERT_EQ(at.size(), 4u) << r.log;
  EXPECT_NEAR(at[0], 3.0, 0.3);  // after the transmit notice's pause
  // Each retry comes at the first 5-second housekeeping after it is due.
  const double intervals[] = {14, 23, 36.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(at[i + 1] - at[i], intervals[i]) << i;
    EXPECT_LT(at[i + 1] - at[i], intervals[i] + 5.1) << i;
  }
  EXPECT_NE(Section(r.state, "OUTGOING").find("1|K2DEF    *ACK* ou there{1|"), std::string::npos)
      << Section(r.state, "OUTGOING");
}

}  // namespace
}  // namespace toka
