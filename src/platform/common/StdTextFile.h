// A text file on the host for reading, writing or appending.
#pragma once

#include <cstdio>
#include <string>

#include "platform/Platform.h"

namespace toka {

class StdTextFile : public TextFile {
 public:
  // Lines and fields longer than this are cut; the rest of them is skipped.
  static constexpr std::size_t kMaxLine = 64 * 1024;

  // Takes ownership of an open stream.
  StdTextFile(std::FILE* file, FileMode mode) : file_(file), mode_(mode) {}
  ~StdTextFile() override { close(); }

  bool readLine(std::string& line) override;
  bool readField(std::string& field) override;
  bool readRest(std::string& text) override;
  bool eof() override;
  bool write(std::string_view text) override;
  bool close() override;

 private:
  int peek();
  // Eats a line end at the read position (CR LF, LF or CR).
  void skipLineEnd();

  std::FILE* file_;
  FileMode mode_;
};

}  // namespace toka
