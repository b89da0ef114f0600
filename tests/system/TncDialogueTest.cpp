// What the TNC hears: the initialisation of each dialect at start-up and the
// restore sequence of the quit command.
#include <gtest/gtest.h>

#include <filesystem>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::Lines;
using test::RunToka;
using test::ScratchHome;
using test::TxStream;

// Expected when the AEA flag is 0, for the common and the KAM cases alike; kAea takes its place
// when the flag is -1. kCommon follows either one.
const std::string kOther = "EXP on<CR>SCR 0<CR>LFadd off<CR>AUTOLF off<CR>MCOM off<CR>MON ON<CR>";
const std::string kAea = "EXP on<CR>ALFP off<CR>ACRD 0<CR>ALFD off<CR>MON 2<CR>";
const std::string kCommon =
    "Echo off<CR>FLow off<CR>PACLen 128<CR>MSTamp off<CR>NEWmode off<CR>MRPT ON<CR>"
    "HEA off<CR>DIGi on<CR>B E 0<CR>UN TOKA VIA RELAY<CR>MYCALL N0CALL<CR>";

// The time of the first write of exactly these bytes, or -1.
double WrittenAt(const std::string& log, const std::string& bytes) {
  for (const std::string& line : Lines(log)) {
    std::size_t at = line.find(" COM1 ");
    // The tag is 6 characters long, so what follows it is the written bytes, compared whole. stod
    // reads the time at the start of the line and stops at the space.
    if (at != std::string::npos && line.substr(at + 6) == bytes) return std::stod(line);
  }
  return -1;
}

