// Serial and TNC operations not built yet: these do nothing until their
// code lands.
#include "control/App.h"
#include "tnc/Tnc.h"

namespace toka {

void OpenPorts(App&) {}
std::string ReadTncLine(App&, Single) { return {}; }
void ServiceTnc(App&) {}
void FlushTnc(App&) {}
void ReadNmeaFix(App&) {}
void HspStep(App&) {}
void TncTerminal(App&, const std::string&, const std::string&) {}
void DeviceTerminal(App&) {}
void ReadMouseReports(App&) {}
void InitialiseTnc(App&) {}
void ReadUnprotoPath(App&) {}
void UnprotoDialog(App&) {}
void NewPathDialog(App&) {}
bool CheckTncAndSendBeacon(App&) { return false; }
void RestoreTncOnQuit(App&) {}
void SendTnc(App&, std::string_view) {}
void SendTncText(App&, std::string_view) {}

}  // namespace toka
