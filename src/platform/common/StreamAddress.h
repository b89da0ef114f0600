// Host and port of a TCP service resolved to socket addresses.
#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

namespace toka {

struct StreamAddress {
  sockaddr_storage addr{};
  socklen_t len = 0;
};

// At most max addresses; empty with "HOST:PORT: reason" in error when the
// name cannot be resolved.
std::vector<StreamAddress> ResolveStream(const std::string& host, const std::string& port,
                                         std::size_t max, std::string& error);

}  // namespace toka
