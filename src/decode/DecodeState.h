// State kept while decoding received lines.
#pragma once

namespace toka {

struct DecodeState {};

}  // namespace toka
