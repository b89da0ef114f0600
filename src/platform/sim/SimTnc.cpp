/*
 * Simulates a packet radio controller on a serial line: typed bytes go in, and prompts, replies
 * and monitored packets come out at the line's speed. input() builds lines that are either
 * commands or, in converse mode, text for transmit(). advance() moves the time and runs the
 * traffic, echoes and beacons that have fallen due. Both put their output through emit(), which
 * stamps it with a start time, and takeOutput() releases only the bytes that would have arrived by
 * now.
 */
#include "platform/sim/SimTnc.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/common/AsciiUpper.h"

namespace toka {
namespace {

constexpr char kCtrlC = 3;
constexpr std::size_t kLineMax = 256;  // typed characters kept for one line
constexpr double kDay = 86400;

// Command names with the shortest abbreviation each accepts, in the order
// they are tried (so "D" is DISCONNECT and "DIG" is DIGIPEAT).
struct Command {
  const char* name;
  std::size_t shortest;
  const char* initial;  // value before anything is set
};
constexpr Command kCommands[] = {
    {"ACRDISP", 4, "0"},   {"ALFDISP", 4, "ON"},     {"ALFPACK", 4, "OFF"}, {"AUTOLF", 2, "ON"},
    {"AX25L2V2", 4, "ON"}, {"BEACON", 1, "EVERY 0"}, {"BKONDEL", 2, "ON"},  {"BTEXT", 2, ""},
    {"CONVERSE", 4, ""},   {"DISCONNECT", 1, ""},    {"DIGIPEAT", 3, "ON"}, {"ECHO", 1, "ON"},
    {"EXPERT", 3, "OFF"},  {"FLOW", 2, "ON"},        {"HEADERLN", 3, "ON"}, {"LFADD", 2, "ON"},
    {"MAXFRAME", 3, "4"},  {"MCOM", 4, "OFF"},       {"MCON", 4, "OFF"},    {"MONITOR", 3, "ON"},
    {"MRPT", 4, "ON"},     {"MSTAMP", 3, "OFF"},     {"MYALIAS", 3, ""},    {"MYCALL", 2, "NOCALL"},
    {"NEWMODE", 3, "OFF"}, {"PACLEN", 4, "128"},     {"SCREENLN", 3, "80"}, {"TXDELAY", 3, "30"},
    {"UNPROTO", 2, "CQ"},
};

std::string Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Takes the first entry that the word abbreviates, so table order and shortest lengths decide
// together: "MY" is too short for MYALIAS and finds MYCALL, while "MYA" finds MYALIAS. The word
// must already be in upper case.
const Command* FindCommand(const std::string& word) {
  for (const Command& c : kCommands) {
    std::string_view name = c.name;
    if (word.size() >= c.shortest && word.size() <= name.size() && name.starts_with(word)) {
      return &c;
    }
  }
  return nullptr;
}

bool IsOff(const std::string& value) {
  return value == "OFF" || value == "0" || value == "NO";
}

// A call sign or alias as the TNC stores it: upper case, at most 9 characters.
std::string CallText(std::string_view text) {
  return AsciiUpper(Trim(text)).substr(0, 9);
}

}  // namespace

std::string SentPacket::line() const {
  std::string out = source + ">" + destination;
  if (!path.empty()) out += "," + path;
  return out + ":" + text;
}

SimTnc::SimTnc(SimTncOptions options)
    : options_(options), rng_(0x9E3779B97F4A7C15ull ^ options.seed) {
  // The rate is a divisor in emit(), so it must be above zero.
  if (options_.bytesPerSecond <= 0) options_.bytesPerSecond = 960;
  for (const Command& c : kCommands) settings_[c.name] = c.initial;
}

void SimTnc::setTraffic(std::vector<TrafficLine> lines, double loopGap) {
  traffic_ = std::move(lines);
  // The gap must stay above zero: a single line at time 0 would otherwise repeat without time
  // moving on, and runDue() would never return.
  loopGap_ = std::max(loopGap, 0.1);
  nextTraffic_ = 0;
  loopOffset_ = 0;
}

double SimTnc::random() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  // The top 53 bits divided by 2 to the 53rd, a value from 0 up to but not including 1.
  return static_cast<double>(rng_ >> 11) / 9007199254740992.0;
}

