// Runs the built program headless on a scratch copy of the demo home and
// reads back what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/TempDir.h"

namespace toka::test {

// A scratch folder with "home" inside: a copy of the demo data/ folder, or
// only the files named.
class ScratchHome {
 public:
  ScratchHome();  // the whole demo home
  explicit ScratchHome(const std::vector<std::string>& only);
  std::string home() const { return dir_.file("home"); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  std::string read(const std::string& name) const { return dir_.read(name); }
  void write(const std::string& name, const std::string& text) const { dir_.write(name, text); }
  // Replaces line n (1-based) of a CR LF text file in the home.
  void setLine(const std::string& name, int n, const std::string& text) const;

 private:
  TempDir dir_;
};

// toka --headless ARGS; the exit status (-1 when it did not exit normally,
// 124 when it was stopped after two minutes). stderr goes to errFile when
// one is named.
int RunToka(const std::string& args, const std::string& errFile = "");

// The same for any program given by its path, as a shell command line with
// stderr written to errFile (discarded when empty).
int RunTimed(const std::string& command, const std::string& errFile = "");

// The port target of a simulated TNC that plays no traffic (a bare "sim"
// plays the home's demo traffic), for runs that time the program's own
// transmissions.
std::string QuietSim(const ScratchHome& h);

// A fixture file of tests/system/fixtures.
std::string FixturePath(const std::string& name);
std::string ReadFixture(const std::string& name);

// The lines of a state-dump section, from its "[NAME]" header up to the next
// section header (empty when the section is missing).
std::string Section(const std::string& dump, std::string_view name);

// The bytes of every write in a --tx-log, joined in order, for one port.
std::string TxStream(const std::string& log, std::string_view port = "COM1");

// Lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace toka::test
