// Driving the TNC through its command interface: initialisation in the
// three dialects, the UNPROTO path and the check before each beacon.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "tnc/PortIo.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

const char kCtrlC[] = "\x03";

// The configuration file may hold anything there; a control character in a
// command line would be acted on by the TNC.
std::string OwnCall(App& app) {
  return RTrim(CleanTncText(Left(app.lists.plist[0], 9)));
}

// The query longitude sign flag follows the PC date.
void SetQuerySign(App& app) {
  std::string date = app.plat.clock().date();
  app.tnc.queryLonReversed = Left(date, 2) > "03" || Right(date, 1) > "5";
}

void DialectCommands(App& app) {
  if (app.settings.aea) {
    SendTnc(app, kCtrlC);
    SendTnc(app, kCtrlC);
    Pause(app, 1.2f);
    for (const char* c : {"EXP on", "ALFP off", "ACRD 0", "ALFD off", "MON 2"})
      SendTncCommand(app, c);
  } else {
    for (const char* c : {"EXP on", "SCR 0", "LFadd off", "AUTOLF off", "MCOM off", "MON ON"})
      SendTncCommand(app, c);
  }
}

void BandCommands(App& app) {
  Settings& s = app.settings;
  if (s.hf) {
    if (s.kam) SendTncCommand(app, "~a");
    for (const char* c : {"MAX 1", "AX25 off", "TXD 50", "MYA ECHO"}) SendTncCommand(app, c);
  } else {
    if (s.kam) SendTncCommand(app, "|a");
    SendTncCommand(app, "MYA " + s.alias);
  }
}

// With the alias RELAY or ECHO the own record shows no WIDE path.
void HideWide(App& app) {
  const std::string& alias = app.settings.alias;
  if (alias != "RELAY" && alias != "ECHO") return;
  std::string& own = app.lists.plist[0];
  for (int col : {45, 53})
    if (UCase(Mid(own, col, 4)) == "WIDE") SetMid(own, col, "....");
}

constexpr size_t kMaxHeldLines = 32;

// A monitored packet ("SOURCE>DEST...:info") rather than a command answer.
bool IsMonitorLine(const std::string& line) {
  const int arrow = InStr(line, ">");
  return arrow >= 4 && arrow <= 10 && InStr(line, ":", arrow) > arrow;
}

// A packet the TNC printed among its answers is kept for the decoder.
bool HoldMonitorLine(App& app, const std::string& line) {
  if (!IsMonitorLine(line)) return false;
  if (app.tnc.heldLines.size() < kMaxHeldLines) app.tnc.heldLines.push_back(line);
  return true;
}

// The TNC takes longer over a longer path.
void PauseAfterPath(App& app, const std::string& path) {
  Pause(app, 0.2f);
  PauseScaled(app, S(0.003 * static_cast<double>(path.size())));
}

void SendUnproto(App& app, const std::string& typed) {
  SendTnc(app, UnprotoCommand("UNPROTO", app.settings, typed) + "\r");
  PauseAfterPath(app, typed);
}

}  // namespace

std::string UnprotoDestination(const Settings& s) {
  return s.ignore ? "SPCL" : "TOKA";
}

std::string UnprotoCommand(const std::string& verb, const Settings& s, const std::string& path) {
  const std::string command = verb + " " + UnprotoDestination(s);
  const std::string digis = Trim(path);
  // "NONE" (or nothing) means no digipeaters; "VIA NONE" would name one.
  if (digis.empty() || UCase(digis) == "NONE") return command;
  return command + " VIA " + path;
}

