// Shared by the simulator programs (simtnc, simdf): the local clock as the
// program keeps it, and a raw pseudo-terminal for a device to sit on.
#pragma once

#include <string>

namespace toka {

// Seconds since local midnight, with fractions.
double LocalClockSeconds();

// A new raw pseudo-terminal: returns its master side, non-blocking, or -1.
// slave is held open, so that the master stays usable while no program has
// the slave side open; name is the slave's path.
int OpenRawPty(int& slave, std::string& name);

}  // namespace toka