TEST(SystemTnc, InitialisationFollowsTheConfiguredDialect) {
  struct Case {
    const char* name;
    const char* typeLine;  // AEA flag, KAM flag
    const char* bandLine;  // reserved text, HF flag
    const char* baud;
    std::string sent;
    double convAt;  // every short pause stretched by the baud factor
  };
  const Case cases[] = {
      {"common", " 0 , 0 ", ", 0 ", "9600", "^C" + kOther + kCommon + "MYA RELAY<CR>conv<CR>",
       0.40},
      {"AEA", "-1 , 0 ", ", 0 ", "9600", "^C^C^C" + kAea + kCommon + "MYA RELAY<CR>conv<CR>", -1},
      {"KAM", " 0 ,-1 ", ", 0 ", "9600", "^C" + kOther + kCommon + "|a<CR>MYA RELAY<CR>conv<CR>",
       -1},
      {"KAM HF", " 0 ,-1 ", ",-1 ", "9600",
       "^C" + kOther + kCommon + "~a<CR>MAX 1<CR>AX25 off<CR>TXD 50<CR>MYA ECHO<CR>conv<CR>", -1},
      {"common 1200 baud", " 0 , 0 ", ", 0 ", "1200",
       "^C" + kOther + kCommon + "MYA RELAY<CR>conv<CR>", 0.32 + 18 * 0.16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchHome h;
    h.setLine("CFIG66a.TOK", 5, c.typeLine);
    h.setLine("CFIG66a.TOK", 6, std::string("-1 ,") + c.baud + ", 0 ");
    h.setLine("CFIG66a.TOK", 10, c.bandLine);
    ASSERT_EQ(
        RunToka("--home " + h.home() + " --port COM1=sim --run-for 4 --tx-log " + h.file("tx.txt")),
        0);
    std::string log = h.read("tx.txt");
    std::string sent = TxStream(log);
    // Only the start is compared, so whatever the run sends after the initialisation does not
    // matter.
    EXPECT_EQ(sent.substr(0, c.sent.size()), c.sent);
    // A negative convAt skips the timing check. Between ^C and conv the common dialect sends 6 +
    // 11 + 1 = 18 commands. At 1200 baud conv is expected at 0.32 + 18 * 0.16 = 3.20 s, which is 8
    // times the 0.40 s at 9600 and still inside the 4 s run.
    if (c.convAt >= 0) {
      EXPECT_NEAR(WrittenAt(log, "conv<CR>"), c.convAt, 0.011);
    }
  }
}

TEST(SystemTnc, QuitAsksFirstThenRestoresTheTnc) {
  struct Case {
    const char* name;
    const char* typeLine;
    const char* restore;  // nullptr: no RESTORE.TNC in the home; "": the shipped one
    const char* answer;   // to the beacon question
    std::string tail;     // everything sent from the quit's Ctrl-C on
  };
  const char* restore = "; my own TNC settings\r\nECHO ON\r\nFLOW ON\r\nMON ON\r\n";
  const Case cases[] = {
      {"silenced", " 0 , 0 ", restore, "0{Enter}",
       "^CB E 0<CR>ECHO ON<CR>FLOW ON<CR>MON ON<CR>AUTOLF ON<CR><LF>"},
      {"default beacon, title line only", " 0 , 0 ", "; nothing to restore\r\n", "{Enter}",
       "^CB E 120<CR>AUTOLF ON<CR><LF>"},
      {"no restore file", " 0 , 0 ", nullptr, "0{Enter}", "^CB E 0<CR>AUTOLF ON<CR><LF>"},
      // The file every new home gets: its title is not sent, only commands.
      {"shipped file", " 0 , 0 ", "", "0{Enter}",
       "^CB E 0<CR>ECHO ON<CR>FLOW ON<CR>SCREENL 80<CR>MCOM OFF<CR>MSTAMP OFF<CR>"
       "HEADERLN OFF<CR>LFADD OFF<CR>AUTOLF ON<CR><LF>"},
      {"AEA", "-1 , 0 ", restore, "30{Enter}",
       "^CB E 30<CR>ECHO ON<CR>FLOW ON<CR>MON ON<CR>ALFD ON<CR><LF>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchHome h;
    h.setLine("CFIG66a.TOK", 5, c.typeLine);
    // Three set-ups: text replaces the file, an empty string leaves the copied one alone, and
    // nullptr removes it. The pointer must be tested before it is read.
    if (c.restore && *c.restore)
      h.write("home/RESTORE.TNC", c.restore);
    else if (!c.restore)
      std::filesystem::remove(h.file("home/RESTORE.TNC"));
    // The first Q brings up the question, {text} saves that screen to ask.txt, the second Q
    // confirms, and the answer then goes to the beacon question.
    std::string keys = "{wait 3}Q{text " + h.file("ask.txt") + "}Q" + c.answer;
    ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=sim --run-for 60 --keys '" + keys +
                      "' --tx-log " + h.file("tx.txt")),
              0);
    std::string ask = h.read("ask.txt");
    EXPECT_NE(ask.find(" Hit RETURN to go back to program.  Hit Q to quit.."), std::string::npos)
        << ask;
    // Checked both ways: the notice must show when the file was removed and must be absent
    // otherwise.
    EXPECT_EQ(ask.find("File RESTORE.TNC not found!...") != std::string::npos, !c.restore) << ask;
    std::string sent = TxStream(h.read("tx.txt"));
    // The initialisation also sends B E 0, but after DIGi on and not straight after ^C, so this
    // search finds the quit's sequence.
    std::size_t at = sent.find("^CB E ");
    ASSERT_NE(at, std::string::npos) << sent;
    // The run ends with the quit: nothing follows the restore sequence.
    EXPECT_EQ(sent.substr(at), c.tail);
  }
}

TEST(SystemTnc, AnyOtherKeyAtTheQuitQuestionGoesBack) {
  ScratchHome h;
  // The file holds a real command, so that a restore started by mistake would show up in the log.
  h.write("home/RESTORE.TNC", "; title\r\nECHO ON\r\n");
  ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=sim --keys '{wait 3}Q{Enter}{wait 1}" +
                    "{text " + h.file("back.txt") + "}' --tx-log " + h.file("tx.txt")),
            0);
  std::string sent = TxStream(h.read("tx.txt"));
  // The search is case-sensitive and the initialisation sends "Echo off" and "AUTOLF off", so
  // neither text is found just because the program started up.
  EXPECT_EQ(sent.find("ECHO ON"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("AUTOLF ON"), std::string::npos) << sent;
  std::string back = h.read("back.txt");
  // The earlier screen has to be back and the question gone, which shows that the quit was dropped
  // and not left pending.
  EXPECT_NE(back.find(" Rng  64 Miles"), std::string::npos) << back;
  EXPECT_EQ(back.find("Hit Q to quit"), std::string::npos) << back;
}

}  // namespace
}  // namespace toka
