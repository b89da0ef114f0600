/*
 * Turns SDL key codes and typed text into short strings. Keys without a character become a NUL
 * followed by a code, so callers must go by the string's length, not by a terminator.
 */
#include "platform/sdl/SdlKeys.h"

namespace toka {
namespace {

std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

// PC scan codes of the letter keys, A to Z.
const int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace

std::string KeyTextFor(SDL_Keycode key, Uint16 mod) {
  bool ctrl = (mod & KMOD_CTRL) != 0;
  bool alt = (mod & (KMOD_ALT | KMOD_GUI)) != 0;
  if (key >= SDLK_a && key <= SDLK_z) {
    int i = static_cast<int>(key - SDLK_a);
    // Alt is tested before Ctrl, so Ctrl+Alt+A gives the Alt text, NUL and 30.
    if (alt) return Ext(kLetterScan[i]);
    // Ctrl+C has i = 2 and gives character 3.
    if (ctrl) return std::string(1, static_cast<char>(i + 1));
    return "";
  }
  // F1 gives 59 and F10 gives 68; later function keys fall through to "".
  if (key >= SDLK_F1 && key <= SDLK_F10) return Ext(59 + static_cast<int>(key - SDLK_F1));
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "\r";
    case SDLK_ESCAPE:
      return "\x1b";
    case SDLK_TAB:
      return "\t";
    case SDLK_BACKSPACE:
      return "\b";
    case SDLK_UP:
      return Ext(72);
    case SDLK_DOWN:
      return Ext(80);
    case SDLK_LEFT:
      return Ext(75);
    case SDLK_RIGHT:
      return Ext(77);
    case SDLK_HOME:
      return Ext(71);
    case SDLK_END:
      return Ext(79);
    case SDLK_PAGEUP:
      return Ext(ctrl ? 132 : 73);
    case SDLK_PAGEDOWN:
      return Ext(ctrl ? 118 : 81);
    case SDLK_INSERT:
      return Ext(82);
    case SDLK_DELETE:
      return Ext(83);
    default:
      return "";
  }
}

std::string KeyTextForInput(const char* utf8) {
  // Null, empty and multi-byte text all give "", so a character outside ASCII is dropped whole.
  if (!utf8 || utf8[0] == '\0' || utf8[1] != '\0') return "";
  unsigned char c = static_cast<unsigned char>(utf8[0]);
  return c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "";
}

}  // namespace toka
