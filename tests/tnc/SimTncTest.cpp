// The TNC command sequences against the simulated TNC on a real
// pseudo-terminal, checked from the recorded port writes.
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tnc/SimTncLink.h"
#include "tnc/Tnc.h"

namespace toka {
namespace {

using testing::PacedPlatform;
using testing::SimTncProcess;
using Writes = std::vector<std::string>;

struct Link {
  Link(const std::string& dialect, const std::string& keys = "")
      : tnc(dialect), platform(Options(tnc, home, keys)), app(platform) {
    Settings& s = app.settings;
    s.tncInUse = true;
    s.tncPort = "COM1:";
    s.aea = dialect == "aea";
    s.kam = dialect == "kam";
    // The own record is 80 characters wide with the call in its first ten; initialisation takes
    // the call for MYCALL from here.
    app.lists.plist[0] = "N0CALL-9  " + std::string(70, ' ');
  }
  static HeadlessPlatform::Options Options(const SimTncProcess& tnc, const test::TempDir& home,
                                           const std::string& keys) {
    HeadlessPlatform::Options o;
    o.home = home.path().string();
    o.ports["COM1"] = tnc.target();
    // The key script ends the run a second after its last key; the wait
    // leaves room for the TNC exchange that follows the answers.
    o.keys = keys.empty() ? "" : keys + "{wait 60}";
    return o;
  }
  // The writes from the first one that starts with start.
  Writes from(const std::string& start) const {
    // The result runs to the last write, so comparing it also proves that nothing was sent
    // afterwards. With no match it is empty and fails against a non-empty list.
    Writes all = platform.tncWrites();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].rfind(start, 0) == 0) return Writes(all.begin() + static_cast<long>(i), all.end());
    return {};
  }
  // As the main loop would: the answers to the initialisation are read
  // before the next exchange.
  void settle() {
    // The paced clock spends a real second here as well as a simulated one, which gives the
    // separate TNC process time to answer before the flush.
    platform.clock().sleep(1);
    FlushTnc(app);
  }
  bool wrote(const std::string& text) const {
    for (const auto& w : platform.tncWrites())
      if (w == text) return true;
    return false;
  }

  // The order of these members matters: the platform options need the home directory and the port
  // target, and the app needs the platform. Destruction runs in reverse, so the app and platform
  // are gone before the TNC process is stopped.
  test::TempDir home;
  SimTncProcess tnc;
  PacedPlatform platform;
  App app;
};

// The part of the initialisation that all three dialects share. RELAY comes from the default
// settings, as Link sets no path, and N0CALL-9 from the own record.
const Writes kCommonTail = {"Echo off<CR>",          "FLow off<CR>",       "PACLen 128<CR>",
                            "MSTamp off<CR>",        "NEWmode off<CR>",    "MRPT ON<CR>",
                            "HEA off<CR>",           "DIGi on<CR>",        "B E 0<CR>",
                            "UN TOKA VIA RELAY<CR>", "MYCALL N0CALL-9<CR>"};

