// The program's command line:
//   toka [/XXX] [--home DIR] [--headless] [--display ega|cga|mono]
//        [--max-rows 25|43] [--clock "MM-DD-YYYY HH:MM:SS"] [--run-for SECONDS]
//        [--keys SCRIPT] [--keys-file FILE] [--port COMn=TARGET]...
//        [--screenshot FILE.png] [--text-dump FILE] [--state-dump FILE]
//        [--tx-log FILE] [--sound-log FILE] [--scale N] [--real-time]
// Options also take the form --name=value. Anything that is not an option
// ("/XXX" and other words) goes to the program's command-line text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace toka {

struct CommandLine {
  std::string home;
  bool headless = false;
  bool realTime = false;  // headless: the simulated clock keeps to the wall clock
  std::string display = "ega";
  int maxRows = 43;
  std::string clock;  // "" = the simulated clock's default start
  double runFor = -1;
  std::string keys, keysFile;
  std::vector<std::pair<std::string, std::string>> ports;  // "COM1", target
  std::string screenshot, textDump, stateDump, txLog, soundLog;
  int scale = 0;  // 0 = fit the screen
  std::string programText;
  bool help = false;
};

// False with a message on a bad option or value.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
std::string Usage();

}  // namespace toka
