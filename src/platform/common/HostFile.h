// Reading a whole file of the host machine (traffic, key scripts, settings),
// bounded so that a huge file cannot exhaust memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace toka {

// The first max bytes of the file (all of it when shorter) into text;
// false when the file cannot be opened.
bool ReadHostFile(const std::filesystem::path& path, std::size_t max, std::string& text);

}  // namespace toka
