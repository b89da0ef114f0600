/*
 * Turns the argument list into a CommandLine, one word at a time. Options that take a value are
 * looked up by name in a table of setters; each setter checks and stores its value and supplies
 * the message for a bad one. Flags without a value are handled in the loop itself, and words that
 * are not options are collected and joined at the end. The first bad option or value ends the
 * parse.
 */
#include "platform/CommandLine.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "platform/common/PortSet.h"

namespace toka {
namespace {

// Accepts the text only if strtod used all of it, so "5x" and "" fail. out is written even then,
// so callers must look at the result first.
bool ToNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

using Setter = std::function<bool(CommandLine&, const std::string&, std::string&)>;

// Makes a setter for a plain text field from a pointer to the member; it accepts any value, so it
// needs no message.
Setter Text(std::string CommandLine::*field) {
  return [field](CommandLine& c, const std::string& v, std::string&) {
    c.*field = v;
    return true;
  };
}

const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"home", Text(&CommandLine::home)},
      {"clock", Text(&CommandLine::clock)},
      {"keys", Text(&CommandLine::keys)},
      {"keys-file", Text(&CommandLine::keysFile)},
      {"screenshot", Text(&CommandLine::screenshot)},
      {"text-dump", Text(&CommandLine::textDump)},
      {"state-dump", Text(&CommandLine::stateDump)},
      {"tx-log", Text(&CommandLine::txLog)},
      {"sound-log", Text(&CommandLine::soundLog)},
      {"display",
       [](CommandLine& c, const std::string& v, std::string& e) {
         c.display = v;
         // The message is set before the check, here and in the setters below; the parser reads it
         // only when the setter returns false.
         e = "--display takes ega, cga or mono";
         return v == "ega" || v == "cga" || v == "mono";
       }},
      {"max-rows",
       [](CommandLine& c, const std::string& v, std::string& e) {
         c.maxRows = v == "25" ? 25 : 43;
         e = "--max-rows takes 25 or 43";
         return v == "25" || v == "43";
       }},
      {"run-for",
       [](CommandLine& c, const std::string& v, std::string& e) {
         e = "--run-for takes a number of seconds";
         // A NaN or an infinity fails these bounds. Negative values are refused too, so the
         // default of -1 can only mean that the option was not given.
         return ToNumber(v, c.runFor) && c.runFor >= 0 && c.runFor < 1e9;
       }},
      {"scale",
       [](CommandLine& c, const std::string& v, std::string& e) {
         double n = 0;
         e = "--scale takes a whole number from 1 to 16";
         // The range test comes before the cast, so 1e30 never reaches it; 2.5 fails because it
         // differs from 2.
         if (!ToNumber(v, n) || n < 1 || n > 16 || n != static_cast<int>(n)) return false;
         c.scale = static_cast<int>(n);
         return true;
       }},
      {"port",
       [](CommandLine& c, const std::string& v, std::string& e) {
         std::size_t eq = v.find('=');
         // Without an equals sign PortKey gets an empty name. The size test below does not catch
         // that case, as npos + 1 wraps to 0, so refusing it rests on PortKey returning an empty
         // string.
         std::string com = PortKey(v.substr(0, eq == std::string::npos ? 0 : eq));
         e = "--port takes COMn=TARGET (n from 1 to 4)";
         if (com.empty() || eq + 1 >= v.size()) return false;
         c.ports.push_back({com, v.substr(eq + 1)});
         return true;
       }},
  };
  return options;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  // Starts from the defaults, so nothing from an earlier use of out survives; after a failure it
  // holds the options read so far.
  out = CommandLine();
  error.clear();
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      words.push_back(a);
      continue;
    }
    std::string name = a.substr(2), value;
    // Splits at the first equals sign, so "--port=COM1=null" gives the value "COM1=null".
    std::size_t eq = name.find('=');
    bool inlineValue = eq != std::string::npos;
    if (inlineValue) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name == "headless" || name == "help" || name == "real-time") {
      (name == "help" ? out.help : name == "headless" ? out.headless : out.realTime) = true;
      continue;
    }
    auto it = ValueOptions().find(name);
    if (it == ValueOptions().end()) {
      error = "unknown option --" + name;
      return false;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = "--" + name + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like, even with leading dashes, and is
      // skipped by the loop.
      value = args[++i];
    }
    std::string why;
    if (!it->second(out, value, why)) {
      error = why + " (got \"" + value + "\")";
      return false;
    }
  }
  for (const std::string& w : words) out.programText += (out.programText.empty() ? "" : " ") + w;
  return true;
}

std::string Usage() {
  return "usage: toka [/XXX] [--home DIR] [--headless] [--display ega|cga|mono]\n"
         "            [--max-rows 25|43] [--clock \"MM-DD-YYYY HH:MM:SS\"] [--run-for SECONDS]\n"
         "            [--keys SCRIPT] [--keys-file FILE] [--port COMn=TARGET]...\n"
         "            [--screenshot FILE.png] [--text-dump FILE] [--state-dump FILE]\n"
         "            [--tx-log FILE] [--sound-log FILE] [--scale N] [--real-time]\n"
         "port targets: DEVICE-PATH, tcp:HOST:PORT, kiss:HOST[:PORT], kiss-serial:DEVICE[:BAUD],\n"
         "  gpsd[:HOST[:PORT]], pty, lines:FILE, null, sim, sim:TRAFFICFILE,\n"
         "  wxsim, simdf:doppler|vrnda[,BEARING[,SWING]] (a DF unit)\n";
}

}  // namespace toka
