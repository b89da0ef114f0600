// Drawing stations, objects and tracks on the map.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;
struct RecordPosition;

// Draws one P-List record. replay: nonzero while a track is replayed;
// mark: the entry's special-display mark; level: DF signal level index;
// mode: 0 ordinary, 1 new position of an updated station, 2 its old position.
void DrwUnit(App& app, int replay, const std::string& record, Single mark,
             const std::string& selection, int level, int mode);
// DrwUnit of a record whose position was read already (ReadPosition).
void DrwUnitAt(App& app, const RecordPosition& pos, int replay, const std::string& record,
               Single mark, const std::string& selection, int level, int mode);
// The map side of every P-List update: uses the current P-List index and
// the plot buffer in app.lists.
void PlotStation(App& app);
// Every P-List entry 0..count in index order.
void DrawAllStations(App& app);
// The banner of the SHOW JUST display.
void FilterBanner(App& app);
// Enter on the map: hooks (or unhooks) the station at the cursor.
void HookAtCursor(App& app);
// + and - on the map: step is +1 or -1.
void BrowseStations(App& app, int step);
// Puts the cursor on entry i, re-centres the map (unless the last command
// is "G") and shows the entry.
void ShowStation(App& app, int index);
// A station's label beside its symbol at (x, y).
void CallLabel(App& app, Single x, Single y, char symbol, Single age, Single mark,
               std::string_view text);
// Age in hours 0..48 of an 8-character time field (zone letter, DDHHMM,
// zone mark) against the current receipt stamp.
Single AgeHours(const App& app, std::string_view timeField);

}  // namespace toka
