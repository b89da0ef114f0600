/*
 * Thin helpers over a serial port and the platform clock, in which a receive overflow is dealt
 * with before waiting bytes are taken.
 */
#include "tnc/PortIo.h"

#include <cmath>

#include "control/App.h"
#include "control/Control.h"

namespace toka {

std::string TakeWaiting(App& app, SerialPort& port, int max) {
  // Asked before the max test, so an overflow is reported even when max is 0.
  bool overflow = port.takeOverflow();
  if (overflow && &port == app.tnc.tncPort.get()) ++app.tnc.overflows;
  if (overflow && RaiseError(app, kErrBufferOverflow) == ErrorAction::Continue) {
    app.err.errorTag = {};
    return {};
  }
  if (max <= 0) return {};
  return port.read(max);
}

double Since(App& app, double then) {
  return std::fabs(app.plat.clock().timer() - then);
}

void SwitchPortToTnc(SerialPort& port) {
  port.setDtr(true);
  port.setRts(true);
}

void WaitALittle(App& app) {
  app.plat.clock().sleep(0.005);
}

}  // namespace toka
