#include "platform/kiss/KissPort.h"

namespace toka {

KissPort::KissPort(std::unique_ptr<SerialPort> link, Clock& clock, int receiveBuffer)
    : BufferedPort(receiveBuffer),
      link_(std::move(link)),
      clock_(clock),
      tnc_([this](std::string_view bytes) { link_->write(bytes); }) {
  tnc_.advance(clock_.timer());
}

// Frames heard by now become monitor lines; what the text TNC printed by
// now reaches the receive buffer.
void KissPort::pump() {
  tnc_.advance(clock_.timer());
  bool linked = link_->attached();
  tnc_.fromLink(link_->readAll());
  if (linked_ && !linked) tnc_.linkLost();  // after the last bytes before the loss
  linked_ = linked;
  receive(tnc_.takeOutput());
}

void KissPort::write(std::string_view bytes) {
  pump();
  tnc_.input(bytes);
}

}  // namespace toka
