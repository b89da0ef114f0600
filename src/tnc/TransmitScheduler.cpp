// The transmit scheduler run by the housekeeping and by X, the midnight
// reset, and what the top row reads of the transmit times.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "screens/MessageHandoffs.h"
#include "tnc/Transmit.h"

namespace toka {

namespace {

constexpr Single kObjectHorizon = 600;  // s: the object countdown's default

}  // namespace

Single TransmitClock(const App& app) {
  return static_cast<Single>(app.plat.clock().timer());
}

bool TransmitNowActive(const App& app) {
  return app.cmd.lastCommand == "X";
}

void ResetDueTimesAtMidnight(App& app) {
  TransmitState& tx = app.tnc.tx;
  StationLists& l = app.lists;
  tx.beaconDue = app.settings.beaconPeriod;
  tx.positionDue = app.settings.positionPeriod;
  ResetMessageTimesAtMidnight(app);
  for (int k = 1; k <= l.plistCount && k < kPListSlots; ++k)
    l.plistNextUplink[k] = l.plistUplinkInterval[k];
}

void TransmitScheduler(App& app) {
  TransmitState& tx = app.tnc.tx;
  Single now = TransmitClock(app);
  if (now < tx.lastRun) ResetDueTimesAtMidnight(app);
  tx.lastRun = now;
  // Without an open TNC port there is nothing to send to.
  bool send = app.settings.transmitOn || TransmitNowActive(app);
  if (send && app.tnc.tncPort) {
    BeaconStep(app);
    PositionStep(app);
    tx.nextObjectDue = now + kObjectHorizon;
    tx.objectsPending = false;
    for (int k = 1; k <= app.lists.plistCount && k < kPListSlots; ++k) ObjectStep(app, k);
    MessageScheduler(app);
  }
  app.cmd.lastCommand.clear();
}

void TransmitNowCommand(App& app) {
  app.cmd.lastCommand.assign(1, 'X');
  TransmitScheduler(app);
}

// Nothing has been sent yet: the digipeat check waits for the first packet.
void ScheduleFirstBeacons(App& app, Single when) {
  app.tnc.tx.beaconDue = when;
  app.tnc.tx.positionDue = when;
  app.tnc.tx.lastTransmit = TransmitClock(app);
}

TransmitTimes TransmitStatus(const App& app) {
  const TransmitState& tx = app.tnc.tx;
  TransmitTimes t;
  t.beaconDue = tx.beaconDue;
  t.positionDue = tx.positionDue;
  t.objectDue = tx.nextObjectDue;
  t.objectsPending = tx.objectsPending;
  OutgoingMessageTimes m = MessageTimes(app);
  t.messageDue = m.nextDue;
  t.messageCount = m.count;
  t.messagesPending = m.pending;
  t.lastTransmit = tx.lastTransmit;
  t.lastDigipeatHeard = static_cast<Single>(app.dec.lastOwnEcho);
  return t;
}

void SetLastTransmitTime(App& app, Single t) {
  app.tnc.tx.lastTransmit = t;
}

AirText QueuedQueryText(const App& app) {
  return AirText(app.tnc.tx.queuedQuery);
}

}  // namespace toka
