#include "core/StationLists.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace toka {

namespace {

template <class List>
void Blank(List& records, int width) {
  for (std::string& r : records) {
    r.reserve(static_cast<size_t>(width));
    r.assign(static_cast<size_t>(width), ' ');
  }
}

template <class List>
void Reserve(List& records, int width) {
  for (std::string& r : records) r.reserve(static_cast<size_t>(width));
}

// The first entry 0..count whose columns 1-10 equal the call padded or cut
// to 10 characters. Builds that keep their checks compare the indexed
// lookup with a plain scan of the records every time.
template <class List>
int Find(const List& records, int count, std::string_view call) {
  const CallKey key = CallKey::OfCall(call);
  const std::size_t last = static_cast<std::size_t>(std::max(count, 0));
  const int found = records.FindFirst(last, key);
#ifndef NDEBUG
  if (found != records.Scan(last, key)) {
    std::fprintf(stderr, "station list lookup of \"%.10s\": %d, a scan gives %d\n",
                 std::string(call).c_str(), found, records.Scan(last, key));
    std::abort();
  }
#endif
  return found;
}

// True when a non-empty text lies inside the record's characters.
bool Inside(std::string_view text, const std::string& record) {
  const auto t = reinterpret_cast<std::uintptr_t>(text.data());
  const auto r = reinterpret_cast<std::uintptr_t>(record.data());
  return !text.empty() && t >= r && t < r + record.size();
}

// Writes text into the columns of a field of the given width and blanks
// the rest of the field.
void PutField(char* to, std::string_view text, std::size_t width) {
  const std::size_t n = std::min(text.size(), width);
  std::copy_n(text.data(), n, to);
  std::memset(to + n, ' ', width - n);
}

// PutField for a field of a fixed width, which a text of at least that
// width fills with one fixed-size copy.
template <std::size_t Width>
void PutFixedField(char* to, std::string_view text) {
  if (text.size() >= Width)
    std::memcpy(to, text.data(), Width);
  else
    PutField(to, text, Width);
}

// Call field, receipt stamp and text, written in place at the slot's width.
void NewRecord(std::string& slot, std::string_view call, std::string_view stamp,
               std::string_view text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  if (slot.size() == w && w >= 17 && !Inside(call, slot) && !Inside(stamp, slot) &&
      !Inside(text, slot)) {
    // Each field once, no blanking first.
    PutFixedField<10>(slot.data(), call);
    PutFixedField<7>(slot.data() + 10, stamp);
    PutField(slot.data() + 17, text, w - 17);
    return;
  }
  StoreRecord(slot, "", width);
  SetMid(slot, 1, call.substr(0, 10));
  SetMid(slot, 11, stamp.substr(0, 7));
  SetMid(slot, 18, text);
}

// RTrimView(record) == trimmed for a text without trailing blanks: the
// record starts with it and holds only blanks after it. Most records
// differ early, so this rarely reads the blank tail the trim would read.
bool ReadsTrimmed(std::string_view record, std::string_view trimmed) {
  // Records that differ do so in their first characters, the call.
  if (!record.empty() && !trimmed.empty() && record[0] != trimmed[0]) return false;
  return record.starts_with(trimmed) && RTrimView(record.substr(trimmed.size())).empty();
}

}  // namespace

StationLists::StationLists() {
  Blank(plist, kPListWidth);
  Blank(latest, kLatestWidth);
  Blank(rawHeaders, kRawHeaderWidth);
  Blank(all, kAllWidth);
  Blank(track, kTrackWidth);
  Blank(bulletins, kBulletinWidth);
  Blank(traffic, kTrafficWidth);
  Reserve(view, 256);
  Reserve(incoming, kIncomingWidth);
  workRecord.assign(kPListWidth, ' ');
  plotBuffer.assign(kPListWidth, ' ');
  beaconLogMarker.reserve(kAllWidth);
  packetTag.reserve(16);
}

StationLists::StationLists(const StationLists& other) : StationListData(other) {
  plistMark.CopyFrom(other.plistMark);
  plistNextUplink.CopyFrom(other.plistNextUplink);
  plistUplinkInterval.CopyFrom(other.plistUplinkInterval);
}

StationLists& StationLists::operator=(const StationLists& other) {
  StationListData::operator=(other);
  plistMark.CopyFrom(other.plistMark);
  plistNextUplink.CopyFrom(other.plistNextUplink);
  plistUplinkInterval.CopyFrom(other.plistUplinkInterval);
  return *this;
}

void StoreRecord(std::string& slot, std::string_view text, int width) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  text = text.substr(0, w);
  if (slot.size() == w) {
    // In place (the text may be a part of the slot itself).
    if (!text.empty()) std::memmove(slot.data(), text.data(), text.size());
    if (text.size() < w) std::memset(slot.data() + text.size(), ' ', w - text.size());
    return;
  }
  slot.assign(text);
  slot.resize(w, ' ');
}

bool IsEmptyRecord(std::string_view record) {
  return record.find_first_not_of(' ') == std::string_view::npos;
}

int FindInPList(StationLists& l, std::string_view call) {
  l.currentPList = Find(l.plist, std::clamp(l.plistCount, 0, kPListSlots - 1), call);
  return l.currentPList;
}

