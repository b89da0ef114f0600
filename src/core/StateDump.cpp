/*
 * Builds one text snapshot of the station lists by appending section after section to a single
 * string. List headers show the stored count or ring position as it stands, while the row loops
 * are held to slots that exist, so the two can differ. The lists are read through const
 * references, so reading a record marks no slot for the lookups and a dump changes nothing in
 * them.
 */
#include "core/StateDump.h"

#include <algorithm>

namespace toka {

std::string DumpNumber(double v) {
  return Trim(Str(v));
}
std::string DumpFlag(bool f) {
  return f ? "-1" : "0";
}
std::string DumpQuoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

namespace {

std::string Number(double v) { return DumpNumber(v); }
std::string Flag(bool f) { return DumpFlag(f); }
std::string Quoted(std::string_view s) { return DumpQuoted(s); }

void Header(std::string& out, std::string_view name, std::string_view field, int value) {
  out += "[";
  out += name;
  out += "] ";
  out += field;
  out += "=" + std::to_string(value) + "\n";
}

// The second bar is written even when extra is empty, so each row keeps three parts.
void Line(std::string& out, int index, std::string_view record, std::string_view extra = {}) {
  out += std::to_string(index) + "|";
  out += record;
  out += "|";
  out += extra;
  out += "\n";
}

template <class List>
void Entries(std::string& out, const List& records, int first, int last) {
  // Both ends are clamped to the array: a count of 250 on the 200 track slots stops at 199, and a
  // count of 0 with first 1 gives no rows.
  last = std::min(last, static_cast<int>(records.size()) - 1);
  for (int i = std::max(first, 0); i <= last; ++i) Line(out, i, records[i]);
}

void PList(std::string& out, const StationLists& l) {
  Header(out, "PLIST", "count", l.plistCount);
  // Starts at slot 0, so the own station appears even when the count is 0.
  for (int i = 0; i <= std::min(l.plistCount, kPListSlots - 1); ++i)
    Line(out, i, l.plist[i],
         "mark=" + Number(l.plistMark[i]) + " next=" + Number(l.plistNextUplink[i]) +
             " interval=" + Number(l.plistUplinkInterval[i]));
}

void Heard(std::string& out, const StationLists& l) {
  Header(out, "HEARD", "slots", l.heardSlots);
  // Column 0 holds the hour label, so station counts run from 1 to at most 79. Hour slot 2
  // labelled 14 with counts 5, 0 and 1 reads "2|14|5 0 1".
  const int stations = std::clamp(l.latestCount, 0, kHeardStations - 1);
  for (int s = 1; s <= std::min(l.heardSlots, kHeardHourSlots - 1); ++s) {
    std::string counts;
    for (int i = 1; i <= stations; ++i) {
      if (i > 1) counts += " ";
      counts += std::to_string(l.heard[s][i]);
    }
    out += std::to_string(s) + "|" + std::to_string(l.heard[s][0]) + "|" + counts + "\n";
  }
}

void Incoming(std::string& out, const StationLists& l) {
  Header(out, "INCOMING", "count", l.incomingCount);
  for (int i = 1; i <= std::min(l.incomingCount, kIncomingSlots - 1); ++i)
    Line(out, i, l.incoming[i], "dup=" + Number(l.incomingDup[i]));
}

void Markers(std::string& out, const StationLists& l) {
  out += "[MARKERS]\n";
  out += "tracked=" + std::to_string(l.tracked) + " alarm=" + std::to_string(l.alarm) +
         " hooked=" + std::to_string(l.hooked) +
         " current_plist=" + std::to_string(l.currentPList) +
         " current_latest=" + std::to_string(l.currentLatest) +
         " nmea2_station=" + std::to_string(l.nmea2Station) + " alarm_flag=" + Flag(l.alarmFlag) +
         " beacon_log_due=" + Flag(l.beaconLogDue) +
         " dx_mail_count=" + std::to_string(l.dxMailCount) +
         " receipt_stamp=" + Quoted(l.receiptStamp) + " position_stamp=" + Quoted(l.positionStamp) +
         " packet_tag=" + Quoted(l.packetTag) + " beacon_log_marker=" + Quoted(l.beaconLogMarker) +
         " work_record=" + Quoted(l.workRecord) + " plot_buffer=" + Quoted(l.plotBuffer) + "\n";
}

}  // namespace

std::string DumpCoreLists(const StationLists& l) {
  std::string out;
  PList(out, l);
  Header(out, "LATEST", "count", l.latestCount);
  Entries(out, l.latest, 0, l.latestCount);
  Header(out, "RAWHDR", "count", l.latestCount);
  // Raw headers run parallel to LATEST and share its count; slot 0 is left out here.
  Entries(out, l.rawHeaders, 1, l.latestCount);
  Heard(out, l);
  Header(out, "ALL", "count", l.allCount);
  Entries(out, l.all, 1, l.allCount);
  Header(out, "TRACK", "count", l.trackCount);
  Entries(out, l.track, 1, l.trackCount);
  Header(out, "BULLETINS", "count", l.bulletinCount);
  Entries(out, l.bulletins, 1, l.bulletinCount);
  Header(out, "TRAFFIC", "newest", l.trafficNewest);
  // The whole ring is written in slot order, blank slots included; the newest index in the header
  // shows where it stands.
  Entries(out, l.traffic, 1, kTrafficRing);
  Incoming(out, l);
  Header(out, "VIEW", "next", l.viewNext);
  Entries(out, l.view, 0, kViewRing - 1);
  Markers(out, l);
  return out;
}

}  // namespace toka
