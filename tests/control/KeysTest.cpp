/*
 * Checks how a typed key becomes a command, without building a station. NormaliseKey folds the
 * key, and LookupKey combines the result with a KeyContext of screen mode, hooked entry and help
 * flag to give a KeyCommand, which is compared whole. Keys whose command varies with the context
 * are tested apart from those with a fixed binding, and SavedViewSlot is checked on its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/Keys.h"

namespace toka {
namespace {

using A = KeyAction;

// An extended key is two characters, a NUL and then the scan code. The NUL is built by count
// because a "\0" literal would convert to an empty string.
std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

// hooked is -1 for no station, 0 for the own one and higher for another. Members left out of
// expected take their defaults, and the comparison covers them too.
struct Case {
  std::string key;  // as typed
  std::string mode;
  int hooked;
  bool help;
  KeyCommand expected;
};

// Every key whose command depends on the screen, the hooked station or the
// help list, on each kind of screen.
TEST(KeyTable, CommandsDependOnTheScreen) {
  // A paging key carries its zoom factor even where it scrolls: 81 on POSITS gives a step of 16
  // and still 0.5. Key 132 on a list has a step of 0. BLTNS and VIEW zoom like the map. Open help
  // turns the up and down arrows into help scrolling on the map, but on a list they go on moving
  // the hook cursor.
  const std::vector<Case> cases = {
      // Enter
      {"\r", "POSITS", -1, false, {A::PListCommand}},
      {"\r", "LSH", -1, false, {A::LListCommand}},
      {"\r", "LATEST", -1, false, {A::None}},
      {"\r", "MAP", -1, false, {A::HookAtCursor}},
      {"\r", "VIEW", -1, false, {A::None}},
      {"\r", "POSITS-J", -1, false, {A::None}},
      // D and K need a station other than the own one hooked
      {"D", "MAP", 3, false, {A::DeleteHooked}},
      {"D", "MAP", 0, false, {A::ShowDigipeaters}},
      {"d", "MAP", -1, false, {A::ShowDigipeaters}},
      {"K", "POSITS", 2, false, {A::KillHooked}},
      {"k", "MAP", 0, false, {A::KillFrom}},
      // paging keys: lists scroll, everything else zooms about the cursor
      {Ext(81), "MAP", -1, false, {A::Zoom, 0, 0, 0.5f}},
      {Ext(81), "POSITS", -1, false, {A::PageList, 16, 0, 0.5f}},
      {Ext(73), "LSD", -1, false, {A::PageList, -16, 0, 2}},
      {Ext(73), "DXmsgs", -1, false, {A::PageList, -16, 0, 2}},
      {Ext(81), "ALL", -1, false, {A::PageList, 16, 0, 0.5f}},
      {Ext(73), "VIEW", -1, false, {A::Zoom, 0, 0, 2}},
      {Ext(73), "BLTNS", -1, false, {A::Zoom, 0, 0, 2}},
      {Ext(132), "MAP", -1, false, {A::Zoom, 0, 0, 8}},
      {Ext(132), "LSH", -1, false, {A::PageList, 0, 0, 8}},
      {Ext(118), "MAP", -1, false, {A::Zoom, 0, 0, 0.125f}},  // arrives upper-cased
      {Ext(71), "MAP", -1, false, {A::Zoom, 0, 0, 1}},
      {Ext(71), "POSITS", -1, false, {A::PageList, 0, 0, 1}},
      // arrows
      {Ext(72), "POSITS", -1, false, {A::MoveHookCursor, -1}},
      {Ext(80), "LSH", -1, true, {A::MoveHookCursor, 1}},
      {Ext(72), "MAP", -1, true, {A::ScrollHelp, -3}},
      {Ext(80), "MAP", -1, true, {A::ScrollHelp, 3}},
      {Ext(72), "MAP", -1, false, {A::MoveCursor, 0, -5}},
      {Ext(80), "VIEW", -1, false, {A::MoveCursor, 0, 5}},
      {Ext(77), "MAP", -1, false, {A::MoveCursor, 5, 0}},
      {Ext(75), "MAP", -1, false, {A::MoveCursor, -5, 0}},
      {Ext(77), "POSITS", -1, false, {A::RepeatListStep}},
      {Ext(75), "MAP", -1, true, {A::RepeatListStep}},
      // Insert needs a hooked station, the own one counts
      {Ext(82), "MAP", -1, false, {A::None}},
      {Ext(82), "MAP", 0, false, {A::MoveHookedStation}},
      // Alt-E only on the bulletins screen
      {Ext(18), "BLTNS", -1, false, {A::EmptyBulletins}},
      {Ext(18), "MAP", -1, false, {A::None}},
  };
  for (const Case& c : cases) {
    KeyContext ctx{c.mode, c.hooked, c.help};
    // The last character identifies an extended key in the failure text, since the first is a NUL.
    EXPECT_EQ(LookupKey(NormaliseKey(c.key), ctx), c.expected)
        << "key " << static_cast<int>(c.key.back()) << " on " << c.mode;
  }
}

TEST(KeyTable, FixedBindings) {
  // These rows run on both MAP and POSITS with nothing hooked, so a key belongs here only if its
  // command is the same on both. 1 and 3 give None because odd digits are matched by SavedViewSlot
  // instead. "AB" has the length of an extended key but no leading NUL, so it must find nothing.
  const std::vector<std::pair<std::string, KeyCommand>> cases = {
      {"a", {A::ShowAll}},
      {"B", {A::ShowBulletins}},
      {"c", {A::ControlsMenu}},
      {"E", {A::EraseTo}},
      {"f", {A::FileMenu}},
      {"G", {A::GoToStation}},
      {"h", {A::ShowHeardLog}},
      {"?", {A::ShowReadmeList}},
      {"i", {A::InputsMenu}},
      {"J", {A::ShowJustMenu}},
      {"l", {A::ShowLatest}},
      {">", {A::ShowLatest}},
      {"m", {A::MapMenu}},
      {"N", {A::NextWxStation}},
      {"o", {A::OperationsMenu}},
      {"P", {A::ShowPositions}},
      {"q", {A::Quit}},
      {"R", {A::ReadMail}},
      {" ", {A::ShowMap}},
      {"#", {A::ShowMarked}},
      {"*", {A::ShowMarked}},
      {"s", {A::SendMessage}},
      {"T", {A::Traffic}},
      {"u", {A::UnprotoPath}},
      {"V", {A::ShowView}},
      {"w", {A::WxMenu}},
      {"X", {A::TransmitNow}},
      {"y", {A::Toggle3D}},
      {"Z", {A::None}},
      {"z", {A::None}},
      {"+", {A::Browse, 1}},
      {"-", {A::Browse, -1}},
      {"8", {A::CursorStep, 1, 0}},
      {"2", {A::CursorStep, -1, 0}},
      {"6", {A::CursorStep, 0, -1}},
      {"4", {A::CursorStep, 0, 1}},
      {"1", {A::None}},
      {"3", {A::None}},
      {"\x0e", {A::Netcon}},
      {"\t", {A::RedrawStatus}},
      {"\x1b", {A::CursorToCentre}},
      {Ext(79), {A::HomeView}},
      {Ext(30), {A::DxCalls}},
      {Ext(48), {A::BeaconText}},
      {Ext(33), {A::DxSpotFilter}},
      {Ext(20), {A::Telemetry}},
      {Ext(31), {A::SetupMenu}},
      {Ext(59), {A::ShowReadmeList}},
      {Ext(61), {A::FinerBorders}},
      {Ext(62), {A::CoarserBorders}},
      {Ext(63), {A::FadePoint}},
      {Ext(65), {A::ToggleTextRows}},
      {Ext(67), {A::FitAllStations}},
      {Ext(45), {A::None}},
      {"", {A::None}},
      {"AB", {A::None}},
  };
  for (const auto& [key, expected] : cases) {
    for (std::string mode : {"MAP", "POSITS"}) {
      KeyContext ctx{mode, -1, false};
      EXPECT_EQ(LookupKey(NormaliseKey(key), ctx), expected) << "[" << key << "] on " << mode;
    }
  }
}

// Folding works on the scan code as if it were a letter: 118 is the code of v and becomes 86, that
// of V. A binding for such a key must therefore be looked up under 86. 72 is already the code of
// H, and 132 lies outside ASCII, so both stay.
TEST(KeyTable, UpperCasingReachesTheScanCode) {
  EXPECT_EQ(NormaliseKey("x"), "X");
  EXPECT_EQ(NormaliseKey(Ext(118)), Ext('V'));
  EXPECT_EQ(NormaliseKey(Ext(132)), Ext(132));
  EXPECT_EQ(NormaliseKey(Ext(72)), Ext(72));
}

// Slot 0 means that the key recalls no view. The whole key has to match, so "11" gives 0 and not
// slot 1; the even digits 2, 4, 6 and 8 are cursor steps in the table above.
TEST(KeyTable, OddDigitsRecallSavedViews) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"1", 1}, {"3", 3}, {"5", 5}, {"7", 7}, {"9", 9}, {"2", 0}, {"0", 0}, {"A", 0}, {"11", 0}};
  for (auto& [key, slot] : cases) EXPECT_EQ(SavedViewSlot(key), slot) << key;
}

}  // namespace
}  // namespace toka
