// The notice shown before every transmission, with the warnings about
// paths that flood the network, and the Ping.
#include <array>
#include <span>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "control/TextOut.h"
#include "tnc/Tnc.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

constexpr int kNoticeColour = 14;
constexpr int kWarningColour = 12;
constexpr double kNoticeHertz = 3000;
constexpr int kWarningRow = 7;
constexpr int kWarningColumn = 17;
constexpr int kWarningLeft = 120;
constexpr int kWarningRight = 536;

constexpr std::array<const char*, 8> kGateLines = {
    " You have GATE included in your VHF path!  Every ",
    " BCN, POS, OBJ, MSG, ACK, etc, that your station ",
    " sends is being forced out onto HF via the local ",
    " GATEway.  HF is four times slower and a few VHF ",
    " stations with GATE set, will tie up the HF TOKA ",
    " net nationwide!  GATE was designed for HF boats ",
    " and mobiles to relay their  movements back home ",
    " onto VHF.  The net will choke if VHFers use it. ",
};
constexpr std::array<const char*, 5> kEchoLines = {
    " You have  ECHO  included in your HF path!  Every ",
    " single packet from your station will be REPEATED ",
    " by EVERY other station on frequency  Nationwide! ",
    " On a good day YOU ARE TOTALLY BLOCKING THE FREQ ",
    " FOR EVERYONE ELSE!  Is your EGO that BIG ?????? ",
};

// A red panel from 5.5 rows down with one warning line per row from row 7.
void Warning(App& app, std::span<const char* const> lines, Single bottomRows) {
  Display& d = app.plat.display();
  Single h = S(app.screen.rowHeight);
  app.plat.sound().beep();
  d.box(kWarningLeft, static_cast<int>(5.5f * h), kWarningRight, static_cast<int>(bottomRows * h),
        kWarningColour, true);
  int row = kWarningRow;
  for (const char* line : lines) PrintAt(app, row++, kWarningColumn, line);
  app.plat.sound().beep();
}

bool PathHas(const App& app, const char* word) {
  return InStr(UCase(app.settings.unprotoPath), word) > 0;
}

}  // namespace

void PathWarning(App& app) {
  if (!app.settings.hf && PathHas(app, "GATE")) Warning(app, kGateLines, 14.5f);
  if (app.settings.hf && PathHas(app, "ECHO")) Warning(app, kEchoLines, 11.5f);
}

void ShowTransmitNotice(App& app) {
  app.tnc.tx.lastTransmit = static_cast<Single>(app.plat.clock().timer());
  TopRowNotice(app, " Sending to TNC      ", kNoticeColour);
  if (!app.settings.beepsOff) app.plat.sound().tone(kNoticeHertz, 1);
  Pause(app, 0.2f);
  PathWarning(app);
}

// The TNC leaves command mode whichever mode it was in; "conv" typed in
// converse mode would go out as a packet.
void ConverseMode(App& app) {
  SendTnc(app, "\x03");
  PauseScaled(app, 0.02f);
  SendTnc(app, "conv\r");
  Pause(app, 0.1f);
}

}  // namespace toka
