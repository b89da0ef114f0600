// Backups, track histories, beacon logs, track replay and the saved
// digipeater paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"

namespace toka {

struct App;
class TextFile;

// A typed name goes into the folder unless its second character is ":" or
// it starts with "\" or ".", in which case it is used as given.
std::string PlaceInDir(std::string_view name, std::string_view dir);
// The reload prompt's answer (upper-cased) as a file name: "B" is the quit
// backup, short digit strings get "FREQ" (VHF) or "HF" (HF) in front, and
// ".BK" is added when there is no "." after the first character.
std::string ReloadName(std::string_view answer, bool hf);

// Appends a record as one line of a file: CR LF after it, and any CR or LF
// inside it turned into a blank.
void AppendFileLine(std::string& text, std::string_view line);
// Writes the lines (each appended by AppendFileLine, one write a line) to a
// temporary name and puts the complete file in the place of the old one. On
// failure the old file stays, the temporary one is removed, and the error
// is raised with the file name (a missing folder as the folder error).
// False on failure.
bool WriteLinesAtomically(App& app, const std::string& name, const std::vector<std::string>& lines);
// The same for text made of whole lines, written at once after the lines of
// an existing file of that name (two track histories or beacon logs written
// in the same minute).
bool AddTextAtomically(App& app, const std::string& name, const std::string& text);

// The lines of a backup file of the lists as they are now.
std::vector<std::string> BackupLines(const App& app);
// Reads a backup file into the lists: replacing them (load) or adding to
// them (append). Bounded: lines are cut to the record widths and every
// list keeps to its capacity.
void ReadBackup(App& app, TextFile& file, bool append);

// Lists the files matching a pattern such as "BAKS\*.*" from the cursor on,
// in the rows above the prompt (the rest counted in a last "(n more)").
void ListFilesOnScreen(App& app, const std::string& pattern);

// The quit save: the backup "BACKUP.BK" (ask: the name prompt first, as Q
// does; without it, as a signal's quit does).
void QuitSave(App& app, bool ask);
// Writes the track history / beacon log now (as Save does), whatever the
// auto-log control says.
void WriteTrackHistoryNow(App& app);
void WriteBeaconLogNow(App& app);
// The FILE menu's ZeroMem.
void ZeroMemCommand(App& app);
// Sets the backup-age flag again an hour after a load (housekeeping).
void BackupAgeStep(App& app);

}  // namespace toka
