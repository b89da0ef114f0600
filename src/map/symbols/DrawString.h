// The pen-and-turtle drawing language of the symbol pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace toka {

// Where the next drawing starts and in which colour. Plotting a point sets
// both; lines and boxes leave the pen at their far end, circles at their
// centre and fills at their start point.
struct Pen {
  double x = 0;
  double y = 0;
  int colour = 15;
  double angle = 0;  // degrees counter-clockwise applied to relative moves
  double scale = 1;  // relative moves are multiplied by this
};

// Runs a drawing string from the pen, updating it. Letters may be in either
// case; a missing number counts as 1.
//   U D L R n     move up, down, left, right, drawing
//   E F G H n     diagonal moves up-right, down-right, down-left, up-left
//   M x,y         relative move when x has a sign, else absolute
//   B / N prefix  next move blank / next move returns the pen afterwards
//   C n           pen colour
//   TA n, A n     turn following relative moves by n degrees (A: n quarters)
//   S n           scale following relative moves by n / 4
//   P f,b         flood fill in f up to border colour b at the pen
// Anything else is skipped, so garbage draws at most some lines.
void RunDrawString(Display& display, Pen& pen, std::string_view commands);

// One command of a string, its numbers read and checked.
struct DrawCommand {
  enum Kind : std::uint8_t { kMove, kGo, kBlank, kKeep, kColour, kAngle, kScale, kFill };
  Kind kind;
  double a = 0, b = 0;
};

// One line of a string, as offsets from where the pen started.
struct DrawSegment {
  static constexpr int kPenColour = -1;  // the pen's colour when the string starts
  int x1, y1, x2, y2;
  int colour;
};

// A drawing string read once. Reading does not depend on the pen; a string
// of whole-pixel moves without turns, scaling or fills also has its lines
// worked out, and runs them directly from a pen on a whole pixel.
class DrawProgram {
 public:
  explicit DrawProgram(std::string_view commands);
  // The same drawing and pen as RunDrawString of the text.
  void Run(Display& display, Pen& pen) const;

 private:
  std::vector<DrawCommand> commands_;
  bool traced_ = false;
  // The lines as chains: runs of lines of one colour, each starting
  // where the one before ended, drawn as one polyline (the same pixels as
  // its lines one by one). Points are offsets from where the pen starts.
  struct Chain {
    std::uint32_t first = 0;  // index of its first point
    std::uint32_t count = 0;  // points, two or more
    int colour = DrawSegment::kPenColour;
  };
  std::vector<PixelPoint> chainPoints_;
  std::vector<Chain> chains_;
  DrawSegment end_{0, 0, 0, 0, DrawSegment::kPenColour};  // pen offset and colour after
  double reach_ = 0;                                      // largest offset the pen reaches
};

// A string literal's program, read on first use: "u3d2"_draw.
template <std::size_t N>
struct DrawText {
  char text[N];
  constexpr DrawText(const char (&s)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};
template <DrawText S>
const DrawProgram& operator""_draw() {
  static const DrawProgram program(std::string_view(S.text, sizeof(S.text) - 1));
  return program;
}

}  // namespace toka