void SimTnc::advance(double clock) {
  // An infinite time would keep runDue() busy without end, and NaN would spoil all later sums.
  if (!std::isfinite(clock)) return;
  if (!started_) {
    started_ = true;
    lastClock_ = clock;
    outputEnd_ = 0;
    return;
  }
  double step = clock - lastClock_;
  // From 86399 to 1 the step is -86398, which becomes 2 seconds. A small step back is not taken
  // for midnight; it adds no time but becomes the new reference.
  if (step < -kDay / 2) step += kDay;  // midnight passed
  lastClock_ = clock;
  if (step <= 0) return;
  elapsed_ += step;
  runDue();
}

// Runs traffic lines, digipeated echoes and beacons whose time has come,
// in time order.
void SimTnc::runDue() {
  for (;;) {
    // A source with nothing to do counts as infinitely far off, so the smallest of the three times
    // is the next event.
    double trafficAt = traffic_.empty() ? INFINITY : traffic_[nextTraffic_].time + loopOffset_;
    auto echo = std::min_element(echoes_.begin(), echoes_.end(),
                                 [](const Echo& a, const Echo& b) { return a.at < b.at; });
    double echoAt = echo == echoes_.end() ? INFINITY : echo->at;
    double beaconAt = beaconDue_ < 0 ? INFINITY : beaconDue_;
    double next = std::min({trafficAt, echoAt, beaconAt});
    if (next > elapsed_) return;

    if (next == echoAt) {
      // Copied first, because erasing the entry destroys its text.
      std::string line = echo->line;
      echoes_.erase(echo);
      // Passes the time the event was due, not the present, so that after a long step the output
      // is still spaced as if it had run on time.
      monitorLine(line, next);
    } else if (next == trafficAt) {
      const std::string& text = traffic_[nextTraffic_].text;
      monitorLine(day_ > 0 ? RetimeStamps(text, day_, lastClock_) : text, next);
      if (++nextTraffic_ == traffic_.size()) {
        nextTraffic_ = 0;
        // The next round starts one gap after the last line: with a last line at 20 and a gap of
        // 5, a line at 0 comes again at 25.
        loopOffset_ += traffic_.back().time + loopGap_;
      }
    } else {
      // Counted from the due time, so a late call doesn't shift the rhythm, and beacons missed in
      // a long step are made up.
      beaconDue_ = beaconEvery_ > 0 ? next + beaconEvery_ : -1;
      if (!setting("BTEXT").empty()) transmit(setting("BTEXT"), true, "BEACON");
    }
  }
}

void SimTnc::emit(std::string_view text, double at, bool monitor) {
  if (text.empty()) return;
  // Only monitored packets are dropped when too much output is waiting; prompts, replies and typed
  // echoes are always queued.
  if (monitor && pendingBytes_ + text.size() > options_.outputLimit) return;  // TNC buffer full
  // Text can't start before the text ahead of it has been sent, so the chunks stay in order and
  // never overlap.
  double start = std::max(at, outputEnd_);
  output_.push_back({start, std::string(text)});
  pendingBytes_ += text.size();
  outputEnd_ = start + static_cast<double>(text.size()) / options_.bytesPerSecond;
  char last = text.back();
  // Describes the end of what is queued, not of what has been taken; the prompt code uses it to
  // avoid an empty line.
  atLineStart_ = last == '\r' || last == '\n';
}

void SimTnc::lineEnd(double at) {
  emit(autoLf_ ? "\r\n" : "\r", at);
}

void SimTnc::monitorLine(const std::string& line, double at) {
  if (IsOff(setting("MONITOR"))) return;
  emit(line + (autoLf_ ? "\r\n" : "\r"), at, true);
}

std::string SimTnc::takeOutput() {
  std::string out;
  while (!output_.empty()) {
    Chunk& chunk = output_.front();
    if (chunk.start > elapsed_) break;
    // The first byte is ready at the start itself: at 960 bytes a second, 0.01 s later floor(9.6)
    // + 1 = 10 are.
    double ready = std::floor((elapsed_ - chunk.start) * options_.bytesPerSecond) + 1;
    // Compared as doubles, so a very large count is never converted to an integer.
    std::size_t upTo = ready >= static_cast<double>(chunk.bytes.size())
                           ? chunk.bytes.size()
                           : static_cast<std::size_t>(ready);
    if (upTo <= chunk.taken) break;
    out.append(chunk.bytes, chunk.taken, upTo - chunk.taken);
    // Taking bytes makes room for monitored packets again.
    pendingBytes_ -= upTo - chunk.taken;
    chunk.taken = upTo;
    // A chunk still under way stays in front, with taken marking where the next call goes on.
    if (chunk.taken < chunk.bytes.size()) break;
    output_.pop_front();
  }
  return out;
}

