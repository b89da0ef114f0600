// Thirteen named digipeater paths: saved from the current UNPROTO path,
// listed, and switched to with one key.
#include "control/App.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "screens/ListFrame.h"
#include "tnc/Tnc.h"

namespace toka {

namespace {

// A key's position here, plus one, is its slot in digiPaths: N is slot 1 and R slot 13. Reordering
// the keys would move where SavePath stores a path.
constexpr std::string_view kKeys = "NESW1234BDHOR";
constexpr int kSlotWidth = 64;
constexpr int kTitleColour = 9;

void ListPaths(App& app) {
  Display& d = app.plat.display();
  ClearListScreen(app);
  app.screen.screenMode = "DIGipath";
  d.box(0, 0, 639, static_cast<int>(2.3 * app.screen.rowHeight), kTitleColour, true);
  d.locate(2, 3);
  d.print(" DIGIPEATER PATHS SAVED ", false);
  int row = 4;
  for (int i = 1; i <= static_cast<int>(kKeys.size()); ++i) {
    const std::string& slot = app.settings.digiPaths[i];
    // Empty slots are passed over without advancing the row, so the list has no gaps.
    if (Trim(slot).empty()) continue;
    d.locate(row++, 1);
    d.print(slot, false);
  }
}

void SavePath(App& app) {
  const std::string key =
      PromptKey(app, "SAVE WHICH?  N,E,S,W,1NE,2SE,3SW,4NW, Big, Dirct, Hf, Omni, Relay");
  std::string saved;
  // An empty or longer answer finds no slot; nothing is then saved, and the box shows LOADED with
  // no path after it.
  const size_t slot = key.size() == 1 ? kKeys.find(key[0]) : std::string_view::npos;
  if (slot != std::string_view::npos) {
    // The key and a colon take the first two of the 64 characters, leaving 62 for the path;
    // SelectPath relies on this layout when it reads the path from character 3.
    saved = Left(key + ":" + app.settings.unprotoPath, kSlotWidth);
    app.settings.digiPaths[slot + 1] = saved;
  }
  PromptBox(app);
  app.plat.display().print("LOADED " + saved, false);
}

void SelectPath(App& app, const std::string& key) {
  // A blank slot is empty: Space must not pick it and wipe the path.
  int found = 0;
  for (int i = 1; i <= static_cast<int>(kKeys.size()) && !found; ++i) {
    const std::string& slot = app.settings.digiPaths[i];
    // The match is on the first character stored in the slot, not on the slot's position, and the
    // lowest matching slot wins.
    if (!key.empty() && !Trim(slot).empty() && At(slot, 1) == key[0]) found = i;
  }
  if (found) {
    // Ctrl-C takes the TNC from converse to command mode, where UNPROTO is understood; conv goes
    // back afterwards. The pauses give it time between the steps, and without the mode change the
    // command would be taken as text to transmit.
    SendTnc(app, "\x03");
    PauseScaled(app, 0.1f);
    app.settings.unprotoPath = RTrim(Mid(app.settings.digiPaths[found], 3));
    SendTnc(app, UnprotoCommand("UNPROTO", app.settings, app.settings.unprotoPath) + "\r");
    PauseScaled(app, 0.1f);
    SendTnc(app, "conv\r");
  } else {
    PromptBox(app);
    app.plat.display().print(
        "NO Digipath saved under that name.  Use OPS-DIGI-V to save a Digipath.", false);
  }
  DrawControlsLine(app);
}

}  // namespace

void DigiPathDialog(App& app) {
  const std::string key =
      PromptKey(app, "SELECT: N,E,S,W,1NE,2SE,3SW,4NW, Big, Dirct, Hf, Omni, Relay, (List,saVe)");
  // V and L are not among the path keys, so these two commands hide no saved path.
  if (key == "V")
    SavePath(app);
  else if (key == "L")
    ListPaths(app);
  else
    SelectPath(app, key);
}

}  // namespace toka
