// A stop asked for from outside (a termination signal) ends the program
// through the quit path, with no question left waiting.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "support/Station.h"
#include "tnc/Tnc.h"

namespace toka {
namespace {

using testing::Station;
using testing::StationSetup;

// A station with a recording TNC and a RESTORE.TNC in its home.
struct TncHome : Station {
  explicit TncHome(const std::string& keys)
      : Station(StationSetup{.keys = keys, .ports = {{"COM1", "null"}}}) {
    WriteHome("\\RESTORE.TNC", "title line\r\nMYCALL RESTORED\r\n");
    std::string error;
    app.tnc.tncPort = app.plat.ports().open("COM1:", 9600, 2048, error);
  }
  std::string Sent() const { return platform.txLog().text(); }
};

TEST(StopRequest, EndsTheMainLoopThroughTheQuitPath) {
  TncHome s("");
  s.platform.requestStop();
  MainLoop(s.app);
  EXPECT_TRUE(s.app.loop.quit);
  const std::string sent = s.Sent();
  EXPECT_NE(sent.find("B E 120<CR>"), std::string::npos) << sent;  // the beacon question's default
  EXPECT_NE(sent.find("MYCALL RESTORED<CR>"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("title line"), std::string::npos);
}

TEST(StopRequest, NoWaitOutlastsIt) {
  struct Case {
    const char* name;
    std::function<void(App&)> wait;
  } cases[] = {
      {"menu key", [](App& a) { EXPECT_EQ(PromptKey(a, "SETUP:  GPS"), ""); }},
      {"typed line", [](App& a) { EXPECT_EQ(InputLine(a, "Enter Time Zone"), ""); }},
      {"quit confirmation", [](App& a) { EXPECT_FALSE(ConfirmQuit(a)); }},
      {"pause", [](App& a) { Pause(a, 30); }},
      {"TNC terminal", [](App& a) { TncTerminal(a, "T", ""); }},
      {"TNC line", [](App& a) { ReadTncLine(a, 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TncHome s("");  // no key ever comes
    s.app.settings.tncInUse = true;
    s.platform.requestStop();
    const double start = s.Elapsed();
    c.wait(s.app);
    EXPECT_LT(s.Elapsed() - start, 1.0);
  }
}

}  // namespace
}  // namespace toka
