/*
 * Turns port names into open ports. open() reduces the name to its key, looks up the target text
 * in targets_ and lets openTarget() choose the kind of port from that text; the result is wrapped
 * so that its writes are logged. The constructor, setTarget() and assign() fill the same map, so a
 * changed target counts from the next open(). The openers for real devices are handed one shared
 * PortFds, which fds() shows to the idle wait.
 */
#include "platform/common/PortSet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/common/AsciiUpper.h"
#include "platform/common/BufferedPort.h"
#include "platform/common/FdPort.h"
#include "platform/common/GpsdPort.h"
#include "platform/common/LinesPort.h"
#include "platform/common/ProgramSettings.h"
#include "platform/kiss/KissPort.h"
#include "platform/sim/SimDfUnit.h"
#include "platform/sim/SimTncPort.h"
#include "platform/sim/SimWxStation.h"

namespace toka {
namespace {

// Passes everything to the port it wraps and records the writes.
class LoggedPort : public SerialPort {
 public:
  // Owns the wrapped port but only refers to the log, so the TxLog must outlive every port that
  // open() has given out.
  LoggedPort(std::unique_ptr<SerialPort> port, std::string com, TxLog& log,
             std::function<double()> now)
      : port_(std::move(port)), com_(std::move(com)), log_(log), now_(std::move(now)) {}
  int waiting() override { return port_->waiting(); }
  std::string read(int n) override { return port_->read(n); }
  std::string readAll() override { return port_->readAll(); }
  void write(std::string_view bytes) override {
    // Logged before it is passed on, so the record holds what the program sent even when the
    // device behind the port is not there.
    log_.add(now_(), com_, bytes);
    port_->write(bytes);
  }
  bool dtr() const override { return port_->dtr(); }
  bool rts() const override { return port_->rts(); }
  void setDtr(bool on) override { port_->setDtr(on); }
  void setRts(bool on) override { port_->setRts(on); }
  bool takeOverflow() override { return port_->takeOverflow(); }
  void keepNewest() override { port_->keepNewest(); }
  bool attached() override { return port_->attached(); }
  std::string linkError() override { return port_->linkError(); }

