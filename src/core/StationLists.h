// The station lists: fixed-capacity tables of fixed-width text records with
// their companion values, counts and markers, and the operations on them.
//
// Every record slot of a fixed-width list always holds exactly its width in
// characters (an empty slot is all blanks). Write records through
// StoreRecord so the width is kept and no allocation happens.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/RecordList.h"
#include "core/Text.h"

namespace toka {

// Record widths.
inline constexpr int kPListWidth = 80;
inline constexpr int kLatestWidth = 120;
inline constexpr int kRawHeaderWidth = 80;
inline constexpr int kAllWidth = 120;
inline constexpr int kTrackWidth = 80;
inline constexpr int kBulletinWidth = 80;
inline constexpr int kTrafficWidth = 80;
inline constexpr int kIncomingWidth = 76;  // most characters of an incoming message

// Slot counts (slot indices run 0..N-1).
inline constexpr int kPListSlots = 81;
inline constexpr int kLatestSlots = 81;
inline constexpr int kAllSlots = 81;
inline constexpr int kTrackSlots = 200;
inline constexpr int kViewSlots = 15;
inline constexpr int kViewRing = 13;  // the ring uses slots 0..12
inline constexpr int kBulletinSlots = 25;
inline constexpr int kBulletinScratch = 24;
inline constexpr int kTrafficSlots = 25;
inline constexpr int kTrafficRing = 23;  // the ring uses slots 1..23
inline constexpr int kIncomingSlots = 23;
inline constexpr int kHeardHourSlots = 26;  // hour slots 0..25
inline constexpr int kHeardStations = 80;   // LATEST indices 0..79

// Limits of the rotation rules.
inline constexpr int kListCapacity = 79;   // P-List and LATEST capacity
inline constexpr int kAllCapacity = 80;    // ALL list
inline constexpr int kTrackFull = 198;     // Track Memory refill point
inline constexpr int kHeardMaxSlots = 23;  // hour slots kept
inline constexpr int kHeardMaxCount = 99;  // packets counted per hour

// Texts.
inline constexpr std::string_view kAddTag = "Add:";
inline constexpr std::string_view kNewPListTemplate = "@******/0000.00N/00000.00W/000/000";
inline constexpr std::string_view kLatestNewText = "NEW";
inline constexpr std::string_view kLatestDxUserText = "DXcluster user";
inline constexpr std::string_view kOwnObjectDeleteRefusal =
    "KILL vice DELETE your own OBJ so that it is killed from everyone elses screen!";
inline constexpr int kOwnObjectDeleteRefusalColour = 12;
inline constexpr double kOwnObjectDeleteRefusalPause = 3;  // seconds, after a beep

template <size_t N>
using Records = std::array<std::string, N>;

// The lists apart from the P-List's companion values (StationLists below).
struct StationListData {
  // P-List: slot 0 is the own station, entries 1..plistCount.
  RecordList<kPListSlots> plist;
  int plistCount = 0;
  int plistCapacity = kListCapacity;

  // LATEST list and the raw headers parallel to it (slot 0 own station).
  RecordList<kLatestSlots> latest;
  RecordList<kLatestSlots> rawHeaders;
  int latestCount = 0;
  int latestCapacity = kListCapacity;
  int dxMailCount = 0;  // raw-header storage holds the DX mail in DX-cluster mode

  // HEARD LOG: heard[slot][latest index]; heard[slot][0] is the hour label.
  std::array<std::array<int, kHeardStations>, kHeardHourSlots> heard{};
  int heardSlots = 0;  // the newest hour slot

  // ALL list, entries 1..allCount.
  RecordList<kAllSlots> all;
  int allCount = 0;
  bool beaconLogDue = false;
  std::string beaconLogMarker;  // last ALL entry written to the beacon log

  // Track Memory, entries 1..trackCount (P-List layout).
  Records<kTrackSlots> track;
  int trackCount = 0;

  // VIEW buffer: ring over slots 0..12; viewNext points at the oldest line.
  Records<kViewSlots> view;
  int viewNext = 0;

  // Bulletins, entries 1..bulletinCount in ascending order; slot 24 scratch.
  Records<kBulletinSlots> bulletins;
  int bulletinCount = 0;

