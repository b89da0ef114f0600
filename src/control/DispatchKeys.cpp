// The command dispatcher: one key per main-loop pass.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Keys.h"
#include "map/MapView.h"

namespace toka {

namespace {

// The screen saver left a blank screen: the first key brings the map and the
// bottom lines back before it acts, whatever it does itself.
void WakeScreen(App& app) {
  app.loop.screenSaved = false;
  ShowMap(app);
  DrawStatusLine(app);
}

}  // namespace

void RunCommandKey(App& app, const std::string& raw) {
  if (raw.empty()) return;
  if (app.loop.screenSaved) WakeScreen(app);
  std::string key = NormaliseKey(raw);
  app.cmd.lastCommand = key;
  int slot = SavedViewSlot(key);
  if (slot != 0 && app.settings.views[slot].lat != 0) RecallView(app, slot);
  KeyContext ctx{app.screen.screenMode, app.lists.hooked, HelpListShown(app)};
  RunKeyCommand(app, LookupKey(key, ctx));
  app.cmd.command.clear();
  app.cmd.lastCommand.clear();
  AfterCommand(app, key);
}

void Dispatch(App& app) {
  CommandState& c = app.cmd;
  // A key saved by the map redraw goes first; the keyboard keeps its own.
  if (!c.pendingKey.empty()) {
    c.command = c.pendingKey;
    c.pendingKey.clear();
  } else if (c.command.empty()) {
    c.command = app.plat.keyboard().inkey();
  }
  CursorReadoutStep(app);
  if (c.command.empty()) return;
  std::string key = c.command;
  RunCommandKey(app, key);
}

}  // namespace toka
