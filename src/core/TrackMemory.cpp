// Recording P-List updates and the Track Memory of past positions.
#include <cmath>
#include <cstdint>

#include "core/StationLists.h"

namespace toka {

namespace {

// Latitude DDMM.mm or longitude DDDMM.mm read as one plain number.
Single Coordinate(std::string_view record, int col, int len) {
  const std::string_view field = MidView(record, col, len);
  std::uint32_t hundredths;
  // The quick reading needs len - 3 digits before the point: four for a 7-character field, five
  // for an 8-character one. Any other form falls back to Val.
  if (ReadHundredths(field, static_cast<std::size_t>(len - 3), hundredths))
    return S(hundredths / 100.0);
  return S(Val(field));
}

bool Moved(std::string_view a, std::string_view b, int col, int len, Single threshold) {
  return std::fabs(Coordinate(a, col, len) - Coordinate(b, col, len)) > threshold;
}

}  // namespace

bool RecordChanged(std::string_view oldRecord, std::string_view newRecord, bool filter30ft) {
  // Fields step by 0.01 minute, so 0.005 catches a single step, while 0.04 lets up to three steps
  // pass as unmoved.
  const Single threshold = filter30ft ? 0.005f : 0.04f;
  const char symbol = At(newRecord, 44);
  if (filter30ft && (symbol == '_' || symbol == '\\')) return true;
  if (Moved(newRecord, oldRecord, 26, 7, threshold)) return true;
  if (Moved(newRecord, oldRecord, 35, 8, threshold)) return true;
  return RTrimView(MidView(newRecord, 44)) != RTrimView(MidView(oldRecord, 44));
}

void RecordPListEntry(StationLists& l, int k, std::string_view record, bool filter30ft,
                      const std::function<void()>& writeTrackHistory) {
  if (k < 0 || k >= kPListSlots) return;
  // Must run before StoreRecord overwrites the slot. Unchanged records are stored too, so each
  // comparison is with the previous report, and small steps below the threshold do not add up.
  const bool changed = RecordChanged(l.plist[k], record, filter30ft);
  if (changed && k == l.alarm) l.alarmFlag = true;
  StoreRecord(l.plist[k], record, kPListWidth);
  if (!changed) return;
  if (l.trackCount >= kTrackFull) {
    if (writeTrackHistory) writeTrackHistory();
    // The history callback runs before the track is overwritten. The track then restarts from the
    // P-List, capped one below kTrackFull so the new record still fits.
    const int n = std::min(std::max(l.plistCount, 0), kTrackFull - 1);
    for (int i = 1; i <= n; ++i) StoreRecord(l.track[i], l.plist[i], kTrackWidth);
    l.trackCount = n;
  }
  l.trackCount = std::max(l.trackCount, 0) + 1;
  StoreRecord(l.track[l.trackCount], record, kTrackWidth);
}

}  // namespace toka
