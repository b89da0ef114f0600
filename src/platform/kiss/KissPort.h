// The port targets "kiss:HOST[:PORT]" and "kiss-serial:DEVICE[:BAUD]": our
// own text TNC (KissTnc) on a link to a KISS TNC. The link reconnects by
// itself after a drop (FdPort); the port is attached while the link is.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/common/BufferedPort.h"
#include "platform/kiss/KissTnc.h"

namespace toka {

// TCP port of a software modem's KISS service when the target names none.
inline constexpr const char* kKissTcpPort = "8001";

class KissPort : public BufferedPort {
 public:
  KissPort(std::unique_ptr<SerialPort> link, Clock& clock, int receiveBuffer);

  void write(std::string_view bytes) override;
  bool attached() override { return link_->attached(); }
  std::string linkError() override { return link_->linkError(); }
  const KissTnc& tnc() const { return tnc_; }

 private:
  void pump() override;

  std::unique_ptr<SerialPort> link_;
  Clock& clock_;
  bool linked_ = true;  // the link was attached on the last pump
  KissTnc tnc_;
};

}  // namespace toka
