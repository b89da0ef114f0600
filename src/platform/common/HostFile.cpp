/*
 * Moves whole files between the disk and a string, reading in blocks up to a limit and replacing a
 * file only after its new text is fully written.
 */
#include "platform/common/HostFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace toka {

bool ReadHostFile(const std::filesystem::path& path, std::size_t max, std::string& text) {
  text.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char block[65536];
  // Each request is cut to the room left: with max 100000 the reads ask for 65536 and then 34464
  // bytes.
  while (text.size() < max) {
    const std::size_t want = std::min(sizeof block, max - text.size());
    const std::streamsize got = in.read(block, static_cast<std::streamsize>(want)).gcount();
    if (got <= 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  return true;
}

bool WriteHostFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path tmp = path;
  tmp += ".new";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The calls stand left of && so that they run even after a failed write; otherwise the file
  // would stay open.
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace toka