int FindInLatest(StationLists& l, std::string_view call) {
  l.currentLatest = Find(l.latest, std::clamp(l.latestCount, 0, kLatestSlots - 1), call);
  return l.currentLatest;
}

void SettleLookups(StationLists& l) {
  l.plist.Settle();
  l.latest.Settle();
}

int AddToPList(StationLists& l, std::string_view call) {
  l.plistCount = std::max(l.plistCount, 0) + 1;
  l.packetTag = kAddTag;
  const int capacity = std::clamp(l.plistCapacity, 2, kPListSlots - 1);
  if (l.plistCount >= capacity) {
    l.plistCount = capacity;
    DeletePListEntry(l, 1);
  }
  const int k = l.plistCount;
  NewRecord(l.plist[k], call, l.receiptStamp, kNewPListTemplate, kPListWidth);
  l.plistNextUplink[k] = 0;
  l.plistUplinkInterval[k] = 8;
  l.currentPList = k;
  return k;
}

bool DeletePListEntry(StationLists& l, int k) {
  const int count = l.plistCount;
  if (k < 1 || k > count || count > kPListSlots - 1) return true;
  if (k != 1 && At(l.plist[k], 18) == '+') return false;
  // Entries k+1..count move up one place with their values (through the
  // slot table); the last entry stays as it was.
  l.plist.RotateDown(static_cast<size_t>(k), static_cast<size_t>(count) + 1);
  if (k < count) {
    const size_t last = static_cast<size_t>(count);
    l.plist[last] = l.plist[last - 1];
    l.plistMark[last] = l.plistMark[last - 1];
    l.plistNextUplink[last] = l.plistNextUplink[last - 1];
    l.plistUplinkInterval[last] = l.plistUplinkInterval[last - 1];
  }
  l.plistCount = count - 1;
  auto shift = [k](int& marker) {
    if (marker == k)
      marker = -1;
    else if (marker > k)
      --marker;
  };
  shift(l.tracked);
  shift(l.alarm);
  // A pending fix of the deleted station must not land on its neighbour.
  if (l.nmea2Station == k) l.nmea2Station = -1;
  if (l.nmea2Station > k) {
    --l.nmea2Station;
    if (l.nmea2Station == 0) l.nmea2Station = -1;
  }
  l.hooked = -1;
  return true;
}

int AddToLatest(StationLists& l, std::string_view call, std::string_view kind, bool dxClusterMode) {
  const bool dxUser = kind == "DX";
  if (!dxUser) l.packetTag = kAddTag;
  l.latestCount = std::max(l.latestCount, 0) + 1;
  const int capacity = std::clamp(l.latestCapacity, 2, kLatestSlots - 1);
  if (l.latestCount >= capacity) {
    l.latestCount = capacity - 1;
    const int slots = std::clamp(l.heardSlots, 0, kHeardHourSlots - 1);
    // Entries move up one place: the record falling off lands at
    // capacity - 1, which the new entry overwrites.
    l.latest.RotateDown(1, static_cast<size_t>(capacity));
    if (!dxClusterMode) l.rawHeaders.RotateDown(1, static_cast<size_t>(capacity));
    const int last = std::min(capacity, kHeardStations - 1);
    for (int s = 1; s <= slots; ++s)
      std::copy(l.heard[s].begin() + 2, l.heard[s].begin() + last + 1, l.heard[s].begin() + 1);
  }
  const int k = l.latestCount;
  NewRecord(l.latest[k], call, l.receiptStamp, dxUser ? kLatestDxUserText : kLatestNewText,
            kLatestWidth);
  StoreRecord(l.rawHeaders[k], " ", kRawHeaderWidth);
  l.currentLatest = k;
  return k;
}

void AddToAll(StationLists& l, std::string_view record) {
  l.allCount = std::max(l.allCount, 0) + 1;
  if (l.allCount >= kAllCapacity) {
    const std::string_view marker = RTrimView(l.beaconLogMarker);
    const RecordList<kAllSlots>& all = l.all;
    if (marker.empty() || ReadsTrimmed(all[1], marker) || ReadsTrimmed(all[2], marker))
      l.beaconLogDue = true;
    l.allCount = kAllCapacity - 1;
    l.all.RotateDown(1, kAllCapacity);
  }
  StoreRecord(l.all[l.allCount], record, kAllWidth);
}

void ZeroMem(StationLists& l) {
  const int slots = std::clamp(l.heardSlots, 0, kHeardHourSlots - 1);
  for (int i = 1; i <= std::min(l.latestCount, kLatestSlots - 1); ++i) {
    StoreRecord(l.latest[i], "", kLatestWidth);
    if (i < kHeardStations)
      for (int s = 1; s <= slots; ++s) l.heard[s][i] = 0;
  }
  for (int i = 1; i <= std::min(l.plistCount, kPListSlots - 1); ++i) {
    StoreRecord(l.plist[i], "", kPListWidth);
    l.plistMark[i] = 0;
  }
  for (int i = 1; i <= kTrafficRing; ++i) StoreRecord(l.traffic[i], "", kTrafficWidth);
  l.latestCount = 0;
  l.plistCount = 0;
  l.allCount = 0;
  l.heardSlots = 0;
  l.trafficNewest = 0;
  l.tracked = -1;
  l.alarm = -1;
}

int TrackFillPercent(const StationLists& l) {
  return static_cast<int>(Int(l.trackCount / 2.0));
}

}  // namespace toka