  // Traffic between other stations: ring over 1..23, 0 when empty.
  Records<kTrafficSlots> traffic;
  int trafficNewest = 0;

  // Incoming messages, entries 1..incomingCount, with duplicate counters.
  Records<kIncomingSlots> incoming;
  std::array<Single, kIncomingSlots> incomingDup{};
  int incomingCount = 0;

  // Work record and plot buffer (P-List layout).
  std::string workRecord;
  std::string plotBuffer;

  // Station markers (P-List indices, -1 none).
  int tracked = -1;
  int alarm = -1;
  int hooked = -1;
  int currentPList = -1;
  int currentLatest = -1;
  int nmea2Station = -1;  // station of the second NMEA source
  bool alarmFlag = false;

  // How the last received line was handled ("Add:" and the decoders' tags).
  std::string packetTag;

  std::string receiptStamp = "000000 ";    // DDHHMM and a blank
  std::string positionStamp = "@000000/";  // "@", DDHHMM, "/" or "z"
};

struct StationLists : StationListData {
  StationLists();
  StationLists(const StationLists& other);
  StationLists& operator=(const StationLists& other);

  // Values per P-List entry that move with their entries through the
  // P-List's slot table.
  SlotValues<Single, kPListSlots> plistMark{plist};            // special display ("#")
  SlotValues<Single, kPListSlots> plistNextUplink{plist};      // seconds since midnight
  SlotValues<Single, kPListSlots> plistUplinkInterval{plist};  // seconds
};

// Writes text into a record slot at exactly width characters (padded or cut).
void StoreRecord(std::string& slot, std::string_view text, int width);
// True when a record holds only blanks.
bool IsEmptyRecord(std::string_view record);

// Lookups: scan 0..count for the first entry whose columns 1-10 equal the
// call field; leave the result as the current index. -1 when absent.
int FindInPList(StationLists& l, std::string_view call);
int FindInLatest(StationLists& l, std::string_view call);
// Brings the lookups' kept keys up to date with the records written since
// the last call: run only where no record reference taken before it is
// used for writing after it (see RecordList).
void SettleLookups(StationLists& l);

// New P-List entry at the end (dropping entry 1 when full); returns its index.
int AddToPList(StationLists& l, std::string_view call);
// New LATEST entry ("DX" kind: a DX-cluster user); rotates a full list with
// the raw headers (not in DX-cluster mode) and the HEARD LOG counts.
int AddToLatest(StationLists& l, std::string_view call, std::string_view kind,
                bool dxClusterMode = false);
// Deletes P-List entry k and fixes the markers. Returns false (and deletes
// nothing) for an own object still being uplinked ("+" in column 18) unless
// k is 1; the caller then shows kOwnObjectDeleteRefusal. An index outside
// 1..count deletes nothing and is not a refusal. Clears the hooked station
// and a tracked, alarm or second-NMEA-source station equal to k.
bool DeletePListEntry(StationLists& l, int k);
// Appends a 120-character record to the ALL list, rotating at 80.
void AddToAll(StationLists& l, std::string_view record);

// One packet from LATEST entry i in the current hour slot (at most 99).
void CountHeard(StationLists& l, int i);
// Opens the slot for the hour of the receipt stamp; keeps at most 23 slots.
void OpenNewHourSlot(StationLists& l);

// Replaces P-List entry k by the new record and adds a Track Memory point
// when it moved beyond the position filter or its symbol onwards changed.
// A full Track Memory first runs writeTrackHistory, then is refilled from
// the P-List.
void RecordPListEntry(StationLists& l, int k, std::string_view record, bool filter30ft,
                      const std::function<void()>& writeTrackHistory);
// True when the new record differs enough from the old one for a track point.
bool RecordChanged(std::string_view oldRecord, std::string_view newRecord, bool filter30ft);

// Empties LATEST, P-List and traffic (slot 0 stays) and resets the counts.
void ZeroMem(StationLists& l);

// Rebuilds the receipt and position stamps from the clock's "MM-DD-YYYY"
// and "HH:MM:SS" texts.
void MakeStamps(StationLists& l, std::string_view date, std::string_view time, bool clockLocal,
                bool hf, int timeZone);

// "Track Memory is n % full."
int TrackFillPercent(const StationLists& l);

}  // namespace toka