void InitialiseTnc(App& app) {
  Settings& s = app.settings;
  SetQuerySign(app);
  if (s.hf) s.alias = "ECHO";
  if (app.tnc.tncPort) {
    TopRowNotice(app, " * Initializing TNC *", 14);
    SendTnc(app, kCtrlC);
    PauseScaled(app, 0.04f);
    DialectCommands(app);
    for (const char* c : {"Echo off", "FLow off", "PACLen 128", "MSTamp off", "NEWmode off",
                          "MRPT ON", "HEA off", "DIGi on", "B E 0"})
      SendTncCommand(app, c);
    SendTncCommand(app, UnprotoCommand("UN", s, s.unprotoPath));
    SendTncCommand(app, "MYCALL " + OwnCall(app));
    BandCommands(app);
    SendTncCommand(app, "conv");
    TopRowNotice(app, Space(21), 14);
  }
  HideWide(app);
}

void ReadUnprotoPath(App& app) {
  if (!app.tnc.tncPort) return;
  FlushTnc(app);
  SendTnc(app, "UN \r");
  // The line end left by the command prompt may come first: empty lines
  // within the second are passed over, and so are the packets the TNC
  // prints meanwhile (a heard "...>TOKA,..." line is no path of ours).
  double start = app.plat.clock().timer();
  std::string line;
  do {
    line = ReadTncLine(app, S(1 - Since(app, start)));
    if (HoldMonitorLine(app, line)) line.clear();
  } while (line.empty() && Since(app, start) < 1);
  int at = InStr(UCase(line), UnprotoDestination(app.settings), 4);
  // No answer naming the destination leaves the path as it was.
  if (at == 0) return;
  app.settings.unprotoPath = RTrim(Mid(line, at + 9));
}

void UnprotoDialog(App& app) {
  SendTnc(app, kCtrlC);
  DrawStatusLine(app);
  ReadUnprotoPath(app);
  std::string typed = Trim(
      InputLine(app, "Currently via " + app.settings.unprotoPath + ".  Enter new path, or NONE? "));
  BlankPromptRow(app);
  if (!typed.empty()) {
    SendUnproto(app, typed);
    ReadUnprotoPath(app);
  }
  PauseScaled(app, 0.02f);
  SendTnc(app, "conv\r");
  DrawStatusLine(app);
}

void LoadUnprotoPath(App& app, const std::string& path) {
  SendTnc(app, UnprotoCommand("UNPROTO", app.settings, path) + "\r");
  app.settings.unprotoPath = path;
  PauseAfterPath(app, path);
}

void NewPathDialog(App& app) {
  SendTnc(app, kCtrlC);
  DrawControlsLine(app);
  std::string typed =
      Trim(InputLine(app, "Enter new path DIGI1,DIGI2,ETC (or CR for no change)? "));
  if (!typed.empty()) LoadUnprotoPath(app, typed);
  PauseScaled(app, 0.02f);
  SendTnc(app, "conv\r");
  DrawControlsLine(app);
}

namespace {

constexpr int kMaxReplyReads = 8;

// The TNC's answer to a command; packets it prints meanwhile are held for
// the decoder.
std::string ReadReply(App& app) {
  for (int n = 0; n < kMaxReplyReads; ++n) {
    std::string line = ReadTncLine(app, 1);
    if (!HoldMonitorLine(app, line)) return line;
  }
  return {};
}

}  // namespace

bool CheckTncAndSendBeacon(App& app) {
  SendTnc(app, kCtrlC);
  PauseScaled(app, 0.02f);
  ShowTransmitNotice(app);
  std::string line = ReadReply(app);
  if (line.empty()) {
    SendTnc(app, "\r");
    PauseScaled(app, 0.02f);
    line = ReadReply(app);
  }
  bool answered = Right(line, 4) == "cmd:";
  if (!answered) TopRowNotice(app, " *TNC not respondng*", 14);
  SendTnc(app, "MYCALL " + OwnCall(app) + "\r");
  ReadReply(app);
  SendTnc(app, "D\r");
  PauseScaled(app, 0.02f);
  ReadReply(app);
  if (!app.tnc.beaconCommand.empty()) {
    SendTnc(app, app.tnc.beaconCommand + "\r");
    app.tnc.beaconCommand.clear();
    ReadReply(app);
  }
  SendTnc(app, "conv\r");
  Pause(app, 0.1f);
  return answered;
}

}  // namespace toka
