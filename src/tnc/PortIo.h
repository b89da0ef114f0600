// Small helpers shared by the serial code.
#pragma once

#include <string>

namespace toka {

struct App;
class SerialPort;

// Up to max waiting bytes. A receive-buffer overflow goes to the error
// handler first; when it says to go on (inside the TNC terminal) the read
// is skipped and "" returned.
std::string TakeWaiting(App& app, SerialPort& port, int max);
// Seconds since a stored clock value, by absolute difference.
double Since(App& app, double then);
// DTR and RTS on: a port shared through an HSP switch goes to the TNC.
void SwitchPortToTnc(SerialPort& port);
// Lets a little time pass inside a busy wait.
void WaitALittle(App& app);

}  // namespace toka
