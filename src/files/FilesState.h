// Backup, track-history, beacon-log, replay and digipeater-path state.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct FilesState {
  // Set by Save so that the track history and beacon log are written even
  // with the auto-log control off; cleared by the write.
  bool writeRequest = false;
  // The last "FREQ..." or "HF..." backup loaded: the name proposed by Save.
  std::string lastFreqName;
  // Cleared by loading any file but BAKS\BACKUP.BK, set again an hour on.
  bool backupAge = true;
  Single backupLoadTime = 0;

  // Track replay.
  Single replayDelay = 0.4f;
  bool replayPaused = false;
};

}  // namespace toka
