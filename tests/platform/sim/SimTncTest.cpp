/*
 * Exercises the simulated TNC directly, without a port or a real clock. Bytes go in as typed,
 * advancing the clock lets the TNC answer, transmit, send beacons and play traffic, and taking the
 * output empties it for the next check. Control-C leads to command mode, where settings are made,
 * and converse mode turns each line into a packet. The later tests cover the traffic script:
 * parsing it, moving its time stamps and playing it in a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/sim/SimTnc.h"

namespace toka {
namespace {

const std::string kCtrlC(1, '\3');

// A TNC started at clock 1000 with no echo digipeat unless asked for.
struct Bench {
  // The first advance only fixes the starting point from which elapsed time is counted, so it must
  // come before any input.
  explicit Bench(SimTncOptions options = quiet()) : tnc(options) { tnc.advance(clock); }
  static SimTncOptions quiet() {
    SimTncOptions o;
    o.echoChance = 0;
    return o;
  }
  // Sends bytes, lets a second pass and returns everything the TNC printed.
  std::string send(const std::string& bytes, double seconds = 1) {
    tnc.input(bytes);
    return wait(seconds);
  }
  // Output is taken on each call, so a test sees only what was printed since the previous send or
  // wait. An ignored result is therefore also a way to discard set-up answers.
  std::string wait(double seconds) {
    clock += seconds;
    tnc.advance(clock);
    return tnc.takeOutput();
  }
  double clock = 1000;
  SimTnc tnc;
};

// The program's read-back: the text 9 characters after "TOKA", which is
// searched from position 4 of the upper-cased line.
std::string ReadBackPath(const std::string& line) {
  std::string upper = line;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Index 3 is position 4 counted from one. The search runs on the upper-cased copy, but the path
  // is cut from the original line, so its case is kept.
  std::size_t at = upper.find("TOKA", 3);
  // In "UNPROTO TOKA VIA RELAY,WIDE" TOKA is at index 8 and the path at 17, since "TOKA VIA " is 9
  // characters. Without a path the line ends before that, and min turns the result into an empty
  // string where substr would throw. A question mark means that TOKA was not found.
  return at == std::string::npos ? "?" : line.substr(std::min(line.size(), at + 9));
}

// Without a carriage return the whole text is returned, which is how a bare prompt can be
// compared.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\r'));
}

TEST(SimTnc, CtrlCPromptsAndConvOrKReturnToConverse) {
  for (const char* back : {"conv", "CONV", "K", "k", "CONVERSE"}) {
    Bench b;
    EXPECT_FALSE(b.tnc.commandMode());
    EXPECT_EQ(b.send(kCtrlC), "cmd:");
    EXPECT_TRUE(b.tnc.commandMode());
    b.send("Echo off\r");
    b.send(std::string(back) + "\r");
    EXPECT_FALSE(b.tnc.commandMode()) << back;
    b.send("hello\r");
    // The mode flag alone could mislead, so a typed line must also have gone out as a packet.
    EXPECT_EQ(b.tnc.sentCount(), 1u) << back;
  }
}

TEST(SimTnc, PromptFollowsEachCommandAndStartsItsOwnLineAfterCtrlC) {
  Bench b;
  b.send(kCtrlC + "Echo off\r" + "AUTOLF off\r");
  // A prompt leaves its line open, so the next one begins a new line.
  EXPECT_EQ(b.send("\r"), "\rcmd:");
  EXPECT_EQ(b.send(kCtrlC), "\rcmd:");
  // A partly typed command is dropped by Ctrl-C.
  b.send("MYCALL W3XYZ");
  // The unfinished MYCALL had no carriage return. If it survived Ctrl-C, the call sign would no
  // longer be the initial NOCALL.
  b.send(kCtrlC);
  EXPECT_EQ(b.tnc.myCall(), "NOCALL");
}

TEST(SimTnc, AnswersSettingsInEachDialectsForm) {
  struct Case {
    TncDialect dialect;
    const char* myCallAnswer;
    // The Kam dialect does not report the old value after a change, so the first line of its reply
    // is already the next prompt.
    const char* setAnswer;
    const char* aliasAnswer;
    const char* unprotoAnswer;
    const char* unknownAnswer;
  };
  const Case cases[] = {
      {TncDialect::Common, "MYCALL N0CALL-9", "MYCALL was N0CALL", "MYALIAS RELAY",
       "UNPROTO TOKA VIA RELAY,WIDE", "?EH"},
      {TncDialect::Aea, "MYcall N0CALL-9", "MYcall was N0CALL", "MYAlias RELAY",
       "UNproto TOKA VIA RELAY,WIDE", "?bad"},
      {TncDialect::Kam, "MYCALL N0CALL-9", "cmd:", "MYALIAS RELAY", "UNPROTO TOKA VIA RELAY,WIDE",
       "?Invalid command"},
  };
  for (const Case& c : cases) {
    SimTncOptions o = Bench::quiet();
    o.dialect = c.dialect;
    Bench b(o);
    b.send(kCtrlC + "Echo off\r" + "MYCALL N0CALL\r" + "MYA RELAY\r" + "UN TOKA VIA RELAY,WIDE\r");
    b.send("\r");
    // This must come before the query below: a change reports the value it replaces, N0CALL, and
    // the query then shows the new one. The call sign is typed in lower case and stored in upper
    // case.
    EXPECT_EQ(FirstLine(b.send("MYCALL n0call-9\r")), c.setAnswer);
    EXPECT_EQ(FirstLine(b.send("MYCALL\r")), c.myCallAnswer);
    EXPECT_EQ(FirstLine(b.send("MYALIAS\r")), c.aliasAnswer);
    std::string unproto = FirstLine(b.send("UN \r"));
    EXPECT_EQ(unproto, c.unprotoAnswer);
    // Whatever capitals a dialect uses, the path must stay 9 characters after the start of TOKA,
    // or the read-back would cut it in the wrong place.
    EXPECT_EQ(ReadBackPath(unproto), "RELAY,WIDE");
    EXPECT_EQ(FirstLine(b.send("FROBNICATE 3\r")), c.unknownAnswer);
    EXPECT_EQ(b.tnc.myCall(), "N0CALL-9");
    EXPECT_EQ(b.tnc.myAlias(), "RELAY");
  }
}

// The start-up, transmit and quit sequences of each dialect are all known
// commands, and they leave the TNC in converse mode with the settings made.
TEST(SimTnc, AcceptsEveryCommandOfTheThreeDialects) {
  const std::vector<std::string> common = {
      "Echo off",     "FLow off", "PACLen 128", "MSTamp off", "NEWmode off",
      "MRPT ON",      "HEA off",  "DIGi on",    "B E 0",      "UN TOKA VIA RELAY,WIDE",
      "MYCALL N0CALL"};
  struct Case {
    TncDialect dialect;
    std::vector<std::string> first, last;
  };
  const Case cases[] = {
      {TncDialect::Common,
       {"EXP on", "SCR 0", "LFadd off", "AUTOLF off", "MCOM off", "MON ON"},
       {"MYA RELAY", "BT /3900.00N/07700.00W-", "D", "FLOW on", "BK off", "Echo ON", "Echo OFF",
        "FLOW off", "MCON off", "B E 120", "UN TOKA VIA RELAY", "AUTOLF ON"}},
      {TncDialect::Aea,
       {"EXP on", "ALFP off", "ACRD 0", "ALFD off", "MON 2"},
       {"MAX 1", "AX25 off", "TXD 50", "MYA ECHO", "ALFD ON"}},
      {TncDialect::Kam,
       {"EXP on", "SCR 0", "LFadd off", "AUTOLF off", "MCOM off", "MON ON"},
       {"~a", "MAX 1", "AX25 off", "TXD 50", "MYA ECHO", "|a", "MYA WIDE"}},
  };
  for (const Case& c : cases) {
    SimTncOptions o = Bench::quiet();
    o.dialect = c.dialect;
    Bench b(o);
    // The second and third Ctrl-C arrive when the TNC is already in command mode and must do no
    // harm.
    std::string all = kCtrlC + kCtrlC + kCtrlC;
    for (const auto* list : {&c.first, &common, &c.last}) {
      for (const std::string& command : *list) all += command + "\r";
    }
    // The whole sequence goes in as one block, so each command has to be finished before the next
    // is read, and one search of the collected answers finds a refusal of any of them.
    std::string answers = b.send(all + "conv\r");
    for (const char* refusal : {"?EH", "?bad", "?Invalid"}) {
      EXPECT_EQ(answers.find(refusal), std::string::npos) << answers;
    }
    EXPECT_FALSE(b.tnc.commandMode());
    EXPECT_EQ(b.tnc.myCall(), "N0CALL");
    // Settings are looked up by full name although the commands used short forms. The Common list
    // turns echo on and off again near its end, so the last command must win.
    EXPECT_EQ(b.tnc.setting("ECHO"), "OFF");
    // Aea takes a monitor level, here 2, where the other two dialects take ON.
    EXPECT_EQ(b.tnc.setting("MONITOR"), c.dialect == TncDialect::Aea ? "2" : "ON");
  }
}

TEST(SimTnc, KeepsUnprotoDestinationAndPath) {
  struct Case {
    const char* command;
    const char* destination;
    const char* path;
    const char* readBack;
  };
  // The destination and path are stored in upper case, V is enough for VIA, and a blank between
  // digipeaters becomes a comma. NONE is kept as an ordinary path. SPCL reads back as a question
  // mark because the read-back looks for TOKA.
  const Case cases[] = {
      {"UN TOKA VIA RELAY,WIDE", "TOKA", "RELAY,WIDE", "RELAY,WIDE"},
      {"UNPROTO TOKA", "TOKA", "", ""},
      {"unproto spcl via wide2-2", "SPCL", "WIDE2-2", "?"},
      {"UN TOKA V W3DIG-1 WIDE", "TOKA", "W3DIG-1,WIDE", "W3DIG-1,WIDE"},
      {"UN TOKA VIA NONE", "TOKA", "NONE", "NONE"},
  };
  for (const Case& c : cases) {
    Bench b;
    b.send(kCtrlC + "Echo off\r" + c.command + "\r");
    b.send("\r");
    EXPECT_EQ(b.tnc.destination(), c.destination) << c.command;
    EXPECT_EQ(b.tnc.path(), c.path) << c.command;
    EXPECT_EQ(ReadBackPath(FirstLine(b.send("UN \r"))), c.readBack) << c.command;
  }
}

TEST(SimTnc, EchoesTypedCharactersOnlyWhileEchoIsOn) {
  Bench b;
  EXPECT_EQ(b.send(kCtrlC + "MON OFF\r"), "cmd:MON OFF\r\nMONITOR was ON\r\ncmd:");
  // The line that turns echo off is itself still echoed; from the next command on, only the answer
  // appears.
  EXPECT_EQ(b.send("Echo off\r"), "Echo off\r\nECHO was ON\r\ncmd:");
  // The setting takes effect before the answer is printed, so even this answer ends in a carriage
  // return without a line feed.
  EXPECT_EQ(b.send("AUTOLF off\r"), "AUTOLF was ON\rcmd:");
  EXPECT_EQ(b.send("K\r"), "");
  EXPECT_EQ(b.send("quiet line\r"), "");
  EXPECT_EQ(b.tnc.sent().back().text, "quiet line");
}

TEST(SimTnc, ConverseLinesBecomePacketsOnThePath) {
  Bench b;
  b.send(kCtrlC + "Echo off\r" + "MYCALL N0CALL\r" + "UN TOKA VIA RELAY,WIDE\r" + "conv\r");
  b.send("!3900.00N/07700.00W>Mobile\r");
  // The backspace removes the first d and the next one replaces it, so the packet reads "bad
  // line".
  b.send("bad\bd line\r");
  b.send("\r");  // an empty line sends nothing
  ASSERT_EQ(b.tnc.sent().size(), 2u);
  // The packet is source, destination and path, then a colon and the text. VIA belongs to the
  // command and is not sent.
  EXPECT_EQ(b.tnc.sent()[0].line(), "N0CALL>TOKA,RELAY,WIDE:!3900.00N/07700.00W>Mobile");
  EXPECT_EQ(b.tnc.sent()[1].text, "bad line");
  EXPECT_FALSE(b.tnc.sent()[1].beacon);
  // A line in command mode is a command, not a packet.
  b.send(kCtrlC + "D\r");
  EXPECT_EQ(b.tnc.sentCount(), 2u);
}

TEST(SimTnc, OwnPacketsComeBackDigipeatedAMomentLater) {
  SimTncOptions o;
  o.echoChance = 1;
  // Equal limits make the delay exactly 2 s: nothing is heard after 1.5 s, and the packet is there
  // after 2.5 s.
  o.echoDelayMin = o.echoDelayMax = 2;
  Bench b(o);
  b.send(kCtrlC + "Echo off\r" + "MYCALL N0CALL\r" + "UN TOKA VIA RELAY,WIDE\r" + "AUTOLF off\r" +
         "conv\r");
  EXPECT_EQ(b.send(":W3ABC    :hi{1\r", 1.5), "");
  // The star marks RELAY, the first digipeater of the path, as the one that repeated the packet.
  // The first of the two colons ends the header; the second belongs to the message text.
  EXPECT_EQ(b.wait(1), "N0CALL>TOKA,RELAY*,WIDE::W3ABC    :hi{1\r");

  // No digipeater, nothing heard back.
  for (const char* path : {"UN TOKA", "UN TOKA VIA NONE"}) {
    b.send(kCtrlC + path + "\r" + "K\r");
    b.send("text\r", 10);
    EXPECT_EQ(b.wait(10), "") << path;
  }
}

TEST(SimTnc, EchoesOnlySomeOwnPacketsAtTheConfiguredChance) {
  SimTncOptions o;
  o.echoChance = 0.5;
  // A fixed seed makes the draws the same on each run.
  o.seed = 7;
  Bench b(o);
  b.send(kCtrlC + "Echo off\r" + "MYCALL N0CALL\r" + "UN TOKA VIA WIDE\r" + "K\r");
  int heard = 0;
  for (int i = 0; i < 200; ++i) {
    std::string got = b.send("x\r", 10);
    // Each echo ends in one carriage return, so counting those counts echoes, with or without a
    // line feed after them.
    heard += static_cast<int>(std::count(got.begin(), got.end(), '\r'));
  }
  // 200 packets at a chance of 0.5 give about 100 echoes. The limits lie more than five standard
  // deviations away, so they catch a wrong chance and not an unlucky seed.
  EXPECT_GT(heard, 60);
  EXPECT_LT(heard, 140);
}

TEST(SimTnc, TncBeaconGoesOutEveryTensOfSeconds) {
  Bench b;
  b.send(kCtrlC + "Echo off\r" + "MYCALL N0CALL\r" + "BT /3900.00N/07700.00W-Home\r" +
         "UN TOKA VIA WIDE\r" + "B E 3\r");
  // B E 3 means every 30 s. The set-up took 1 s, so this stops at 29 s, just before the first
  // beacon. The next wait reaches 91 s, past those at 30, 60 and 90.
  b.wait(28);
  EXPECT_EQ(b.tnc.sentCount(), 0u);
  b.wait(62);
  ASSERT_EQ(b.tnc.sentCount(), 3u);
  EXPECT_TRUE(b.tnc.sent()[0].beacon);
  // A beacon goes to BEACON and not to the UNPROTO destination, but it does use the UNPROTO path.
  EXPECT_EQ(b.tnc.sent()[0].line(), "N0CALL>BEACON,WIDE:/3900.00N/07700.00W-Home");
  b.send("B E 0\r", 100);
  EXPECT_EQ(b.tnc.sentCount(), 3u);
}

TEST(TrafficScript, TakesPrefixedTimesAndSpacesTheRest) {
  auto lines = ParseTraffic(
      "# comment\n"
      "A1>TOKA:one\r\n"
      "@30 A2>TOKA:two\n"
      "\n"
      "A3>TOKA:three\n"
      "@20.5 A4>TOKA:back in time\n"
      "@x A5>TOKA:no number\n",
      5);
  struct Expect {
    double time;
    const char* text;
  };
  // With a spacing of 5, a line without a time comes 5 s after the line before it: 5 at the start,
  // 35 after 30. The time 20.5 would run backwards, so it is raised to 35. A prefix that is not a
  // number stays in the text. Comments and empty lines take no time.
  const Expect expect[] = {{5, "A1>TOKA:one"},
                           {30, "A2>TOKA:two"},
                           {35, "A3>TOKA:three"},
                           {35, "A4>TOKA:back in time"},
                           {40, "@x A5>TOKA:no number"}};
  // The loop below indexes both lists, so a difference in length has to stop the test here.
  ASSERT_EQ(lines.size(), std::size(expect));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_DOUBLE_EQ(lines[i].time, expect[i].time) << i;
    EXPECT_EQ(lines[i].text, expect[i].text) << i;
  }
}

TEST(TrafficScript, MovesStampsToTheTimeOfPlay) {
  struct Case {
    const char* line;
    const char* retimed;
  };
  // Day 3, 09:05:30.
  const Case cases[] = {
      {"A>TOKA:@151400/3929.39N/07637.68Wy", "A>TOKA:@030905/3929.39N/07637.68Wy"},
      {"A>TOKA:@151400z3929.39N/07637.68Wy", "A>TOKA:@030905/3929.39N/07637.68Wy"},
      {"A>TOKA:;HAMFEST  *151402z3905.41N", "A>TOKA:;HAMFEST  *030905/3905.41N"},
      {"A>TOKA:@151400h3929.39N", "A>TOKA:@151400h3929.39N"},   // hours-minutes-seconds: kept
      {"A>TOKA:!3847.52N/07730.56W>229/048", "A>TOKA:!3847.52N/07730.56W>229/048"},
      {"A@151400/B>TOKA:text", "A@151400/B>TOKA:text"},          // the header is left alone
      {"A>TOKA:@1514", "A>TOKA:@1514"},                          // too short
  };
  // The time is given in seconds since midnight: 32730 is 09:05:30. The stamp holds day, hour and
  // minute, so it becomes 030905 and the seconds are dropped. A z after the stamp turns into a
  // slash.
  for (const Case& c : cases) EXPECT_EQ(RetimeStamps(c.line, 3, 9 * 3600 + 5 * 60 + 30), c.retimed);
  // Day 0 is no date, so the stamp stays as it was.
  EXPECT_EQ(RetimeStamps("A>TOKA:@151400/x", 0, 100), "A>TOKA:@151400/x");
}

TEST(SimTnc, PlaysTrafficOnItsTimelineAndLoops) {
  Bench b;
  b.send(kCtrlC + "Echo off\r" + "AUTOLF off\r" + "K\r");
  b.tnc.setTraffic(ParseTraffic("@10 A1>TOKA:one\n@12 A2>TOKA:two\n"), 5);
  // Traffic times count from the TNC's start.
  double start = b.tnc.elapsed();
  // Turns a moment on the TNC's timeline into the span that wait expects, so the checks below can
  // use the times of the script.
  auto until = [&](double t) { return b.wait(t - b.tnc.elapsed()); };
  ASSERT_LT(start, 10);
  EXPECT_EQ(until(9.9), "");
  EXPECT_EQ(until(11), "A1>TOKA:one\r");
  EXPECT_EQ(until(13), "A2>TOKA:two\r");
  // The loop period is the last time plus the spacing: 17 s.
  EXPECT_EQ(until(26.9), "");
  EXPECT_EQ(until(27.5), "A1>TOKA:one\r");
  EXPECT_EQ(until(29.5), "A2>TOKA:two\r");
  EXPECT_EQ(until(100), std::string("A1>TOKA:one\rA2>TOKA:two\r") + "A1>TOKA:one\rA2>TOKA:two\r" +
                            "A1>TOKA:one\rA2>TOKA:two\r" + "A1>TOKA:one\rA2>TOKA:two\r");
}

TEST(SimTnc, FollowsTheClockThroughMidnight) {
  SimTnc tnc(Bench::quiet());
  tnc.setTraffic(ParseTraffic("@3 A1>TOKA:one\n"), 5);
  tnc.advance(86399);
  // A large drop from 86399 to 1 is midnight, not a step back.
  tnc.advance(1);  // 2 s later
  EXPECT_EQ(tnc.takeOutput(), "");
  tnc.advance(0.5);  // a step back is ignored
  tnc.advance(2.5);
  EXPECT_EQ(tnc.takeOutput(), "A1>TOKA:one\r\n");
  // The step back to 0.5 added no time but became the new reference, so 2.5 adds 2 s. The total is
  // 2 + 0 + 2 = 4.
  EXPECT_DOUBLE_EQ(tnc.elapsed(), 4);
}

TEST(SimTnc, MonitorOffHidesTrafficButNotAnswers) {
  Bench b;
  b.tnc.setTraffic(ParseTraffic("A1>TOKA:one\n"), 5);
  b.send(kCtrlC + "Echo off\r" + "MON OFF\r");
  EXPECT_EQ(b.wait(20), "");
  EXPECT_EQ(b.send("MON ON\r"), "MONITOR was OFF\r\ncmd:");
  // The script repeats every 10 s, so the line falls at 5, 15 and 25 s. The first two pass while
  // the monitor is off and are not saved up; this wait runs from 22 to 27 s and hears just the
  // third.
  EXPECT_EQ(b.wait(5), "A1>TOKA:one\r\n");
}

TEST(SimTnc, DeliversBytesAtTheLineRate) {
  SimTncOptions o = Bench::quiet();
  o.bytesPerSecond = 100;
  Bench b(o);
  std::string line = std::string(48, 'X');
  // The long spacing keeps the loop from starting again during the test.
  b.tnc.setTraffic({{1, "A1>TOKA:" + line}}, 1000);
  EXPECT_EQ(b.wait(1.0), "A");  // the first byte is there at once
  EXPECT_EQ(b.wait(0.2).size(), 20u);
  // The line is 8 + 48 characters plus CR LF, 58 bytes. 21 have already been delivered, so 37
  // remain.
  EXPECT_EQ(b.wait(10).size(), 8 + 48 + 2 - 21u);
}

}  // namespace
}  // namespace toka
