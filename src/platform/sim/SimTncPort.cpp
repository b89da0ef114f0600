// Placeholder until the simulated TNC exists: a port that hears nothing.
#include "platform/sim/SimTncPort.h"

namespace toka {
namespace {

class QuietPort : public SerialPort {
 public:
  int waiting() override { return 0; }
  std::string read(int) override { return {}; }
  std::string readAll() override { return {}; }
  void write(std::string_view) override {}
  bool dtr() const override { return dtr_; }
  bool rts() const override { return rts_; }
  void setDtr(bool on) override { dtr_ = on; }
  void setRts(bool on) override { rts_ = on; }
  bool takeOverflow() override { return false; }

 private:
  bool dtr_ = false, rts_ = false;
};

}  // namespace

std::unique_ptr<SerialPort> MakeSimTncPort(Clock&, const std::string&, int) {
  return std::make_unique<QuietPort>();
}

}  // namespace toka
