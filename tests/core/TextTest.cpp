/*
 * Checks the text helpers of core/Text.h with tables of literal cases and with exhaustive or
 * seeded sweeps that compare a result with a plainer way of getting it. The number readers are
 * held to the bits of strtod or ValByLibrary, so a lost minus on zero or a last-bit rounding
 * difference fails. Columns and positions are 1-based, and 0 from InStr means not found. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/Text.h"

namespace toka {
namespace {

// The first character is the sign slot, blank or minus, and one blank follows. Seven significant
// digits are kept, so 3.1415926 ends in 593. 9999999 still prints plainly while 1e7 needs an
// exponent; at the small end .0000001 is plain and 1e-8 is not. The zero before the point is
// dropped.
TEST(NumText, WritesBlankOrSignInFrontAndBlankBehind) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {750, " 750 "},         {-5, "-5 "},
      {0.5, " .5 "},          {0, " 0 "},
      {-0.25, "-.25 "},       {1234567, " 1234567 "},
      {39.5, " 39.5 "},       {3.1415926, " 3.141593 "},
      {0.1, " .1 "},          {1e7, " 1E+07 "},
      {-77.25, "-77.25 "},    {1e-7, " .0000001 "},
      {1e-8, " 1E-08 "},      {12345678, " 1.234568E+07 "},
      {-1.5e-9, "-1.5E-09 "}, {9999999, " 9999999 "},
      {0.0125, " .0125 "},    {120, " 120 "},
  };
  for (const Case& c : cases) EXPECT_EQ(NumText(c.value), c.text) << c.value;
  // Str keeps the sign slot but not the blank behind.
  EXPECT_EQ(Str(750), " 750");
}

// Blanks inside the number are skipped, so "1 2 3" is 123, and reading ends at the first character
// that cannot continue it. With no digits the value is 0. An exponent letter without digits adds
// nothing: "1E" is 1.
TEST(Val, ReadsLeadingNumberIgnoringBlanks) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {" 750 ", 750}, {"1 2 3", 123},     {"-5", -5}, {".5", 0.5},   {"abc", 0}, {"", 0},
      {"12abc", 12},  {"3930.00N", 3930}, {"-", 0},   {"1E3", 1000}, {"1E", 1},  {"+7", 7},
  };
  // This comparison tolerates a few last-place units; the tests below demand identical bits.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Val, ReadsDecimalsToTheSameBitsAsTheLibrary) {
  // Val reads plain numbers itself; the result must be the correctly
  // rounded one, bit for bit, including the sign of zero.
  struct Case {
    const char* text;
    const char* plain;  // the same number as the C library reads it
  };
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and must round to the even one,
  // 9007199254740992. The 15- and 16-digit entries lie around the limit of what a double holds
  // exactly. A second point or a bare "d" ends the number.
  const Case cases[] = {
      {"0.1", "0.1"},
      {"3930.07", "3930.07"},
      {"-77.3333", "-77.3333"},
      {"07712.34W", "7712.34"},
      {"123456789012345", "123456789012345"},
      {"1234567890123456", "1234567890123456"},
      {"9007199254740993", "9007199254740993"},
      {".000000000000001", "1e-15"},
      {"0.30000000000000004", "0.30000000000000004"},
      {"-0", "-0"},
      {"- 0 . 5", "-0.5"},
      {"1.5.5", "1.5"},
      {"2.5e2", "250"},
      {"2.5d", "2.5"},
  };
  for (const Case& c : cases) {
    const double want = std::strtod(c.plain, nullptr);
    const double got = Val(c.text);
    EXPECT_EQ(got, want) << c.text;
    // Needed beside the equality check because -0.0 == 0.0 is true.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << c.text;
  }
}

// Val's short forms must read every field exactly as the library reading
// does: all short texts over an alphabet of digits, signs, blanks, points,
// exponent letters and junk, longer random ones, and long digit runs with
// the point at every place.
TEST(Val, EveryFormReadsAsTheLibraryReadingDoes) {
  const std::string alphabet = "0159.+- \tEeDdx*";
  std::vector<std::string> fields;
  for (std::size_t len = 0; len <= 4; ++len) {
    // One alphabet index per character, counted up like an odometer. Length 0 yields just the
    // empty text.
    std::vector<std::size_t> at(len, 0);
    while (true) {
      std::string f;
      for (std::size_t i : at) f.push_back(alphabet[i]);
      fields.push_back(f);
      // Adds one to the first index and carries to the next on wrap-around. When the carry runs
      // off the end, every combination has been produced.
      std::size_t i = 0;
      while (i < len && ++at[i] == alphabet.size()) at[i++] = 0;
      if (i == len) break;
    }
  }
  // The fixed seed makes a failure repeatable. The shift drops the low bits, which repeat with
  // short periods in this kind of generator.
  std::uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  // 28 digits to one point, so these texts are mostly long numbers, while the other alphabet gives
  // mostly broken ones.
  const std::string digitsHeavy = "0123456789012345678901234567.";
  for (int n = 0; n < 40000; ++n) {
    const std::string& from = n % 2 ? alphabet : digitsHeavy;
    std::string f(next() % 21, ' ');
    for (char& c : f) c = from[next() % from.size()];
    fields.push_back(f);
  }
  for (int len = 1; len <= 25; ++len) {
    std::string run;
    // Gives 1, 8, 6, 4, 2, 9, 7, 5, 3 and repeats. No zero occurs, so each digit is significant
    // and runs of up to 25 digits exceed a double's precision.
    for (int i = 0; i < len; ++i) run.push_back(static_cast<char>('1' + (i * 7) % 9));
    fields.push_back(run);
    fields.push_back("-" + run);
    // Both ends are included: p = 0 puts the point in front of the run and p = len behind it.
    for (int p = 0; p <= len; ++p) {
      std::string dotted = run;
      dotted.insert(static_cast<std::size_t>(p), ".");
      fields.push_back(dotted);
      fields.push_back(dotted + "N");
      fields.push_back(dotted + "E5");
      fields.push_back(" " + dotted);
    }
  }
  int checked = 0;
  for (const std::string& f : fields) {
    const double want = ValByLibrary(f);
    const double got = Val(f);
    // Comparing bytes tells -0 from 0.
    ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << '"' << f << "\": " << got << ", " << want;
    ++checked;
  }
  // The sweep has 15 characters: 1 + 15 + 225 + 3375 + 50625 = 54241 texts, plus 40000 random and
  // 1450 from the digit runs, 95691 in all. The bound catches a generator loop that stops early.
  EXPECT_GT(checked, 90000);
}

// The position fields' digit form is read as hundredths without Val; each
// one taken must be the library reading over 100, and every other text
// (wrong length, point elsewhere, a blank, sign or letter) is left to Val.
TEST(Val, HundredthsFieldsReadAsTheLibraryReadingDoes) {
  const std::string alphabet = "09.- x";
  int taken = 0;
  for (std::size_t whole = 0; whole <= 3; ++whole) {
    // The accepted length is whole + 3: the whole digits, the point and two decimals. One shorter
    // and one longer are swept too.
    for (std::size_t len = whole + 2; len <= whole + 4; ++len) {
      std::vector<std::size_t> at(len, 0);
      while (true) {
        std::string f;
        for (std::size_t i : at) f.push_back(alphabet[i]);
        std::uint32_t h = 0;
        const bool form = f.size() == whole + 3 && f[whole] == '.' &&
                          f.find_first_not_of("0123456789", 0) == whole &&
                          f.find_first_not_of("0123456789", whole + 1) == std::string::npos;
        ASSERT_EQ(ReadHundredths(f, whole, h), form) << '"' << f << '"';
        if (form) {
          // Dividing an exact integer by 100 rounds once, just as a correct decimal reading does,
          // so the bits can agree: "09.90" gives 990 / 100.0.
          const double got = h / 100.0, want = ValByLibrary(f);
          ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << '"' << f << '"';
          ++taken;
        }
        std::size_t i = 0;
        while (i < len && ++at[i] == alphabet.size()) at[i++] = 0;
        if (i == len) break;
      }
    }
  }
  // 7 shares no factor with 100, so the steps reach all hundredths from 00 to 99. For example n =
  // 1407 becomes "0014.07".
  for (int n = 0; n <= 999999; n += 7) {
    char f[16];
    std::snprintf(f, sizeof f, "%04d.%02d", n / 100, n % 100);
    std::uint32_t h = 0;
    ASSERT_TRUE(ReadHundredths(f, 4, h)) << f;
    const double got = h / 100.0, want = ValByLibrary(f);
    ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << f;
  }
  // The alphabet has two digits, so whole + 2 digit places give 2^(whole + 2) accepted texts for
  // whole = 0 to 3. This proves that the accepting branch really ran.
  EXPECT_EQ(taken, 4 + 8 + 16 + 32);
}

TEST(InStr, StartsBelowOneAndPastTheEndForOneAndMoreCharacters) {
  struct Case {
    const char* s;
    const char* find;
    int start;
    int at;
  };
  // A start below 1 counts as 1; INT_MIN is included because subtracting 1 from it overflows. An
  // empty search text is found at the start itself up to one past the end: 4 in "ABC" gives 4, but
  // 5 gives 0.
  const Case cases[] = {
      {"ABCABC", "B", 0, 2},
      {"ABCABC", "B", 3, 5},
      {"ABCABC", "B", 6, 0},
      {"ABCABC", "C", 6, 6},
      {"ABCABC", "C", 7, 0},
      {"ABCABC", "C", 99, 0},
      {"", "A", 1, 0},
      {"ABC", "A", -5, 1},
      {"ABC", "A", INT_MIN, 1},
      {"ABCABC", "BC", 3, 5},
      {"ABCABC", "BC", INT_MIN, 2},
      {"ABC", "", 4, 4},
      {"ABC", "", 5, 0},
      {"ABC", "", 0, 1},
      {"", "", 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InStr(c.s, c.find, c.start), c.at) << c.s << " " << c.find << " " << c.start;
}

TEST(Substrings, AreSafePastTheEnd) {
  EXPECT_EQ(Mid("ABCDEF", 3, 2), "CD");
  EXPECT_EQ(Mid("ABC", 3, 10), "C");
  EXPECT_EQ(Mid("ABC", 4, 1), "");
  // A start of 0 counts as column 1 and does not shorten the length.
  EXPECT_EQ(Mid("ABC", 0, 2), "AB");
  EXPECT_EQ(Mid("ABCDEF", 5), "EF");
  EXPECT_EQ(Right("ABC", 5), "ABC");
  EXPECT_EQ(At("ABC", 9), ' ');
  std::string s = "ABC";
  // Overwrites in place and never lengthens the text: of "XYZ" only two characters fit from column
  // 2.
  SetMid(s, 2, "XYZ");
  EXPECT_EQ(s, "AXY");
  EXPECT_EQ(InStr("A>B:C", ":"), 4);
  EXPECT_EQ(InStr("A>B:C", ":", 5), 0);
  EXPECT_EQ(InStr("ABC", "C", 9), 0);
  EXPECT_EQ(MidView("ABCDEF", 5), "EF");
  EXPECT_EQ(MidView("ABC", 4), "");
  EXPECT_EQ(RTrimView(MidView("AB CD  ", 2)), "B CD");
  EXPECT_EQ(RTrimView("   "), "");
}

TEST(Substrings, ColumnWritesStayInPlaceAndCopyLeftToRight) {
  struct Case {
    const char* before;
    int start;
    const char* value;  // "@a,n": columns a..a+n-1 of the text itself
    const char* after;
  };
  // Unlike Mid, a start of 0 writes nothing. For "@1,4" written at column 3, columns 3 and 4
  // become AB first, and columns 5 and 6 then read those new characters, giving ABABABGH.
  const Case cases[] = {
      {"ABCDEFGH", 3, "xy", "ABxyEFGH"},   {"ABCDEFGH", 7, "xyz", "ABCDEFxy"},
      {"ABCDEFGH", 9, "x", "ABCDEFGH"},    {"ABCDEFGH", 0, "x", "ABCDEFGH"},
      {"ABCDEFGH", 1, "", "ABCDEFGH"},     {"", 1, "x", ""},
      {"ABCDEFGH", 3, "@1,4", "ABABABGH"},  // a part of itself, later in the text
      {"ABCDEFGH", 1, "@3,4", "CDEFEFGH"},  // a part of itself, earlier
      {"ABCDEFGH", 5, "@1,4", "ABCDABCD"},
  };
  for (const Case& c : cases) {
    std::string s = c.before;
    std::string_view v = c.value;
    // The view has to point into s, not into c.before, or source and target would not overlap.
    // Start and length are single digits.
    if (v.starts_with("@")) v = MidView(s, v[1] - '0', v[3] - '0');
    SetMid(s, c.start, v);
    EXPECT_EQ(s, c.after) << c.before << " " << c.start << " " << c.value;
  }
}

TEST(Substrings, TrailingBlanksGoInEveryLength) {
  for (int text = 0; text <= 20; ++text) {
    for (int blanks = 0; blanks <= 20; ++blanks) {
      // The blank before y must survive, as only the run at the end goes. With text = 0 the whole
      // string is blanks.
      const std::string body = std::string(static_cast<size_t>(text), 'x') + (text ? " y" : "");
      const std::string s = body + std::string(static_cast<size_t>(blanks), ' ');
      EXPECT_EQ(RTrimView(s), body) << text << " " << blanks;
      EXPECT_EQ(RTrim(s), body) << text << " " << blanks;
    }
  }
}

// The trim reads the text a word at a time: the last non-blank at every
// place of a word, characters that differ from a blank in one bit only or
// are zero, and runs of blanks over several words.
TEST(Substrings, TrailingBlanksGoWhateverTheLastCharacter) {
  // The byte-by-byte reference for the word-wise trim.
  auto plain = [](std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  // A blank is 0x20. 0x21, 0x30, 0x60, 0xa0 and zero each differ from it in a single bit, which a
  // word-wide comparison could confuse.
  const char lasts[] = {'x', '\0', '!', '\x60', '\xa0', '\x30', '\xff', '\t', '\x21'};
  for (int before = 0; before <= 20; ++before) {
    for (char last : lasts) {
      for (int blanks = 0; blanks <= 40; ++blanks) {
        std::string s(static_cast<std::size_t>(before), 'a');
        // A leading blank must stay. The remainder test implies before >= 1, so s[0] exists.
        if (before % 3 == 1) s[0] = ' ';
        s += last;
        s.append(static_cast<std::size_t>(blanks), ' ');
        const std::string_view v = RTrimView(s);
        ASSERT_EQ(v, plain(s)) << before << " " << int(last) << " " << blanks;
        // The result must still begin at the first character of s: nothing is copied or skipped in
        // front.
        ASSERT_EQ(v.data(), s.data());
        ASSERT_EQ(RTrimView(std::string(static_cast<std::size_t>(before + blanks), ' ')), "");
      }
    }
  }
}

// Only a to z change: the brace just after z and the byte 0xe9 stay. UpperEquals must give the
// same answer as converting first, also for texts one character short, one too long or one letter
// off.
TEST(UpperCase, LettersOnlyAndTheComparisonAgrees) {
  EXPECT_EQ(UCase("ack:1 {z}\xe9"), "ACK:1 {Z}\xe9");
  const char* texts[] = {":ack", ":ACK", ":Ack", ":ac", ":acks", "?toka?", "?TOKA?", "?tokb?"};
  for (const char* t : texts) {
    EXPECT_EQ(UpperEquals(t, ":ACK"), UCase(t) == ":ACK") << t;
    EXPECT_EQ(UpperEquals(t, "?TOKA?"), UCase(t) == "?TOKA?") << t;
  }
}

// Fit returns exactly the asked width, so the 12 characters of "N0CALL-15XYZ" lose their last two.
TEST(FixedWidth, PadsAndCuts) {
  EXPECT_EQ(Fit("N0CALL", 10), "N0CALL    ");
  EXPECT_EQ(Fit("N0CALL-15XYZ", 10), "N0CALL-15X");
  EXPECT_EQ(RTrim("AB  "), "AB");
  EXPECT_EQ(Trim("  "), "");
}

// Int goes down and Fix goes toward zero, which differs only for negative fractions. RoundEven
// sends a half to the even neighbour, so 2.5 and 3.5 move in opposite directions.
TEST(Rounding, IntFixAndHalvesToEven) {
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
  EXPECT_EQ(RoundEven(-2.5), -2);
}

}  // namespace
}  // namespace toka
