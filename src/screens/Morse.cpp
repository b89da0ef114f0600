// The Morse sender: text sounded on the speaker at the set speed, queued in
// full before the caller goes on. Silences are inaudible tones so that the
// queue keeps the timing.
#include <array>
#include <cctype>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "decode/Handoffs.h"
#include "screens/Help.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

constexpr double kToneHz = 800;
constexpr double kSilenceHz = 20000;
constexpr int kMinWpm = 5;
constexpr int kNoticeColour = 14;

struct MorseEntry {
  char c;
  const char* code;
};

// International Morse Code for the characters the sender knows.
constexpr std::array<MorseEntry, 42> kMorse = {{
    {' ', "   "},    {'A', ".-"},     {'B', "-..."},   {'C', "-.-."},   {'D', "-.."},
    {'E', "."},      {'F', "..-."},   {'G', "--."},    {'H', "...."},   {'I', ".."},
    {'J', ".---"},   {'K', "-.-"},    {'L', ".-.."},   {'M', "--"},     {'N', "-."},
    {'O', "---"},    {'P', ".--."},   {'Q', "--.-"},   {'R', ".-."},    {'S', "..."},
    {'T', "-"},      {'U', "..-"},    {'V', "...-"},   {'W', ".--"},    {'X', "-..-"},
    {'Y', "-.--"},   {'Z', "--.."},   {'.', ".-.-.-"}, {',', "--..--"}, {'=', "-...-"},
    {'/', "-..-."},  {'1', ".----"},  {'2', "..---"},  {'3', "...--"},  {'4', "....-"},
    {'5', "....."},  {'6', "-...."},  {'7', "--..."},  {'8', "---.."},  {'9', "----."},
    {'0', "-----"},  {'?', "..--.."},
}};

}  // namespace

std::string MorseCode(char c) {
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const MorseEntry& e : kMorse)
    if (e.c == up) return e.code;
  return {};
}

bool MorseOutputOn(const App& app) {
  return app.scr.morseOn;
}

void SetMorseOutput(App& app, bool on) {
  app.scr.morseOn = on;
}

void SendMorse(App& app, const std::string& text) {
  TopRowNotice(app, " Paused - Sending CW", kNoticeColour);
  if (app.settings.beepsOff) return;
  Sound& sound = app.plat.sound();
  const double u = 15.0 / std::max(app.screen.morseSpeed, kMinWpm);
  for (char c : text) {
    const std::string code = MorseCode(c);
    if (code.empty()) continue;
    for (char element : code) {
      if (element == '.') sound.tone(kToneHz, u);
      else if (element == '-') sound.tone(kToneHz, 3 * u);
      else sound.tone(kSilenceHz, 3 * u);
      sound.tone(kSilenceHz, u);
    }
    sound.tone(kSilenceHz, 3 * u);
  }
}

// A new beacon: its call sign.
void AnnounceInMorse(App& app, const std::string& record) {
  if (MorseOutputOn(app)) SendMorse(app, RTrim(Left(record, 9)));
}

void AnnounceGridInMorse(App& app, const std::string& grid) {
  if (MorseOutputOn(app)) SendMorse(app, Left(grid, 4));
}

}  // namespace toka
