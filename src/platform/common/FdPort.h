// Ports on a host file descriptor: a serial device (raw, 8N1, no handshake),
// a TCP connection or the master side of a pseudo-terminal. Reads are
// non-blocking and bounded; the descriptor is listed in PortFds while data
// can arrive on it. When the far end goes away (hang-up, unplugged device,
// closed connection) the port stops listening on it and tries to get it back
// every few seconds: a device path or TCP target is opened again, a pty
// master waits until a program opens its slave side again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/common/BufferedPort.h"
#include "platform/common/PortSet.h"

namespace toka {

// How a port reaches its device.
struct FdLink {
  // A fresh descriptor, or -1 with the reason in error. first: the attempt
  // at opening time, which may wait longer. Empty for a pty master.
  std::function<int(std::string& error, bool first)> open;
  std::string label;        // the device path or HOST:PORT, for the reasons
  bool modemLines = false;  // DTR/RTS are real (TIOCMGET/TIOCMSET)
  bool socket = false;      // a read of 0 bytes means the far end closed
};

class FdPort : public BufferedPort {
 public:
  using Now = std::function<double()>;  // seconds, for the retry times
  // Seconds between two attempts at getting a lost device back.
  static constexpr double kRetrySeconds = 3;

  // fd: the open descriptor, or -1 when the first attempt failed (the link
  // then retries). now: nullptr for the host's steady clock.
  FdPort(int fd, FdLink link, int receiveBuffer, std::shared_ptr<PortFds> fds, Now now = nullptr);
  ~FdPort() override;

  void write(std::string_view bytes) override;
  bool dtr() const override;
  bool rts() const override;
  void setDtr(bool on) override;
  void setRts(bool on) override;
  bool attached() override;
  std::string linkError() override { return attached() ? std::string() : why_; }
  int fd() const { return fd_; }

 protected:
  void pump() override;

 private:
  bool modemBit(int bit) const;
  void setModemBit(int bit, bool on);
  void listen(bool on);
  bool slaveGone() const;
  void hangUp(const std::string& why);
  void retry();
  double now() const;

  int fd_;
  FdLink link_;
  std::shared_ptr<PortFds> fds_;
  Now now_;
  bool away_ = false;  // pty master without a program on its slave side
  double nextTry_ = 0;
  std::string why_;
};

// A device or server that cannot be reached now still gives a port, not
// attached yet, with the reason in error. The pty gives nullptr on failure.
std::unique_ptr<FdPort> OpenDevicePort(const std::string& path, int baud, int receiveBuffer,
                                       std::shared_ptr<PortFds> fds, std::string& error,
                                       FdPort::Now now = nullptr);
std::unique_ptr<FdPort> OpenTcpPort(const std::string& host, const std::string& port,
                                    int receiveBuffer, std::shared_ptr<PortFds> fds,
                                    std::string& error, FdPort::Now now = nullptr);
// Prints "COMn: pty /dev/pts/N" on stderr so that another program can attach.
std::unique_ptr<FdPort> OpenPtyPort(const std::string& com, int receiveBuffer,
                                    std::shared_ptr<PortFds> fds, std::string& error,
                                    std::string* slaveName = nullptr, FdPort::Now now = nullptr);

}  // namespace toka
