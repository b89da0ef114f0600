// Helpers of the DF plots and fade points.
#pragma once

#include <cstdint>
#include <string>

namespace toka {

// The dash pattern of a DF bearing line for its NRQ (0 draws nothing).
std::uint16_t DfLinePattern(int nrq);
// "(" + the last three characters of the own call without its SSID + ")".
std::string FadePointPrefix(const std::string& ownRecord);

}  // namespace toka
