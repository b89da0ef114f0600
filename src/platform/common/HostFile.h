// Whole files of the host machine: reading (traffic, key scripts, settings)
// bounded so that a huge file cannot exhaust memory, and writing through a
// temporary file so that a failed write never costs the old file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace toka {

// The first max bytes of the file (all of it when shorter) into text;
// false when the file cannot be opened.
bool ReadHostFile(const std::filesystem::path& path, std::size_t max, std::string& text);

// Writes text to path + ".new", checks the final flush and close, then
// renames it over path. On any failure the temporary file is removed, the
// old file stays as it was and the result is false.
bool WriteHostFile(const std::filesystem::path& path, const std::string& text);

}  // namespace toka
