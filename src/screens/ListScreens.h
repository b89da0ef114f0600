// The full-screen list pages: ALL, HEARD LOG, LATEST, POSITIONS,
// DIGIPEATERS / DX mail, bulletins and VIEW, their paging, the hook cursor
// and the commands on hooked LATEST entries. Each screen is drawn once per
// command; the first-shown indices in app.scr persist between visits.
#pragma once

#include <string>

namespace toka {

struct App;
struct StationLists;

// Key A (header wanted) and after the DX-spot filter dialog. With a station
// hooked only its own ALL entries are listed, without paging.
void ShowAllList(App& app, bool header);
void ShowHeardLog(App& app);
// Keys L and ">" (the last command ">" shows whole 120-character entries).
void ShowLatest(App& app);
void ShowPositions(App& app);
// DIGIPEATERS, or the DX mail list in DX-cluster mode.
void ShowDigipeaters(App& app);
void ShowBulletins(App& app);
// Alt-E: empties the bulletin list and shows it; false (and nothing done)
// when the bulletin screen is not showing.
bool EraseBulletins(App& app);
// The ALL entries of one LATEST station.
void ShowOnlyFrom(App& app, int latestIndex);
// Key V with the dump of the VIEW buffer; without it only the banner.
void ShowView(App& app, bool dump);
// FILE "OrderLsts": LATEST list and P-List by time of receipt, then LATEST.
void OrderLists(App& app);
// Enter on an "LS" screen.
void HookedLListCommand(App& app);

// The paging rule of every list: clamps first (kept) to 0 when it ran out
// of 0..count, shows "Pg n of m" when count > 16, leaves the cursor at row
// 6 and returns the last entry shown (at most first + 16).
int PageWindow(App& app, int& first, int count);
// PgUp/PgDn/Home on a list screen (step -16, +16, 0); false when the
// current screen is not a paged list.
bool ListPaging(App& app, int step);

// Remembers the direction of an Up or Down on a list for RepeatListStep.
void NoteListStep(App& app, int step);

// Up/Down on an "LS" or "POSITS" screen.
void MoveHookCursor(App& app, int rows);
// Draws the hook cursor at its place (colour 0 erases it).
void DrawHookCursor(App& app, int colour);
// The entry under the hook cursor (LATEST index on "LS" screens, P-List
// index on "POSITS"), or -1 when the cursor is off the rows 6..22.
int HookCursorEntry(const App& app);
// Text row of the hook cursor.
int HookCursorRow(const App& app);

// The POSITIONS row of P-List entry i: columns 1-9, the flag (T, A, #)
// and columns 11-80.
std::string PositionsRow(const App& app, int index);
// Rewrites the POSITIONS rows from entry `index` to the last one shown.
void WritePositionsRows(App& app, int index);

// HEARD LOG counts of LATEST entry `station` for the newest `slots` hour
// slots, newest first: two characters and a blank each, " . " for none.
std::string HeardCells(const StationLists& lists, int station, int slots);

// Deletes LATEST entry `index` with its raw header and HEARD LOG counts;
// false (nothing changed) for entry 0 or an index past the count.
bool DeleteLatestEntry(App& app, int index);

}  // namespace toka
