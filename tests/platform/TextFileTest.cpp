/*
 * Writes small files into a temporary directory and reads them back through the DOS file layer by
 * line, by field or as a whole remainder. These reads share one file position, so each starts
 * where the last one stopped. Results go into a caller's string, and the return value tells
 * whether anything was read.
 */
#include <gtest/gtest.h>

#include "platform/common/DosFileSystem.h"
#include "platform/common/StdTextFile.h"
#include "support/TempDir.h"

namespace toka {
namespace {

class TextFiles : public ::testing::Test {
 protected:
  std::unique_ptr<TextFile> withText(const std::string& text) {
    dir.write("F.TXT", text);
    return fs.open("F.TXT", FileMode::Read);
  }
  // Must stay above `fs`, which is built from its path; members are initialised in order of
  // declaration.
  test::TempDir dir;
  DosFileSystem fs{dir.path()};
};

TEST_F(TextFiles, ReadsLinesWithAnyLineEnd) {
  auto f = withText("a\r\nb\nc\rd\r\n\r\nlast");
  std::vector<std::string> lines;
  std::string line;
  while (f->readLine(line)) lines.push_back(line);
  // CR LF counts as one line end, so "d" is followed by one empty line, not more. The last line
  // needs no end.
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "last"}));
  EXPECT_TRUE(f->eof());
  EXPECT_FALSE(f->readLine(line));
}

TEST_F(TextFiles, ReadsTheRestAsItStands) {
  auto f = withText("first\r\nb\nc\rlast");
  std::string line, rest;
  ASSERT_TRUE(f->readLine(line));
  ASSERT_TRUE(f->readRest(rest));
  // The LF of the first line end must already be consumed, or the rest would begin with it.
  EXPECT_EQ(rest, "b\nc\rlast");
  EXPECT_FALSE(f->readRest(rest));
  EXPECT_EQ(rest, "");
}

TEST_F(TextFiles, ReadsTheRestOfFilesOfAnySize) {
  // Sizes lie on 16384, one byte to either side and well beyond, with changing letters in the body
  // to expose a lost or repeated stretch.
  for (std::size_t size : {1u, 100u, 16383u, 16384u, 16385u, 40000u}) {
    std::string body(size, 'x');
    for (std::size_t i = 0; i < size; i += 7) body[i] = static_cast<char>('a' + i % 26);
    auto f = withText("head\r\n" + body);
    std::string line, rest;
    ASSERT_TRUE(f->readLine(line));
    ASSERT_TRUE(f->readRest(rest)) << size;
    EXPECT_EQ(rest, body) << size;
  }
}

TEST_F(TextFiles, CutsOverlongLinesAndGoesOn) {
  auto f = withText(std::string(StdTextFile::kMaxLine + 100, 'x') + "\nnext\n");
  std::string line;
  ASSERT_TRUE(f->readLine(line));
  // The 100 characters over the limit are skipped, not handed out as a line of their own.
  EXPECT_EQ(line.size(), StdTextFile::kMaxLine);
  ASSERT_TRUE(f->readLine(line));
  EXPECT_EQ(line, "next");
}

TEST_F(TextFiles, ReadsFieldsByInputRules) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  };
  // Blanks around a bare field are dropped but kept inside quotes, and text between a closing
  // quote and the comma is ignored. A line end separates fields like a comma, yet one at the end
  // of the file adds no empty field.
  const Case cases[] = {
      {"a,b,c\r\n", {"a", "b", "c"}},
      {"  lead,trail   ,  both  \r\n", {"lead", "trail", "both"}},
      {"\"with, comma\",next\r\n", {"with, comma", "next"}},
      {"\"  kept  \"junk,after\n", {"  kept  ", "after"}},
      {"a,,b\n", {"a", "", "b"}},
      {"one\r\ntwo\nthree", {"one", "two", "three"}},
      {"-1,12.5\r\n\"W1AW\"\r\n", {"-1", "12.5", "W1AW"}},
      {"\"unclosed", {"unclosed"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto f = withText(c.text);
    std::vector<std::string> got;
    std::string field;
    while (got.size() < 20 && f->readField(field)) got.push_back(field);
    EXPECT_EQ(got, c.fields) << c.text;
  }
}

TEST_F(TextFiles, WritesRefuseReadFilesAndReadsRefuseWriteFiles) {
  auto w = fs.open("OUT.TXT", FileMode::Write);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->write("x,y\r\n"));
  std::string s;
  EXPECT_FALSE(w->readLine(s));
  // Closed before the file is opened for reading, so the written text is there to be found.
  EXPECT_TRUE(w->close());
  auto r = fs.open("out.txt", FileMode::Read);
  EXPECT_FALSE(r->write("z"));
  ASSERT_TRUE(r->readLine(s));
  EXPECT_EQ(s, "x,y");
}

}  // namespace
}  // namespace toka