void SimTnc::input(std::string_view bytes) {
  for (char c : bytes) typed(c);
}

void SimTnc::typed(char c) {
  bool echo = !IsOff(setting("ECHO"));
  double at = elapsed_ + options_.replyDelay;
  if (c == kCtrlC) {
    // Ctrl-C throws away the unfinished line and returns to command mode from either mode.
    partial_.clear();
    if (!atLineStart_) lineEnd(at);
    commandMode_ = true;
    emit("cmd:", at);
    return;
  }
  if (c == '\r') {
    if (echo) lineEnd(elapsed_);
    std::string line;
    // Emptied before the line is carried out, so the next character starts a new one.
    line.swap(partial_);
    if (commandMode_) {
      commandLine(line);
    } else {
      converseLine(line);
    }
    return;
  }
  if (c == 8 || c == 127) {
    if (!partial_.empty()) {
      partial_.pop_back();
      // Back, blank, back: wipes the character on the terminal.
      if (echo) emit("\b \b", elapsed_);
    }
    return;
  }
  // The cast keeps bytes from 128 up, which may be negative as char, from being taken for
  // controls.
  if (static_cast<unsigned char>(c) < 32) return;  // line feeds and other controls
  if (partial_.size() < kLineMax) partial_ += c;
  if (echo) emit(std::string_view(&c, 1), elapsed_);
  std::size_t paclen = static_cast<std::size_t>(std::atoi(setting("PACLEN").c_str()));
  // In converse mode a full packet goes out without waiting for Return, by default at 128
  // characters. A PACLEN of 0 or one that isn't a number turns this off.
  if (!commandMode_ && paclen > 0 && partial_.size() >= paclen) {
    std::string line;
    line.swap(partial_);
    converseLine(line);
  }
}

std::string SimTnc::setting(const std::string& name) const {
  auto it = settings_.find(name);
  return it == settings_.end() ? std::string() : it->second;
}

// How the dialect prints a command name: AEA shows the shortest form in
// capitals and the rest in small letters ("MYcall"), the others all capitals.
std::string SimTnc::displayName(const std::string& name) const {
  if (options_.dialect != TncDialect::Aea) return name;
  const Command* c = FindCommand(name);
  std::string out = name;
  // MYCALL has a shortest form of 2, so the letters from the third on become small.
  for (std::size_t i = c ? c->shortest : name.size(); i < out.size(); ++i) {
    out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  }
  return out;
}

void SimTnc::commandLine(std::string line) {
  double at = elapsed_ + options_.replyDelay;
  line = Trim(line);
  if (line.empty()) {
    if (!atLineStart_) lineEnd(at);
    emit("cmd:", at);
    return;
  }
  // "~a" and "|a" pick the HF and VHF port of a two-port TNC.
  if (line == "~a" || line == "|a" || line == "~A" || line == "|A") {
    emit("cmd:", at);
    return;
  }
  std::size_t blank = line.find(' ');
  std::string word = AsciiUpper(line.substr(0, blank));
  std::string args = blank == std::string::npos ? std::string() : Trim(line.substr(blank + 1));
  // "K" is no prefix of CONVERSE, so the table alone wouldn't find it.
  if (word == "K") word = "CONVERSE";
  const Command* command = FindCommand(word);
  std::string text;
  if (!command) {
    text = options_.dialect == TncDialect::Aea   ? "?bad"
           : options_.dialect == TncDialect::Kam ? "?Invalid command"
                                                 : "?EH";
  } else {
    std::string name = command->name;
    if (name == "CONVERSE") {
      commandMode_ = false;
      // No prompt here: in converse mode what is typed next is text to send.
      return;
    }
    text = reply(name, args);
  }
  if (!text.empty()) {
    emit(text, at);
    lineEnd(at);
  }
  emit("cmd:", at);
}

