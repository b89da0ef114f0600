// The key script parser of headless runs on arbitrary text. A script that
// parses must give only well-formed steps; the same script typed into a
// headless platform must be taken or refused alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzStation.h"
#include "platform/headless/KeyScript.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(toka::fuzz::Bytes(data, size));
  std::vector<toka::KeyStep> steps;
  std::string error;
  const bool ok = toka::ParseKeyScript(script, steps, error);
  Check(ok == error.empty());
  if (ok) {
    Check(steps.size() <= script.size());
    for (const toka::KeyStep& s : steps) {
      switch (s.kind) {
        case toka::KeyStep::Kind::Key:
          Check(!s.text.empty() && s.text.size() <= 2);
          Check(s.text.size() == 1 || s.text[0] == '\0');
          break;
        case toka::KeyStep::Kind::Wait:
          Check(s.seconds >= 0 && s.seconds <= 1e7);
          break;
        default:
          Check(!s.text.empty());
      }
    }
  }
  (void)toka::KeyByName(script);

  toka::HeadlessPlatform::Options o;
  o.home = toka::fuzz::ScratchHome();
  o.fontDir = "/nonexistent-font-dir";
  o.keys = script;
  toka::HeadlessPlatform platform(o);
  Check(platform.startError().empty() == ok);
  return 0;
}
