// The serial side of the monitor-line handler's hand-offs.
#include "control/App.h"
#include "decode/Handoffs.h"
#include "tnc/Tnc.h"

namespace toka {

void ConnectedTerminalLine(App& app, const std::string& line) {
  TncTerminal(app, "T", line);
}

bool TncPortOnTnc(App& app) {
  return app.tnc.tncPort && app.tnc.tncPort->dtr();
}

void SendToDevicePort(App& app, const AirText& text) {
  SendDeviceText(app, text);
}

}  // namespace toka
