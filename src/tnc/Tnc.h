// The two serial ports, TNC line input and TNC command control.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

void OpenPorts(App& app);
// Assembles one TNC line (timeout normally 1 s).
std::string ReadTncLine(App& app, Single timeout);
// Reads and decodes every complete waiting TNC line.
void ServiceTnc(App& app);
void FlushTnc(App& app);
void ReadNmeaFix(App& app);
void HspStep(App& app);
void TncTerminal(App& app, const std::string& key, const std::string& message);
void DeviceTerminal(App& app);
// Reads waiting mouse reports and applies the movement; may leave a
// command in the command text.
void ReadMouseReports(App& app);

void InitialiseTnc(App& app);
void ReadUnprotoPath(App& app);
void UnprotoDialog(App& app);
void NewPathDialog(App& app);
// True when the TNC answered and is in converse mode.
bool CheckTncAndSendBeacon(App& app);
void RestoreTncOnQuit(App& app);

// Writes program text to the TNC as it stands (commands, Ctrl-C).
void SendTnc(App& app, std::string_view bytes);
// Writes text that came from a received packet: control characters a TNC
// acts on are replaced, so the air cannot command the TNC.
void SendTncText(App& app, std::string_view text);

}  // namespace toka