Writes Join(std::initializer_list<Writes> parts) {
  Writes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Compares the complete list of writes, so an extra, missing or reordered command fails. The kam
// case differs from the common one only by |a before the alias, while aea sends three ^C and its
// own commands ahead of the shared tail.
TEST(SimTnc, InitialisationSequenceOfEachDialect) {
  const Writes common = {"EXP on<CR>",     "SCR 0<CR>",    "LFadd off<CR>",
                         "AUTOLF off<CR>", "MCOM off<CR>", "MON ON<CR>"};
  struct Case {
    const char* dialect;
    Writes want;
  } cases[] = {
      {"common", Join({{"^C"}, common, kCommonTail, {"MYA RELAY<CR>", "conv<CR>"}})},
      {"kam", Join({{"^C"}, common, kCommonTail, {"|a<CR>", "MYA RELAY<CR>", "conv<CR>"}})},
      {"aea", Join({{"^C", "^C", "^C", "EXP on<CR>", "ALFP off<CR>", "ACRD 0<CR>", "ALFD off<CR>",
                     "MON 2<CR>"},
                    kCommonTail,
                    {"MYA RELAY<CR>", "conv<CR>"}})},
  };
  for (const auto& c : cases) {
    Link link(c.dialect);
    OpenPorts(link.app);
    InitialiseTnc(link.app);
    ASSERT_TRUE(link.app.tnc.tncPort) << link.app.tnc.openError;
    EXPECT_EQ(link.platform.tncWrites(), c.want) << c.dialect;
    // The TNC took the path: it answers with it.
    link.settle();
    // A marker that the TNC never sends: RELAY can then only appear in the settings if it was read
    // from the TNC's answer.
    link.app.settings.unprotoPath = "unknown";
    // Initialisation ended with conv, so the TNC must be brought back to command mode before it
    // can answer the path query.
    SendTnc(link.app, "\x03");
    ReadUnprotoPath(link.app);
    EXPECT_EQ(link.app.settings.unprotoPath, "RELAY") << c.dialect;
  }
}

// The list from ~a to the end shows the HF settings following the port choice. The alias WIDE is
// replaced by ECHO both in the MYA command and in the settings, and the path NONE gives UN TOKA
// with no VIA.
TEST(SimTnc, HfOnAKamSelectsItsHfPortFirstAndForcesEcho) {
  Link link("kam");
  link.app.settings.hf = true;
  link.app.settings.unprotoPath = "NONE";
  link.app.settings.alias = "WIDE";
  OpenPorts(link.app);
  InitialiseTnc(link.app);
  EXPECT_EQ(link.from("~a"), (Writes{"~a<CR>", "MAX 1<CR>", "AX25 off<CR>", "TXD 50<CR>",
                                     "MYA ECHO<CR>", "conv<CR>"}));
  EXPECT_TRUE(link.wrote("UN TOKA<CR>"));
  EXPECT_FALSE(link.wrote("|a<CR>"));
  EXPECT_EQ(link.app.settings.alias, "ECHO");
}

TEST(SimTnc, UnprotoDialogSendsThePathOrNoneWithoutVia) {
  struct Case {
    const char* typed;
    const char* sent;
    const char* readBack;
  } cases[] = {
      {"none", "UNPROTO TOKA<CR>", ""},
      {"WIDE2-2,RELAY", "UNPROTO TOKA VIA WIDE2-2,RELAY<CR>", "WIDE2-2,RELAY"},
  };
  for (const auto& c : cases) {
    Link link("common", std::string(c.typed) + "{Enter}");
    OpenPorts(link.app);
    InitialiseTnc(link.app);
    link.settle();
    UnprotoDialog(link.app);
    EXPECT_TRUE(link.wrote(c.sent)) << c.typed;
    if (std::string(c.typed) == "none") {
      // The search text is the long form UNPROTO, which skips the UN TOKA VIA RELAY of the
      // initialisation; that write would otherwise fail the check for VIA.
      for (const auto& w : link.from("UNPROTO TOKA")) EXPECT_EQ(w.find("VIA"), std::string::npos);
    }
    EXPECT_EQ(link.app.settings.unprotoPath, c.readBack) << c.typed;
    EXPECT_EQ(link.platform.tncWrites().back(), "conv<CR>");
  }
}

TEST(SimTnc, BeaconCheckFindsTheCommandPrompt) {
  Link link("common");
  OpenPorts(link.app);
  InitialiseTnc(link.app);
  link.settle();
  link.app.tnc.beaconCommand = "BT hello";
  EXPECT_TRUE(CheckTncAndSendBeacon(link.app));
  Writes all = link.platform.tncWrites();
  // Guards the iterator arithmetic below, which needs at least four writes.
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(Writes(all.end() - 4, all.end()),
            (Writes{"MYCALL N0CALL-9<CR>", "D<CR>", "BT hello<CR>", "conv<CR>"}));
  EXPECT_EQ(link.app.tnc.beaconCommand, "");
}

// The typed answer becomes the beacon interval, and an empty answer gives 120. The first line of
// the file is a title and is not sent: three lines yield two commands, one line yields none.
TEST(SimTnc, QuitRestoresTheTncFromTheRestoreFile) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    const char* answer;
    Writes want;
  } cases[] = {
      {"lines after the first",
       "my settings\r\nMON ON\r\nECHO ON\r\n",
       "0",
       {"^C", "B E 0<CR>", "MON ON<CR>", "ECHO ON<CR>", "AUTOLF ON<CR><LF>"}},
      {"one line sends nothing from the file",
       "only a title\r\n",
       "",
       {"^C", "B E 120<CR>", "AUTOLF ON<CR><LF>"}},
      {"missing file", nullptr, "60", {"^C", "B E 60<CR>", "AUTOLF ON<CR><LF>"}},
  };
  for (const auto& c : cases) {
    Link link("common", std::string(c.answer) + "{Enter}");
    if (c.file) link.home.write("RESTORE.TNC", c.file);
    OpenPorts(link.app);
    InitialiseTnc(link.app);
    // Counting the writes here keeps the initialisation out of the comparison, while anything sent
    // by either of the two quit steps is included.
    std::size_t before = link.platform.tncWrites().size();
    PrepareQuitRestore(link.app);
    RestoreTncOnQuit(link.app);
    Writes all = link.platform.tncWrites();
    EXPECT_EQ(Writes(all.begin() + static_cast<long>(before), all.end()), c.want) << c.name;
  }
}

// The null port opens but never answers. The plain headless platform is enough here, since no
// outside process needs real time to reply.
TEST(SimTnc, BeaconCheckReportsASilentTnc) {
  test::TempDir home;
  HeadlessPlatform::Options o;
  o.home = home.path().string();
  o.ports["COM1"] = "null";
  HeadlessPlatform platform(o);
  App app(platform);
  app.settings.tncInUse = true;
  app.settings.tncPort = "COM1:";
  OpenPorts(app);
  InitialiseTnc(app);
  ASSERT_TRUE(app.tnc.tncPort);
  EXPECT_FALSE(CheckTncAndSendBeacon(app));
  std::string notice;
  for (int c = 60; c < 80; ++c) notice += static_cast<char>(platform.framebuffer().charAt(1, c));
  EXPECT_EQ(notice, " *TNC not respondng*");
  // The conv command still goes out after the failed check, so the TNC is not left in command
  // mode. The first five characters of the log line, ahead of the port name, are skipped.
  EXPECT_EQ(platform.txLog().lines().back().substr(5), "COM1 conv<CR>");
}

// The path GATE,WIDE is replaced by RELAY on quitting. Enter alone gives the interval 120, and the
// aea dialect ends with ALFD ON where the common one sends AUTOLF ON.
TEST(SimTnc, QuitOnAnAeaWithAGatewayPath) {
  Link link("aea", "{Enter}");
  link.app.settings.unprotoPath = "GATE,WIDE";
  OpenPorts(link.app);
  InitialiseTnc(link.app);
  PrepareQuitRestore(link.app);
  RestoreTncOnQuit(link.app);
  EXPECT_EQ(link.from("B E 120"),
            (Writes{"B E 120<CR>", "UN TOKA VIA RELAY<CR>", "ALFD ON<CR><LF>"}));
}

}  // namespace
}  // namespace toka
