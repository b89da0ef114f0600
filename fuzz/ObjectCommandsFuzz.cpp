// The object and P-List commands fed with garbage: heard records, LATEST
// texts and raw headers as the air leaves them, and typed answers, through
// the hooked-station display, the P-List command menu, adding, moving and
// killing objects and their transmission. The lists keep their widths and
// markers in range, and the TNC gets no control character but its own
// sequences and line ends.
#include <cstdint>
#include <memory>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "fuzz/FuzzStation.h"
#include "screens/ListScreens.h"
#include "screens/ScreenHandoffs.h"

namespace toka::fuzz {
namespace {

// Typed answers: "|" ends one, "{" is typed as itself.
std::string KeyScript(std::string_view typed) {
  std::string s;
  for (char c : typed) {
    if (c == '|')
      s += "{Enter}";
    else if (c == '{')
      s += "{{";
    else if (c != '\n' && c != '\r')
      s += c;
  }
  return s;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckLists(const App& app) {
  const StationLists& l = app.lists;
  Check(l.plistCount >= 0 && l.plistCount < kListCapacity);
  for (const std::string& r : l.plist) Check(r.size() == static_cast<std::size_t>(kPListWidth));
  for (int m : {l.hooked, l.tracked, l.alarm}) Check(m >= -1 && m <= l.plistCount);
}

// One command picked by b on entry k.
void RunCommand(App& app, std::uint8_t b, int k) {
  switch (b % 6) {
    case 0:
      ShowHookedStation(app, k);
      break;
    case 1:
      ShowPositions(app);
      MoveHookCursor(app, k + 1);
      PListCommand(app);
      break;
    case 2:
      app.screen.screenMode = "MAP";
      AddObjectAtCursor(app);
      break;
    case 3:
      app.lists.hooked = k;
      MoveStationToCursor(app, k);
      break;
    case 4:
      KillStation(app, k);
      break;
    default:
      TransmitScheduler(app);
      break;
  }
}

}  // namespace
}  // namespace toka::fuzz

// Byte 1: uplinks, transmit, DX-cluster mode, the screen; byte 2 the
// commands (three bits each, with the entry they work on); then lines:
// P-List records, "L" + LATEST record, "R" + raw header, and the last line
// the typed answers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace toka;
  using namespace toka::fuzz;
  if (size < 3) return 0;
  std::vector<std::string> lines = Split(Bytes(data + 3, size - 3), '\n');
  HeadlessPlatform::Options o;
  o.home = ScratchHome();
  o.fontDir = "/nonexistent-font-dir";
  o.keys = lines.empty() ? "" : KeyScript(lines.back());
  o.runFor = 120;  // bounds the prompts when the answers run out
  HeadlessPlatform platform(o);
  if (!platform.startError().empty()) return 0;
  auto app = std::make_unique<App>(platform);
  App& a = *app;
  a.settings.beepsOff = true;
  a.settings.uplinksOn = data[0] & 1;
  a.settings.transmitOn = data[0] & 2;
  a.settings.dxCluster = data[0] & 4;
  a.screen.screenMode = (data[0] & 8) ? "MAP" : "POSITS";
  a.tnc.tncPort = std::make_unique<CheckedTncPort>();
  StationLists& l = a.lists;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == 'L' && l.latestCount < kListCapacity - 1) {
      StoreRecord(l.latest[++l.latestCount], line.substr(1), kLatestWidth);
    } else if (!line.empty() && line[0] == 'R' && l.latestCount > 0) {
      StoreRecord(l.rawHeaders[l.latestCount], line.substr(1), kRawHeaderWidth);
    } else if (l.plistCount < kListCapacity - 1) {
      StoreRecord(l.plist[++l.plistCount], line, kPListWidth);
    }
  }
  try {
    for (int step = 0; step < 4; ++step) {
      const std::uint8_t b = static_cast<std::uint8_t>((data[1] >> (2 * step)) ^ data[2]);
      const int k = l.plistCount > 0 ? (data[2] >> step) % (l.plistCount + 1) : 0;
      RunCommand(a, b, k);
      CheckLists(a);
      platform.simClock().advance(7);
      TransmitScheduler(a);
    }
  } catch (const RunEnded&) {
  }
  CheckLists(a);
  return 0;
}
