#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control/TextOut.h"
#include "core/Text.h"
#include "decode/BeaconText.h"
#include "decode/ScreenText.h"
#include "map/SameScreen.h"
#include "support/Station.h"

namespace toka {
namespace {

// Two stations on the same EGA screen: one takes a shortcut, the other the
// plain way of drawing the same thing.
class TextOutTest : public ::testing::Test {
 protected:
  testing::Station shortcut, plain;

  // The bottom rows hold old text in another colour and a line across
  // them, and the text colour is one of its own.
  void Prepare() {
    for (testing::Station* s : {&shortcut, &plain}) {
      Framebuffer& fb = s->platform.framebuffer();
      fb.setMode(VideoMode::Ega640x350);
      fb.setTextColour(12, 0);
      for (int r = 23; r <= 25; ++r) {
        fb.locate(r, 1);
        fb.print(std::string(80, r == 24 ? '#' : 'x'), false);
      }
      fb.line(0, 330, 639, 345, 9);
      fb.setTextColour(14, 0);
    }
  }
  // Both screens the same, and a print that follows without a locate lands
  // in the same place on both.
  ::testing::AssertionResult Same() {
    shortcut.platform.framebuffer().print("|", false);
    plain.platform.framebuffer().print("|", false);
    return test::SameScreen(shortcut.platform.framebuffer(), plain.platform.framebuffer());
  }
};

// The bottom-row echo blanks the row and writes the text in one print: the
// screen and cursor are those of the blank row printed and the text written
// over it, for texts of every length from every column.
TEST_F(TextOutTest, BottomRowEchoIsTheBlankRowAndTheText) {
  const int columns[] = {1, 2, 3, 4, 10, 40, 77, 78, 79, 80, 81, 120};
  const std::string texts[] = {"",
                               "BCN:",
                               "W1AW>APRS,WIDE2-1:!3854.00N/07700.00W>",
                               std::string(77, 'a'),
                               std::string(78, 'b'),
                               std::string(90, 'c')};
  for (int column : columns) {
    for (const std::string& text : texts) {
      Prepare();
      BottomRowEcho(shortcut.app, column, text);
      const int row = plain.app.screen.textRows;
      if (column > 2) PrintAt(plain.app, row, 1, std::string(79, ' '));
      PrintAt(plain.app, row, column, Left(text, std::max(80 - column, 0)));
      EXPECT_TRUE(Same()) << "column " << column << " text of " << text.size();
    }
  }
}

// The framed row under the map is label, ":" and the record's first 74
// characters, cut at column 80 and framed: the same screen as that text
// put together and framed.
TEST_F(TextOutTest, FramedRowIsTheLabelAndTheRecord) {
  const std::string labels[] = {" Pos", " Bcn", "", " Obj", std::string(85, 'L')};
  const std::string records[] = {"", "W1AW", std::string(74, 'r'), std::string(80, 's'),
                                 std::string(100, 't')};
  for (const char* mode : {"MAP", "OTHR"}) {
    for (const std::string& label : labels) {
      for (const std::string& record : records) {
        Prepare();
        shortcut.app.screen.screenMode = plain.app.screen.screenMode = mode;
        RefreshRow(shortcut.app, record, label);
        const int colour = label == " Pos" ? 11 : 10;
        FramedText(plain.app, plain.app.screen.textRows - 1, 1, label + ":" + Left(record, 74),
                   colour);
        EXPECT_TRUE(Same()) << mode << " label '" << label << "' record of " << record.size();
      }
    }
  }
}

// FramedText cuts the text at column 80 from any column.
TEST_F(TextOutTest, FramedTextCutAtColumn80) {
  const int columns[] = {1, 2, 40, 79, 80};
  for (int column : columns) {
    for (const std::string& text : {std::string("NOTE"), std::string(85, 'n')}) {
      Prepare();
      FramedText(shortcut.app, 24, column, text, 11);
      const std::string shown = Left(text, 81 - column);
      PrintAt(plain.app, 24, column, shown);
      BoxCells(plain.app, 24, column, static_cast<int>(shown.size()), 11);
      EXPECT_TRUE(Same()) << "column " << column << " text of " << text.size();
    }
  }
}

}  // namespace
}  // namespace toka
