// Text that came from the air, or was built from it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace toka {

// Received text on its way back out (acknowledgements, query answers, the
// DGPS relay). It reaches a port only through SendTncText, SendTncLine and
// SendDeviceText (tnc/Tnc.h), which blank the characters a TNC or a GPS
// would act on; the plain writes do not take it.
class AirText {
 public:
  explicit AirText(std::string text) : text_(std::move(text)) {}
  explicit AirText(std::string_view text) : text_(text) {}
  explicit AirText(const char* text) : text_(text) {}
  // The text as received, for showing on the screen.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace toka
