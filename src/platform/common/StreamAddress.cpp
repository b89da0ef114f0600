/*
 * Turns a host and port into a bounded list of stream socket addresses, IPv4 and IPv6 alike, in
 * the order getaddrinfo gives them.
 */
#include "platform/common/StreamAddress.h"

#include <netdb.h>

#include <cstring>

namespace toka {

std::vector<StreamAddress> ResolveStream(const std::string& host, const std::string& port,
                                         std::size_t max, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
  if (rc != 0) {
    error = host + ":" + port + ": " + gai_strerror(rc);
    return {};
  }
  std::vector<StreamAddress> out;
  for (addrinfo* a = found; a && out.size() < max; a = a->ai_next) {
    // A longer address would overrun the storage in the copy below.
    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
    StreamAddress s;
    // The bytes are copied because freeaddrinfo releases the list they come from.
    std::memcpy(&s.addr, a->ai_addr, a->ai_addrlen);
    s.len = a->ai_addrlen;
    out.push_back(s);
  }
  freeaddrinfo(found);
  if (out.empty()) error = host + ":" + port + ": no address";
  return out;
}

}  // namespace toka
