/*
 * Starts the built program through the shell and gives tests the helpers to check what it left
 * behind. A test sets up a ScratchHome, may edit it with setLine or write, passes its path to
 * RunToka, then cuts the files it reads back with Section or TxStream. Both of those, and setLine,
 * split text through Lines, so CR LF and LF input look the same to them.
 */
#include "system/SystemRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace toka::test {

namespace fs = std::filesystem;

ScratchHome::ScratchHome() {
  fs::copy(fs::path(TOKA_SOURCE_DIR) / "data", dir_.path() / "home", fs::copy_options::recursive);
}

ScratchHome::ScratchHome(const std::vector<std::string>& only) {
  // The folder must exist first, since copying a single file does not create its parent.
  fs::create_directories(dir_.path() / "home");
  for (const std::string& name : only)
    fs::copy(fs::path(TOKA_SOURCE_DIR) / "data" / name, dir_.path() / "home" / name,
             fs::copy_options::recursive);
}

void ScratchHome::setLine(const std::string& name, int n, const std::string& text) const {
  std::vector<std::string> lines = Lines(read("home/" + name));
  // A number outside 1..size changes no line, yet the file is still rewritten with CR LF ends.
  if (n >= 1 && n <= static_cast<int>(lines.size())) lines[n - 1] = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  write("home/" + name, out);
}

int RunTimed(const std::string& command, const std::string& errFile) {
  // A run that never ends fails the test instead of stalling the suite.
  std::string cmd = "timeout 120 " + command + " 2>" + (errFile.empty() ? "/dev/null" : errFile);
  int status = std::system(cmd.c_str());
  // std::system returns a wait status, so the exit code has to be unpacked; the 124 of timeout
  // comes through here as a normal exit.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunToka(const std::string& args, const std::string& errFile) {
  return RunTimed(std::string(TOKA_BINARY_DIR) + "/toka --headless " + args, errFile);
}

std::string QuietSim(const ScratchHome& h) {
  h.write("quiet-traffic.txt", "");
  return "sim:" + h.file("quiet-traffic.txt");
}

std::string FixturePath(const std::string& name) {
  return std::string(TOKA_SOURCE_DIR) + "/tests/system/fixtures/" + name;
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::string Section(const std::string& dump, std::string_view name) {
  std::string out;
  bool inside = false;
  for (const std::string& line : Lines(dump)) {
    // Each line starting with '[' decides anew, so the next header ends the section.
    if (!line.empty() && line[0] == '[') inside = line.rfind("[" + std::string(name) + "]", 0) == 0;
    if (inside) out += line + "\n";
  }
  return out;
}

std::string TxStream(const std::string& log, std::string_view port) {
  std::string out;
  // The spaces on both sides keep COM1 from matching inside COM10.
  std::string tag = " " + std::string(port) + " ";
  for (const std::string& line : Lines(log)) {
    std::size_t at = line.find(tag);
    if (at != std::string::npos) out += line.substr(at + tag.size());
  }
  return out;
}

}  // namespace toka::test
