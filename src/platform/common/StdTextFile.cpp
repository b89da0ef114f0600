/*
 * Reads and writes host text files through a C stdio stream, taking CR, LF or CR LF as a line end.
 * Reading by line, by comma-separated field or to the end of the file moves one shared position,
 * so the calls can be mixed. Reads need Read mode and writes one of the others; after close() the
 * null stream makes both fail.
 */
#include "platform/common/StdTextFile.h"

#include <sys/stat.h>

#include <algorithm>

namespace toka {

int StdTextFile::peek() {
  if (!file_ || mode_ != FileMode::Read) return EOF;
  int c = std::getc(file_);
  if (c != EOF) std::ungetc(c, file_);
  return c;
}

void StdTextFile::skipLineEnd() {
  int c = std::getc(file_);
  if (c == '\r') {
    if (peek() == '\n') std::getc(file_);
  } else if (c != '\n' && c != EOF) {
    std::ungetc(c, file_);
  }
}

bool StdTextFile::readLine(std::string& line) {
  line.clear();
  if (!file_ || mode_ != FileMode::Read) return false;
  // Unlocked reads gathered in a small block: backups and logs of thousands
  // of lines are read and copied whole.
  int c = getc_unlocked(file_);
  if (c == EOF) return false;
  char block[256];
  std::size_t held = 0;
  for (; c != EOF && c != '\r' && c != '\n'; c = getc_unlocked(file_)) {
    if (held == sizeof block) {
      // The allowance never drops below 0: with 65536 characters kept, further blocks are read but
      // add nothing, so the next read still starts on a new line.
      line.append(block, std::min(held, kMaxLine - std::min(line.size(), kMaxLine)));
      held = 0;
    }
    block[held++] = static_cast<char>(c);
  }
  line.append(block, std::min(held, kMaxLine - std::min(line.size(), kMaxLine)));
  if (c == '\r') {
    const int next = getc_unlocked(file_);
    if (next != '\n' && next != EOF) std::ungetc(next, file_);
  }
  return true;
}

bool StdTextFile::readRest(std::string& text) {
  text.clear();
  if (!file_ || mode_ != FileMode::Read) return false;
  // Read straight into the text (for a file read whole, into room for all
  // of it at once).
  std::size_t room = 16 * 1024;
  struct stat st;
  // One byte more than the size lets the first fread come up short, which ends the loop without
  // growing the text again.
  if (fstat(fileno(file_), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    room = static_cast<std::size_t>(st.st_size) + 1;
  for (std::size_t have = 0;;) {
    text.resize(have + room);
    const std::size_t n = std::fread(text.data() + have, 1, room, file_);
    have += n;
    if (n < room) {
      text.resize(have);
      break;
    }
  }
  return !text.empty();
}

bool StdTextFile::readField(std::string& field) {
  field.clear();
  int c = peek();
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
    std::getc(file_);
    c = peek();
  }
  if (c == EOF) return false;
  if (c == '"') {
    std::getc(file_);
    for (c = std::getc(file_); c != EOF && c != '"'; c = std::getc(file_))
      if (field.size() < kMaxLine) field += static_cast<char>(c);
    // Whatever follows the closing quote up to the separator is dropped.
    for (c = peek(); c != EOF && c != ',' && c != '\r' && c != '\n'; c = peek()) std::getc(file_);
  } else {
    for (; c != EOF && c != ',' && c != '\r' && c != '\n'; c = peek()) {
      std::getc(file_);
      if (field.size() < kMaxLine) field += static_cast<char>(c);
    }
    // An empty field gives npos, and npos + 1 wraps to 0, so the erase stays valid.
    field.erase(field.find_last_not_of(" \t") + 1);
  }
  // Just one separator is eaten, so the empty field in "a,,b" is still returned.
  if (c == ',')
    std::getc(file_);
  else
    skipLineEnd();
  return true;
}

bool StdTextFile::eof() {
  return mode_ != FileMode::Read || peek() == EOF;
}

bool StdTextFile::write(std::string_view text) {
  if (!file_ || mode_ == FileMode::Read) return false;
  return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool StdTextFile::close() {
  if (!file_) return true;
  // fclose writes out what is still buffered, so a full disk may show only here.
  bool ok = std::fclose(file_) == 0;
  file_ = nullptr;
  return ok;
}

}  // namespace toka
