// Settings held in the configuration file.
#pragma once

namespace toka {

struct Settings {};

}  // namespace toka
