// Backup, track-history and beacon-log state.
#pragma once

namespace toka {

struct FilesState {};

}  // namespace toka