 private:
  std::unique_ptr<SerialPort> port_;
  std::string com_;
  TxLog& log_;
  std::function<double()> now_;
};

// Bytes the link to a KISS TNC holds between two passes.
constexpr int kKissLinkBuffer = 16384;

// "HOST:PORT", "[V6]:PORT", or (with a default port) "HOST" and "[V6]".
bool SplitHostPort(const std::string& text, const std::string& defaultPort, std::string& host,
                   std::string& port) {
  std::size_t close = text.rfind(']');
  std::size_t colon = text.rfind(':');
  // Colons inside brackets belong to the address. In "[::1]" the last colon comes before the
  // bracket, so the default port is used; in "[::1]:8001" it comes after and splits off 8001.
  bool bracketed = !text.empty() && text.front() == '[' && close != std::string::npos;
  if (colon == std::string::npos || (bracketed && colon < close)) {
    if (defaultPort.empty()) return false;
    host = text;
    port = defaultPort;
  } else {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
  }
  // The brackets are taken off a host such as "[::1]". An empty "[]" is too short for this, keeps
  // its brackets and is refused by the test below, as is a host with a stray bracket.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  return !host.empty() && !port.empty() && host.find_first_of("[]") == std::string::npos;
}

// "/dev/ttyUSB0" or "/dev/ttyUSB0:1200"; baud keeps its value without one.
bool SplitDeviceBaud(const std::string& text, std::string& device, int& baud) {
  device = text;
  std::size_t colon = text.rfind(':');
  // A suffix counts as a baud rate only when it is one to six digits, which also keeps stoi in
  // range. Otherwise the colon stays part of the device path, as names under /dev may hold one.
  if (colon != std::string::npos && colon + 1 < text.size() &&
      text.find_first_not_of("0123456789", colon + 1) == std::string::npos &&
      text.size() - colon <= 7) {
    device = text.substr(0, colon);
    baud = std::stoi(text.substr(colon + 1));
  }
  return !device.empty() && device[0] == '/';
}

// The demo traffic of the home ("" when there is none).
std::string DemoTraffic(const std::string& home) {
  if (home.empty()) return "";
  // With an error code the file test gives false for a missing or unreachable path instead of
  // throwing, and the next spelling is tried.
  std::error_code ec;
  for (const char* name : {"DEMO/TRAFFIC.TXT", "demo/traffic.txt"}) {
    std::filesystem::path p = std::filesystem::path(home) / name;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return "";
}

}  // namespace

std::string PortKey(const std::string& name) {
  std::string n = AsciiUpper(name);
  // Only one colon is dropped: "com3:" gives "COM3", while "COM3::" is still five characters long
  // and gives "".
  if (!n.empty() && n.back() == ':') n.pop_back();
  if (n.size() == 4 && n.compare(0, 3, "COM") == 0 && n[3] >= '1' && n[3] <= '4') return n;
  return "";
}

PortSet::PortSet(Clock& clock, std::function<double()> now,
                 std::map<std::string, std::string> targets, TxLog& log)
    : clock_(clock), now_(std::move(now)), log_(log) {
  // Names that are not COM1 to COM4 are dropped silently. Two spellings of one port share a key
  // and the later in map order wins, so "com1" overrides "COM1".
  for (auto& [com, target] : targets) {
    std::string key = PortKey(com);
    if (!key.empty()) targets_[key] = target;
  }
}

std::unique_ptr<SerialPort> PortSet::open(const std::string& name, int baud, int receiveBuffer,
                                          std::string& error) {
  std::string key = PortKey(name);
  if (key.empty()) {
    error = "bad port name " + name;
    return nullptr;
  }
  auto it = targets_.find(key);
  if (it == targets_.end()) {
    error = "no device for " + key;
    return nullptr;
  }
  auto port = openTarget(key, it->second, baud, receiveBuffer, error);
  if (!port) return nullptr;
  // The log gets the key, not the name as given, so "com1:" and "COM1" are recorded alike.
  return std::make_unique<LoggedPort>(std::move(port), key, log_, now_);
}

bool PortSet::mapped(const std::string& name) {
  return targets_.count(PortKey(name)) > 0;
}

std::vector<std::string> PortSet::candidates() {
  namespace fs = std::filesystem;
  constexpr std::size_t kMaxCandidates = 64;
  std::vector<std::string> out;
  std::error_code ec;
  std::vector<std::string> byId;
  // A missing folder sets ec and gives an empty loop, so a machine without such devices just adds
  // nothing. The entries come in no set order, hence the sorting.
  for (const auto& e : fs::directory_iterator("/dev/serial/by-id", ec)) byId.push_back(e.path());
  std::sort(byId.begin(), byId.end());
  out = byId;
  std::vector<std::string> ttys;
  for (const auto& e : fs::directory_iterator("/dev", ec)) {
    std::string n = e.path().filename().string();
    if (n.rfind("ttyUSB", 0) == 0 || n.rfind("ttyACM", 0) == 0) ttys.push_back(e.path());
  }
  std::sort(ttys.begin(), ttys.end());
  out.insert(out.end(), ttys.begin(), ttys.end());
  for (int i = 0; i < 4; ++i) {
    std::string n = "/dev/ttyS" + std::to_string(i);
    if (fs::exists(n, ec)) out.push_back(n);
  }
  // The cut drops entries from the end, so the by-id names, which stay the same when devices are
  // plugged in differently, are the last to go.
  if (out.size() > kMaxCandidates) out.resize(kMaxCandidates);
  return out;
}

bool PortSet::assign(const std::string& name, const std::string& device) {
  std::string key = PortKey(name);
  if (key.empty() || device.empty()) return false;
  // The map changes before anything is saved, so when the result is false because of a failed
  // save, the new target is still in use for this run.
  targets_[key] = device;
  if (settingsHome_.empty()) return true;  // nothing to keep
  ProgramSettings settings;
  // The file is read first so that the other ports, the scale and the unknown lines survive the
  // save. When there is no file yet, the empty settings plus this port make a new one.
  settings.load(settingsHome_);
  settings.ports[key] = device;
  return settings.save(settingsHome_);
}

std::unique_ptr<SerialPort> PortSet::openTarget(const std::string& com, const std::string& target,
                                                int baud, int receiveBuffer, std::string& error) {
  if (target == "null") return std::make_unique<NullPort>(receiveBuffer);
  if (target == "sim") return MakeSimTncPort(clock_, DemoTraffic(demoHome_), receiveBuffer);
  if (target == "wxsim") return MakeSimWxStationPort(clock_, receiveBuffer);
  // The colon is part of the prefix, so "simdf:vrnda" does not match here and reaches its own
  // branch; "kiss:" and "kiss-serial:" are kept apart in the same way.
  if (target.rfind("sim:", 0) == 0) return MakeSimTncPort(clock_, target.substr(4), receiveBuffer);
  if (target.rfind("simdf:", 0) == 0) {
    SimDfOptions df;
    if (!ParseSimDfTarget(target.substr(6), df)) {
      error = "bad target " + target + " (simdf:doppler|vrnda[,BEARING[,SWING]])";
      return nullptr;
    }
    return MakeSimDfPort(clock_, df, receiveBuffer);
  }
  if (target == "pty") return OpenPtyPort(com, receiveBuffer, fds_, error, nullptr, now_);
  if (target.rfind("lines:", 0) == 0) {
    auto port = std::make_unique<LinesPort>(receiveBuffer, now_);
    // Unlike a missing device, an unreadable or oversized file makes the opening fail at once,
    // with the reason from load() in error.
    if (!port->load(target.substr(6), error)) return nullptr;
    return port;
  }
  if (target == "gpsd" || target.rfind("gpsd:", 0) == 0)
    return OpenGpsdPort(target, receiveBuffer, fds_, error);
  if (target.rfind("tcp:", 0) == 0) {
    std::string host, port;
    if (!SplitHostPort(target.substr(4), "", host, port)) {
      error = "bad target " + target + " (tcp:HOST:PORT)";
      return nullptr;
    }
    return OpenTcpPort(host, port, receiveBuffer, fds_, error, now_);
  }
  if (target.rfind("kiss:", 0) == 0) {
    std::string host, port;
    if (!SplitHostPort(target.substr(5), kKissTcpPort, host, port)) {
      error = "bad target " + target + " (kiss:HOST[:PORT])";
      return nullptr;
    }
    // Two buffers are in play: the link gets its own fixed size, and the size the caller asked for
    // goes to the KissPort that wraps it.
    auto link = OpenTcpPort(host, port, kKissLinkBuffer, fds_, error, now_);
    return std::make_unique<KissPort>(std::move(link), clock_, receiveBuffer);
  }
  if (target.rfind("kiss-serial:", 0) == 0) {
    std::string device;
    // baud is this call's own copy: "kiss-serial:/dev/ttyUSB0:9600" sets it to 9600, and without a
    // suffix the rate passed to open() stands.
    if (!SplitDeviceBaud(target.substr(12), device, baud)) {
      error = "bad target " + target + " (kiss-serial:DEVICE[:BAUD])";
      return nullptr;
    }
    auto link = OpenDevicePort(device, baud, kKissLinkBuffer, fds_, error, now_);
    return std::make_unique<KissPort>(std::move(link), clock_, receiveBuffer);
  }
  if (!target.empty() && target[0] == '/')
    return OpenDevicePort(target, baud, receiveBuffer, fds_, error, now_);
  error = "bad target " + target;
  return nullptr;
}

}  // namespace toka