// Carries out one known command; returns the answer line ("" for none).
std::string SimTnc::reply(const std::string& name, const std::string& args) {
  std::string shown = displayName(name);
  if (name == "DISCONNECT") return "Not connected";
  if (args.empty()) return shown + " " + setting(name);

  // Read before the change, for the "was" answer at the end.
  std::string old = setting(name);
  if (name == "UNPROTO") {
    setUnproto(args);
  } else if (name == "MYCALL") {
    myCall_ = CallText(args);
    // The call is kept twice: transmit() uses the member, and the setting is what a query shows.
    settings_[name] = myCall_;
  } else if (name == "MYALIAS") {
    myAlias_ = CallText(args);
    settings_[name] = myAlias_;
  } else if (name == "BTEXT") {
    settings_[name] = args.substr(0, 120);
  } else if (name == "BEACON") {
    std::string value = AsciiUpper(args);
    std::size_t blank = value.find(' ');
    // "EVERY 30" gives 30, stored as 300 seconds. With no second word the number is 0, which turns
    // the beacon off.
    double every = blank == std::string::npos ? 0 : std::atof(value.c_str() + blank + 1);
    std::string mode = value.starts_with("A") ? "AFTER" : "EVERY";
    every = std::clamp(every, 0.0, 250.0);
    settings_[name] = mode + " " + std::to_string(static_cast<int>(every));
    beaconEvery_ = static_cast<int>(every) * 10.0;  // counted in tens of seconds
    // The first beacon comes one full interval after the command, not at once.
    beaconDue_ = beaconEvery_ > 0 ? elapsed_ + beaconEvery_ : -1;
  } else {
    settings_[name] = AsciiUpper(args).substr(0, 40);
    // These three names share one switch, so the one set last decides whether a line feed follows
    // each return.
    if (name == "AUTOLF" || name == "LFADD" || name == "ALFDISP") autoLf_ = !IsOff(settings_[name]);
  }
  // This dialect confirms a change with nothing but the prompt.
  if (options_.dialect == TncDialect::Kam) return {};
  return shown + " was " + old;
}

// "TOKA VIA RELAY,WIDE" or "TOKA V RELAY WIDE" or "TOKA".
void SimTnc::setUnproto(const std::string& args) {
  std::string value = AsciiUpper(args);
  for (char& c : value) {
    if (c == ',') c = ' ';
  }
  std::vector<std::string> words;
  std::size_t at = 0;
  // Ten words are enough for the destination, VIA and eight digipeaters.
  while (at < value.size() && words.size() < 10) {
    std::size_t next = value.find(' ', at);
    std::string word = value.substr(at, next - at);
    if (!word.empty()) words.push_back(word.substr(0, 9));
    if (next == std::string::npos) break;
    at = next + 1;
  }
  // Arguments of nothing but commas leave the old destination and path in place.
  if (words.empty()) return;
  destination_ = words[0];
  path_.clear();
  // "TOKA V RELAY WIDE" has its path from the third word on and is stored as "TOKA VIA
  // RELAY,WIDE"; without VIA or V the path starts at the second word.
  std::size_t first = words.size() > 1 && (words[1] == "VIA" || words[1] == "V") ? 2 : 1;
  for (std::size_t i = first; i < words.size() && i < first + 8; ++i) {
    path_ += (path_.empty() ? "" : ",") + words[i];
  }
  settings_["UNPROTO"] = destination_ + (path_.empty() ? "" : " VIA " + path_);
}

void SimTnc::converseLine(std::string line) {
  if (line.empty()) return;
  transmit(std::move(line), false, destination_);
}

// Puts a packet on the air and, now and then, hears it back through the
// first digipeater of the path.
void SimTnc::transmit(std::string text, bool beacon, const std::string& destination) {
  SentPacket packet{
      std::fmod(lastClock_, kDay), myCall_, destination, path_, std::move(text), beacon};
  ++sentCount_;
  if (radio_) radio_(packet);
  std::string firstDigi = path_.substr(0, path_.find(','));
  // Chance echoes are made only when no radio callback is set. The random number is drawn last, so
  // packets that can't echo don't advance the sequence.
  if (!radio_ && !firstDigi.empty() && firstDigi != "NONE" && random() < options_.echoChance) {
    std::string heard = path_;
    // The star marks the digipeater that was heard: "RELAY,WIDE" becomes "RELAY*,WIDE".
    heard.insert(firstDigi.size(), "*");
    double delay =
        options_.echoDelayMin + random() * (options_.echoDelayMax - options_.echoDelayMin);
    // Uses the packet's text, since the argument has been moved into it; runDue() monitors the
    // line when its time comes.
    echoes_.push_back(
        {elapsed_ + delay, myCall_ + ">" + destination + "," + heard + ":" + packet.text});
  }
  // Moved only now, after the callback and the echo have read the packet. The oldest packets then
  // go until the limit holds.
  sent_.push_back(std::move(packet));
  while (sent_.size() > options_.sentLimit) sent_.pop_front();
}

}  // namespace toka
