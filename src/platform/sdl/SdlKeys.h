// SDL key presses as the program's key texts. Printable characters come
// from text-input events; this maps the rest (Enter, Esc, arrows, function
// keys, Ctrl- and Alt-letters).
#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace toka {

// The key text of a key press, or "" when the key is left to text input
// (or means nothing to the program).
std::string KeyTextFor(SDL_Keycode key, Uint16 mod);

// The key text of a text-input event: one character below 128, else "".
std::string KeyTextForInput(const char* utf8);

}  // namespace toka
