// Code page 437: the PC character set the program prints in.
#pragma once

namespace toka {

// Unicode code point of a code page 437 byte as the PC screen shows it:
// 1-31 and 127 are the screen's picture characters, 0 shows as a blank.
char32_t Cp437ToUnicode(unsigned char byte);

}  // namespace toka
