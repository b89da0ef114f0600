/*
 * Checks the two ways SDL input becomes key text. Key presses supply control, function, cursor and
 * Alt keys through `KeyTextFor`, while printable characters come from text input through
 * `KeyTextForInput`. An empty result means that the event yields no key.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlKeys.h"

namespace toka {
namespace {

std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

TEST(SdlKeys, MapsKeyPressesToKeyTexts) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    std::string text;
  };
  // Plain and shifted q give nothing here, since the character arrives as text input and would
  // otherwise count twice. Left and right modifiers act alike.
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, "\r"},
      {SDLK_KP_ENTER, KMOD_NONE, "\r"},
      {SDLK_ESCAPE, KMOD_NONE, "\x1b"},
      {SDLK_TAB, KMOD_NONE, "\t"},
      {SDLK_BACKSPACE, KMOD_NONE, "\b"},
      {SDLK_F1, KMOD_NONE, Ext(59)},
      {SDLK_F10, KMOD_NONE, Ext(68)},
      {SDLK_F11, KMOD_NONE, ""},
      {SDLK_HOME, KMOD_NONE, Ext(71)},
      {SDLK_UP, KMOD_NONE, Ext(72)},
      {SDLK_PAGEUP, KMOD_NONE, Ext(73)},
      {SDLK_LEFT, KMOD_NONE, Ext(75)},
      {SDLK_RIGHT, KMOD_NONE, Ext(77)},
      {SDLK_END, KMOD_NONE, Ext(79)},
      {SDLK_DOWN, KMOD_NONE, Ext(80)},
      {SDLK_PAGEDOWN, KMOD_NONE, Ext(81)},
      {SDLK_INSERT, KMOD_NONE, Ext(82)},
      {SDLK_PAGEUP, KMOD_LCTRL, Ext(132)},
      {SDLK_PAGEDOWN, KMOD_RCTRL, Ext(118)},
      {SDLK_a, KMOD_LALT, Ext(30)},
      {SDLK_x, KMOD_RALT, Ext(45)},
      {SDLK_b, KMOD_LALT, Ext(48)},
      {SDLK_c, KMOD_LCTRL, "\x03"},
      {SDLK_z, KMOD_RCTRL, "\x1a"},
      {SDLK_q, KMOD_NONE, ""},
      {SDLK_q, KMOD_LSHIFT, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyTextFor(c.key, c.mod), c.text) << SDL_GetKeyName(c.key) << " mod " << c.mod;
}

// Just one single-byte character is accepted: "ab" is too long, and the UTF-8 pair c3 a9 is one
// letter but two bytes. A null pointer gives an empty text.
TEST(SdlKeys, TakesPlainCharactersFromTextInput) {
  EXPECT_EQ(KeyTextForInput("Q"), "Q");
  EXPECT_EQ(KeyTextForInput("?"), "?");
  EXPECT_EQ(KeyTextForInput(""), "");
  EXPECT_EQ(KeyTextForInput("ab"), "");
  EXPECT_EQ(KeyTextForInput("\xc3\xa9"), "");
  EXPECT_EQ(KeyTextForInput(nullptr), "");
}

}  // namespace
}  // namespace toka
