// The single-key, paging and extended-key tables.
#include "control/Keys.h"

#include <array>

namespace toka {

namespace {

using A = KeyAction;

// Serves both tables: key is a plain character in one and a scan code in the other.
struct Binding {
  char key;
  KeyCommand command;
};

// Keys whose command does not depend on the screen.
constexpr std::array kSingleKeys = {
    Binding{'A', {A::ShowAll}},
    Binding{'B', {A::ShowBulletins}},
    Binding{'C', {A::ControlsMenu}},
    Binding{'E', {A::EraseTo}},
    Binding{'F', {A::FileMenu}},
    Binding{'G', {A::GoToStation}},
    Binding{'H', {A::ShowHeardLog}},
    Binding{'?', {A::ShowReadmeList}},
    Binding{'I', {A::InputsMenu}},
    Binding{'J', {A::ShowJustMenu}},
    Binding{'L', {A::ShowLatest}},
    Binding{'>', {A::ShowLatest}},
    Binding{'M', {A::MapMenu}},
    Binding{'N', {A::NextWxStation}},
    Binding{'O', {A::OperationsMenu}},
    Binding{'P', {A::ShowPositions}},
    Binding{'Q', {A::Quit}},
    Binding{'R', {A::ReadMail}},
    Binding{' ', {A::ShowMap}},
    Binding{'#', {A::ShowMarked}},
    Binding{'*', {A::ShowMarked}},
    Binding{'S', {A::SendMessage}},
    Binding{'T', {A::Traffic}},
    Binding{'U', {A::UnprotoPath}},
    Binding{'V', {A::ShowView}},
    Binding{'W', {A::WxMenu}},
    Binding{'X', {A::TransmitNow}},
    Binding{'Y', {A::Toggle3D}},
    Binding{'+', {A::Browse, 1}},
    Binding{'-', {A::Browse, -1}},
    Binding{'8', {A::CursorStep, 1, 0}},
    Binding{'2', {A::CursorStep, -1, 0}},
    Binding{'6', {A::CursorStep, 0, -1}},
    Binding{'4', {A::CursorStep, 0, 1}},
    Binding{kCtrlN, {A::Netcon}},
    Binding{kTab, {A::RedrawStatus}},
    Binding{kEscape, {A::CursorToCentre}},
};

// Extended keys whose command does not depend on the screen.
constexpr std::array kExtendedKeys = {
    Binding{scan::kEnd, {A::HomeView}},      Binding{scan::kAltA, {A::DxCalls}},
    Binding{scan::kAltB, {A::BeaconText}},   Binding{scan::kAltF, {A::DxSpotFilter}},
    Binding{scan::kAltT, {A::Telemetry}},    Binding{scan::kAltS, {A::SetupMenu}},
    Binding{scan::kF1, {A::ShowReadmeList}}, Binding{scan::kF3, {A::FinerBorders}},
    Binding{scan::kF4, {A::CoarserBorders}}, Binding{scan::kF5, {A::FadePoint}},
    Binding{scan::kF7, {A::ToggleTextRows}}, Binding{scan::kF9, {A::FitAllStations}},
};

// One paging key has two meanings: step moves a list, factor zooms the map. The screen decides
// which applies.
struct Paging {
  char code;
  int step;
  Single factor;
};

// Ctrl-PgDn sends code 118, the letter 'v', which NormaliseKey turns into 'V' (86). The row must
// hold the upper-cased value, since kCtrlPgDn itself would not match.
constexpr std::array kPagingKeys = {
    Paging{scan::kPgUp, -16, 2},   Paging{scan::kPgDn, 16, 0.5f},
    Paging{scan::kCtrlPgUp, 0, 8}, Paging{'V', 0, 0.125f},  // Ctrl-PgDn, upper-cased
    Paging{scan::kHome, 0, 1},
};

// Searches in table order and returns the first match; a key that is not found gives the default
// command, whose action is None.
template <size_t N>
KeyCommand Find(const std::array<Binding, N>& table, char key) {
  for (const Binding& b : table)
    if (b.key == key) return b.command;
  return {};
}

// Keys that depend on the screen or the hook are decided here and are absent from kSingleKeys; the
// others come from the table.
KeyCommand SingleKey(char key, const KeyContext& ctx) {
  switch (key) {
    case '\r':
      if (ctx.screenMode == "POSITS") return {A::PListCommand};
      if (ctx.screenMode.starts_with("LS")) return {A::LListCommand};
      if (ctx.screenMode == "MAP") return {A::HookAtCursor};
      return {};
    case 'D':
      // Index 0 (the own station) and -1 (none) both fail this test, so D then lists the
      // digipeaters.
      return {ctx.hooked > 0 ? A::DeleteHooked : A::ShowDigipeaters};
    case 'K':
      return {ctx.hooked > 0 ? A::KillHooked : A::KillFrom};
    default:
      return Find(kSingleKeys, key);
  }
}

KeyCommand ExtendedKey(char code, const KeyContext& ctx) {
  // Paging keys are settled first. PgDn on "POSITS" gives PageList with step 16 and factor 0.5; on
  // "MAP" it gives Zoom with 0.5.
  for (const Paging& p : kPagingKeys) {
    if (p.code != code) continue;
    // The factor travels along with the step because the command falls back to zooming when the
    // list does not take the key.
    if (IsPagedList(ctx.screenMode)) return {A::PageList, p.step, 0, p.factor};
    return {A::Zoom, 0, 0, p.factor};
  }
  bool hookList = IsHookList(ctx.screenMode);
  bool onList = hookList || ctx.helpShown;
  switch (code) {
    case scan::kInsert:
      // Here 0 counts as hooked, unlike for D and K.
      return ctx.hooked >= 0 ? KeyCommand{A::MoveHookedStation} : KeyCommand{};
    case scan::kRight:
      return onList ? KeyCommand{A::RepeatListStep} : KeyCommand{A::MoveCursor, 5, 0};
    case scan::kLeft:
      return onList ? KeyCommand{A::RepeatListStep} : KeyCommand{A::MoveCursor, -5, 0};
    case scan::kUp:
      // The hook list is tested before the help list, so with both present Up and Down move the
      // hook cursor.
      if (hookList) return {A::MoveHookCursor, -1};
      if (ctx.helpShown) return {A::ScrollHelp, -3};
      return {A::MoveCursor, 0, -5};
    case scan::kDown:
      if (hookList) return {A::MoveHookCursor, 1};
      if (ctx.helpShown) return {A::ScrollHelp, 3};
      return {A::MoveCursor, 0, 5};
    case scan::kAltE:
      return ctx.screenMode == "BLTNS" ? KeyCommand{A::EmptyBulletins} : KeyCommand{};
    default:
      return Find(kExtendedKeys, code);
  }
}

}  // namespace

std::string NormaliseKey(std::string_view raw) {
  return UCase(raw);
}

// "DXmsgs" and "ALL" are paged but are not hook lists: PgUp scrolls them, while Up moves the map
// cursor or the help list.
bool IsPagedList(std::string_view mode) {
  return mode.starts_with("LS") || mode == "DXmsgs" || mode == "POSITS" || mode == "ALL";
}

bool IsHookList(std::string_view mode) {
  return mode.starts_with("LS") || mode == "POSITS";
}

int SavedViewSlot(std::string_view key) {
  if (key.size() != 1) return 0;
  char c = key[0];
  // The digit is its own slot number: '7' gives 7. These odd digits have no entry in kSingleKeys,
  // so recalling a view is all they do; 2, 4, 6 and 8 give 0 here and step the cursor.
  return (c == '1' || c == '3' || c == '5' || c == '7' || c == '9') ? c - '0' : 0;
}

// Length tells the two kinds apart: "I" opens the inputs menu, while "\0I" is PgUp, whose scan
// code 73 is the same character. An empty or longer text gives None.
KeyCommand LookupKey(std::string_view key, const KeyContext& ctx) {
  if (key.size() == 1) return SingleKey(key[0], ctx);
  if (key.size() == 2 && key[0] == '\0') return ExtendedKey(key[1], ctx);
  return {};
}

}  // namespace toka
