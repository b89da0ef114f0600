// Ports on a host file descriptor: a serial device (raw, 8N1, no handshake),
// a TCP connection or the master side of a pseudo-terminal. Reads are
// non-blocking and bounded; the descriptor is listed in PortFds while open.
#pragma once

#include <memory>
#include <string>

#include "platform/common/BufferedPort.h"
#include "platform/common/PortSet.h"

namespace toka {

class FdPort : public BufferedPort {
 public:
  // Takes the descriptor; modemLines: DTR/RTS are real (TIOCMGET/TIOCMSET).
  FdPort(int fd, int receiveBuffer, bool modemLines, std::shared_ptr<PortFds> fds);
  ~FdPort() override;

  void write(std::string_view bytes) override;
  bool dtr() const override;
  bool rts() const override;
  void setDtr(bool on) override;
  void setRts(bool on) override;
  int fd() const { return fd_; }

 protected:
  void pump() override;

 private:
  bool modemBit(int bit) const;
  void setModemBit(int bit, bool on);

  int fd_;
  bool modemLines_;
  std::shared_ptr<PortFds> fds_;
};

// Each returns nullptr with a reason in error on failure.
std::unique_ptr<FdPort> OpenDevicePort(const std::string& path, int baud, int receiveBuffer,
                                       std::shared_ptr<PortFds> fds, std::string& error);
std::unique_ptr<FdPort> OpenTcpPort(const std::string& host, const std::string& port,
                                    int receiveBuffer, std::shared_ptr<PortFds> fds,
                                    std::string& error);
// Prints "COMn: pty /dev/pts/N" on stderr so that another program can attach.
std::unique_ptr<FdPort> OpenPtyPort(const std::string& com, int receiveBuffer,
                                    std::shared_ptr<PortFds> fds, std::string& error,
                                    std::string* slaveName = nullptr);

}  // namespace toka
