/*
 * Feeds key scripts to `ParseKeyScript` and compares the resulting steps, in order, with expected
 * ones. A script mixes plain characters with braced names and actions, and the parser fills a step
 * list on success or an error text on failure. Both tests give each script a fresh list and error
 * string, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include "platform/headless/KeyScript.h"

namespace toka {
namespace {

// The NUL is built by count because a "\0" literal would convert to an empty string. Ext(72) is
// thus two bytes, 0 and 72.
std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

using K = KeyStep::Kind;

TEST(KeyScript, ParsesKeysNamesAndActions) {
  struct Case {
    std::string script;
    std::vector<KeyStep> steps;
  };
  // Edge cases sit at the end: line breaks in a script give no step, and "{{}" is two plain keys
  // because a closing brace outside a name stands for itself.
  const Case cases[] = {
      {"Qy", {{K::Key, "Q"}, {K::Key, "y"}}},
      {"{Enter}{Esc}{Tab}{Bksp}{Space}",
       {{K::Key, "\r"}, {K::Key, "\x1b"}, {K::Key, "\t"}, {K::Key, "\b"}, {K::Key, " "}}},
      {"{Up}{Down}{Left}{Right}",
       {{K::Key, Ext(72)}, {K::Key, Ext(80)}, {K::Key, Ext(75)}, {K::Key, Ext(77)}}},
      {"{PgUp}{PgDn}{Home}{End}{Ins}",
       {{K::Key, Ext(73)},
        {K::Key, Ext(81)},
        {K::Key, Ext(71)},
        {K::Key, Ext(79)},
        {K::Key, Ext(82)}}},
      {"{Ctrl-PgUp}{Ctrl-PgDn}", {{K::Key, Ext(132)}, {K::Key, Ext(118)}}},
      {"{F1}{F7}{F10}", {{K::Key, Ext(59)}, {K::Key, Ext(65)}, {K::Key, Ext(68)}}},
      {"{Alt-A}{Alt-B}{Alt-E}{Alt-F}{Alt-S}{Alt-T}{Alt-X}",
       {{K::Key, Ext(30)},
        {K::Key, Ext(48)},
        {K::Key, Ext(18)},
        {K::Key, Ext(33)},
        {K::Key, Ext(31)},
        {K::Key, Ext(20)},
        {K::Key, Ext(45)}}},
      {"{Ctrl-A}{ctrl-c}{CTRL-Z}", {{K::Key, "\x01"}, {K::Key, "\x03"}, {K::Key, "\x1a"}}},
      {"{wait 2.5}x", {{K::Wait, "", 2.5}, {K::Key, "x"}}},
      {"{shot a b.png}{text t.txt}{state s.txt}",
       {{K::Shot, "a b.png"}, {K::Text, "t.txt"}, {K::State, "s.txt"}}},
      {"a\r\nb\n", {{K::Key, "a"}, {K::Key, "b"}}},
      {"{{}", {{K::Key, "{"}, {K::Key, "}"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<KeyStep> steps;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(c.script, steps, error)) << c.script << ": " << error;
    EXPECT_EQ(steps, c.steps) << c.script;
  }
}

// "ab{Enter" starts with two good keys, yet the missing brace fails the whole script.
TEST(KeyScript, RejectsUnknownNamesAndBadActions) {
  for (std::string bad :
       {"{Foo}", "ab{Enter", "{wait}", "{wait x}", "{wait -1}", "{shot }", "{F11}", "{Alt-1}"}) {
    std::vector<KeyStep> steps;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(bad, steps, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace toka
