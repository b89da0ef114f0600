// The two serial ports, TNC line input and TNC command control.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"
#include "tnc/AirText.h"

namespace toka {

struct App;
struct Settings;

// --- ports -------------------------------------------------------------------
// Opens the TNC port and the device port as the settings ask; a port with
// no device yet is offered ChoosePortDevice first. InitialiseTnc follows.
void OpenPorts(App& app);
void ClosePorts(App& app);
// When the port ("COM1:".."COM4:") has no device in the port map, lists the
// serial devices of the machine, asks for one and keeps the answer in the
// program's own settings. False when the port still has no device.
bool ChoosePortDevice(App& app, const std::string& port);

// Writes program text to the TNC as it stands (commands, Ctrl-C, typed keys).
void SendTnc(App& app, std::string_view bytes);
void SendTnc(App& app, const AirText& text) = delete;  // SendTncText or SendTncLine
// A command: the text, a carriage return, then PauseScaled(0.02).
void SendTncCommand(App& app, std::string_view command);
void SendTncCommand(App& app, const AirText& text) = delete;
// Writes text that came from the air: control characters (which a TNC may
// act on, Ctrl-C entering command mode, a carriage return ending the
// packet) become blanks. SendTncText adds no line end, SendTncLine one
// carriage return.
void SendTncText(App& app, const AirText& text);
void SendTncLine(App& app, const AirText& text);
std::string CleanTncText(std::string_view text);
// Relays received text to the device port (a GPS receiver) with a CR LF:
// control characters become blanks, and so do the characters that start a
// receiver's input sentence ("$", "!") or a modem's escape ("+"), so that no
// received line can command the receiver.
void SendDeviceText(App& app, const AirText& text);
std::string CleanDeviceText(std::string_view text);

// --- line input --------------------------------------------------------------
// Assembles one TNC line (timeout normally 1 s).
std::string ReadTncLine(App& app, Single timeout);
// ReadTncLine into line, whose storage is reused.
void ReadTncLineInto(App& app, Single timeout, std::string& line);
// Reads and decodes every complete waiting TNC line.
void ServiceTnc(App& app);
// PauseScaled(0.02), then the partial line and every waiting byte are dropped.
void FlushTnc(App& app);

// --- device port ---------------------------------------------------------------
// Reads NMEA sentences for up to 3 s to obtain a fix (the main loop's GPS
// step, which runs the housekeeping after it).
void ReadNmeaFix(App& app);
void HspStep(App& app);
// The end of an HSP window, called by the NMEA decoder on a fix (or when the
// window ran out): switches the port back to the TNC and flushes it.
void EndHspWindow(App& app, bool gotFix);

struct MouseReport {
  int dx = 0;
  int dy = 0;
  std::string command;  // "", "\r", "P" or the Home key
};
// Reads the waiting mouse reports (the device port).
MouseReport ReadMouseReport(App& app);
// Reads waiting mouse reports and applies the movement; may leave a
// command in app.cmd.command.
void ReadMouseReports(App& app);

// --- terminals -------------------------------------------------------------------
// key "T" (or Enter) for the TNC, "G" for the GPS behind an HSP switch;
// message "*** CONN..." or "Entering..." prepares the TNC first.
void TncTerminal(App& app, const std::string& key, const std::string& message);
void DeviceTerminal(App& app);

// --- TNC command control -------------------------------------------------------
void InitialiseTnc(App& app);
// The destination of every packet: "TOKA", or "SPCL" in IGNORE mode, which
// every path change keeps.
std::string UnprotoDestination(const Settings& s);
// verb + " " + destination + " VIA " + path; without " VIA " and the path
// when the path is "NONE" (any case) or empty.
std::string UnprotoCommand(const std::string& verb, const Settings& s, const std::string& path);
void ReadUnprotoPath(App& app);
void UnprotoDialog(App& app);
void NewPathDialog(App& app);
// Sends "UNPROTO TOKA VIA " + path, keeps it as the UNPROTO path and returns
// the TNC to converse mode (new-path dialog, saved paths).
void LoadUnprotoPath(App& app, const std::string& path);
// Before a beacon: true when the TNC answered with its "cmd:" prompt; the
// TNC is left in converse mode either way, ready for the packet text.
bool CheckTncAndSendBeacon(App& app);
// Quit, before the quit dialog: opens "RESTORE.TNC" and reports when it is
// missing.
void PrepareQuitRestore(App& app);
// Quit, after Q: the TNC beacon question, the restore notices and the lines
// of "RESTORE.TNC" after its first.
void RestoreTncOnQuit(App& app);

// Row 1, column 60, in a box of the colour over the top row from x = 404.
void TopRowNotice(App& app, const std::string& text, int colour);

}  // namespace toka
