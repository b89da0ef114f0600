#include "platform/common/HostFile.h"

#include <algorithm>
#include <fstream>

namespace toka {

bool ReadHostFile(const std::filesystem::path& path, std::size_t max, std::string& text) {
  text.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char block[65536];
  while (text.size() < max) {
    const std::size_t want = std::min(sizeof block, max - text.size());
    const std::streamsize got = in.read(block, static_cast<std::streamsize>(want)).gcount();
    if (got <= 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace toka
