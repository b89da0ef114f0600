// The keyboard command dispatcher and the status lines.
#pragma once

#include <string>

namespace toka {

struct App;
struct Settings;
struct TransmitTimes;

// Reads at most one key (the pending key first) and runs its command: one
// main-loop step.
void Dispatch(App& app);
// Runs the command of one key text as typed ("" does nothing); Dispatch
// calls it after reading the key.
void RunCommandKey(App& app, const std::string& key);
// The quit confirmation screen (with the RESTORE.TNC check); true when the
// user answered Q.
bool ConfirmQuit(App& app);
// The quit path after the confirmation: the TNC restored from "RESTORE.TNC",
// the quit backup, the end of the main loop. A stop request from outside
// takes it directly, with every question taking its empty answer.
void QuitConfirmed(App& app);

// Status line on row TextRows-2, then the controls line, then its box.
void DrawStatusLine(App& app);
// Controls line on row TextRows-1 with its box; with no TNC port in use it
// switches transmit off first.
void DrawControlsLine(App& app);
// The top-row notices: countdowns, time, special-mode notices, the queued
// query and the digipeat check.
void TopRowNotices(App& app);
// Switches DX-cluster mode off and blanks its top-row notice when it was on.
void EndDxClusterMode(App& app);

// The texts the lines are made of, 80 columns or less.
std::string DeviceField(const Settings& s);
std::string StatusLineText(const App& app);
std::string ControlsLineText(const App& app);
// The two-character countdown of a whole number of seconds: "42", "5 ",
// "2m", ">9".
std::string CountdownText(long long seconds);
// The 15 columns of countdowns from row 1, column 66: "B42 P5  O2m M>9";
// the O and M places are blank when nothing of theirs is pending.
std::string CountdownsText(const TransmitTimes& t, double now);
// What the digipeat check finds: not due (no TNC, transmit off, a path
// under 3 characters, or 12 s not yet passed since the last transmission),
// a digipeat seen, or none heard for more than 18 s.
enum class DigipeatCheck { NotDue, Seen, Missed };
DigipeatCheck CheckDigipeat(const Settings& s, const TransmitTimes& t, double now);
// The word after " Mode    " on the map ("" when no special mode is on).
std::string ModeWord(const Settings& s);

}  // namespace toka
