// The keyboard tables: which command a key runs on which screen. Pure
// functions of the upper-cased key text and a small context, so that every
// binding can be checked without running the command.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

enum class KeyAction {
  None,
  // Single keys.
  PListCommand,     // Enter on "POSITS"
  LListCommand,     // Enter on an "LS" screen
  HookAtCursor,     // Enter on the map
  ShowAll,          // A
  ShowBulletins,    // B
  ControlsMenu,     // C
  DeleteHooked,     // D with a station other than the own one hooked
  ShowDigipeaters,  // D otherwise
  EraseTo,          // E
  FileMenu,         // F
  GoToStation,      // G
  ShowHeardLog,     // H
  ShowReadmeList,   // ? and F1
  InputsMenu,       // I
  ShowJustMenu,     // J
  KillHooked,       // K with a station other than the own one hooked
  KillFrom,         // K otherwise
  ShowLatest,       // L or >
  MapMenu,          // M
  NextWxStation,    // N
  OperationsMenu,   // O
  ShowPositions,    // P
  Quit,             // Q
  ReadMail,         // R
  ShowMap,          // space
  ShowMarked,       // # or *
  SendMessage,      // S
  Traffic,          // T
  UnprotoPath,      // U
  ShowView,         // V
  WxMenu,           // W
  TransmitNow,      // X
  Toggle3D,         // Y
  Browse,           // + / -: a = +1 / -1
  CursorStep,       // digits 8 2 6 4: a = north steps, b = west steps
  Netcon,           // Ctrl-N
  RedrawStatus,     // Tab
  CursorToCentre,   // Escape
  // Paging keys.
  PageList,  // a = list step (factor: the zoom of the same key on the map)
  Zoom,      // factor
  // Extended keys.
  MoveHookedStation,  // Insert with a station hooked
  MoveCursor,         // a = dx, b = dy pixels
  MoveHookCursor,     // a = rows
  ScrollHelp,         // a = entries
  RepeatListStep,     // Right / Left where Up and Down act on a list
  HomeView,           // End
  DxCalls,            // Alt-A
  BeaconText,         // Alt-B
  EmptyBulletins,     // Alt-E on "BLTNS"
  DxSpotFilter,       // Alt-F
  Telemetry,          // Alt-T
  SetupMenu,          // Alt-S
  FinerBorders,       // F3
  CoarserBorders,     // F4
  FadePoint,          // F5
  ToggleTextRows,     // F7
  FitAllStations,     // F9
};

struct KeyCommand {
  KeyAction action = KeyAction::None;
  int a = 0;
  int b = 0;
  Single factor = 1;
  bool operator==(const KeyCommand&) const = default;
};

// What the bindings depend on besides the key.
struct KeyContext {
  std::string_view screenMode;
  int hooked = -1;         // hooked P-List index, -1 none
  bool helpShown = false;  // the on-screen help list is up
};

// Scan codes of the extended keys ("\0" + code), as the keyboard sends them.
namespace scan {
inline constexpr char kF1 = 59, kF3 = 61, kF4 = 62, kF5 = 63, kF7 = 65, kF9 = 67;
inline constexpr char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79;
inline constexpr char kDown = 80, kPgDn = 81, kInsert = 82;
inline constexpr char kAltA = 30, kAltB = 48, kAltE = 18, kAltF = 33, kAltS = 31, kAltT = 20;
inline constexpr char kCtrlPgUp = static_cast<char>(132), kCtrlPgDn = 118;
}  // namespace scan

inline constexpr char kCtrlN = 14;
inline constexpr char kTab = 9;
inline constexpr char kEscape = 27;

// The key as the dispatcher sees it: upper-cased, the scan-code character of
// an extended key included (Ctrl-PgDn arrives as "\0V").
std::string NormaliseKey(std::string_view raw);

// Screens whose paging keys scroll a list instead of zooming the map.
bool IsPagedList(std::string_view screenMode);
// Screens on which Up and Down move the hook cursor.
bool IsHookList(std::string_view screenMode);

// The saved view a digit key recalls before its table entry: 1, 3, 5, 7 or
// 9, else 0.
int SavedViewSlot(std::string_view key);

// The command bound to a normalised key in a context.
KeyCommand LookupKey(std::string_view key, const KeyContext& ctx);

// Runs a looked-up command.
void RunKeyCommand(App& app, const KeyCommand& command);

}  // namespace toka
