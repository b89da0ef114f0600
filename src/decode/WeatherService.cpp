/*
 * Loads service weather stations and their observations from text files into the P-List and the
 * Latest list. LoadNwsSites adds the sites near the cursor as fixed-column records; LoadNwsData
 * then fills time and weather into stations already listed, so the sites have to be loaded first.
 * The columns written here are those that the weather line and the alarms read, and must change
 * together with them.
 */
#include "decode/WeatherService.h"

#include <algorithm>
#include <memory>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "core/Position.h"
#include "files/FileErrors.h"

namespace toka {

namespace {

constexpr std::string_view kGarbled = "NWS Wx garbled...";
constexpr int kGarbledBlanks = 19;
constexpr int kFieldsWidth = 33;  // columns 45-77

std::string ThreeWithZeros(std::string_view s) {
  return Right("000" + std::string(s), 3);
}

// Text between the n-th and the next "/" (n = 0: before the first).
struct Slashes {
  int at[3] = {0, 0, 0};
};
Slashes FindSlashes(std::string_view report) {
  Slashes s;
  int from = 1;
  for (int& p : s.at) {
    p = InStr(report, "/", from);
    // Without this stop, a 0 would set from back to 1 and find the first slash again. The places
    // not found stay 0.
    if (p == 0) break;
    from = p + 1;
  }
  return s;
}

// Positions are 1-based and 0 means no slash: no a gives an empty text, no b gives everything
// after a.
std::string Between(std::string_view s, int a, int b) {
  if (a == 0) return "";
  if (b == 0) return Mid(s, a + 1);
  return Mid(s, a + 1, b - a - 1);
}

void BottomNotice(App& app, std::string_view text) {
  FramedText(app, app.screen.textRows, 1, text, 9);
}

// The last line can arrive with more already false, so callers handle the line before they test
// more.
std::string ReadBoundedLine(TextFile& f, bool& more) {
  std::string line;
  more = f.readLine(line);
  if (line.size() > static_cast<size_t>(kNwsLineMax)) line.resize(kNwsLineMax);
  return line;
}

// The slot a service station takes in a list: its own entry when it is
// already listed, else the next one (the last one again when full).
int NextSlot(int found, int& count, int capacity, int slots) {
  if (found > 0) return found;
  // Slot 0 is never handed out, as the P-List keeps the own station there. With a capacity of 200
  // and 200 entries, count stays 200 and each new station replaces the last one.
  if (count < std::clamp(capacity, 1, slots - 1)) ++count;
  count = std::max(count, 1);
  return count;
}

int SiteSlot(StationLists& l, const std::string& call) {
  const int found = FindInPList(l, call);
  const int n = NextSlot(found, l.plistCount, l.plistCapacity, kPListSlots);
  if (n == found) return n;
  // The slot may have belonged to another station, so its marks, timers, tracking and alarm must
  // not pass to the new one. A station that is already listed keeps its own.
  l.plistMark[n] = 0;
  l.plistNextUplink[n] = 0;
  l.plistUplinkInterval[n] = 8;
  if (l.tracked == n) l.tracked = -1;
  if (l.alarm == n) l.alarm = -1;
  return n;
}

int LatestSlot(StationLists& l, const std::string& call) {
  const int found = FindInLatest(l, call);
  const int n = NextSlot(found, l.latestCount, l.latestCapacity, kLatestSlots);
  // A header left from the slot's former station would not belong to the new record.
  if (n != found) l.rawHeaders[n].clear();
  return n;
}

void AddSite(App& app, std::string_view line) {
  StationLists& l = app.lists;
  const std::string record = NwsSiteRecord(line, l.receiptStamp, Left(l.receiptStamp, 6));
  // The search uses the ten-column, blank-padded name exactly as it stands in the record.
  const std::string call = Left(record, 10);
  StoreRecord(l.plist[SiteSlot(l, call)], record, kPListWidth);
  StoreRecord(l.latest[LatestSlot(l, call)], NwsSiteLatest(record, line), kLatestWidth);
}

void ApplyObservation(StationLists& l, int start, std::string_view line) {
  const std::string id = Left(line, 4);
  const std::string time = Mid(line, 8, 4);
  int found = 0;
  // Stations are matched by their first four characters, and the first match wins. An observation
  // for a station that is not in the P-List is dropped.
  for (int k = start; k <= l.plistCount && k < kPListSlots && found == 0; ++k)
    if (Left(l.plist[k], 4) == id) found = k;
  if (found == 0) return;
  std::string& entry = l.plist[found];
  entry.resize(kPListWidth, ' ');
  // Replaces the last four digits of the stamp in columns 19-24; the first two stay.
  SetMid(entry, 21, Fit(time, 4));
  SetMid(entry, 45, NwsWeatherFields(line));
  const std::string latestText = Mid(line, 5, 3) + Mid(line, 13);
  // Unlike the P-List search, this goes on after a match and updates every Latest entry of the
  // station.
  for (int k = 1; k <= l.latestCount && k < kLatestSlots; ++k) {
    if (Left(l.latest[k], 4) != id) continue;
    std::string& r = l.latest[k];
    r.resize(kLatestWidth, ' ');
    SetMid(r, 26, Fit(latestText, kLatestWidth - 25));
    SetMid(r, 21, Fit(time, 4));
  }
}

}  // namespace

NwsBounds NwsSiteBounds(Single lat, Single lon, Single range, Single lonScale) {
  const double dLat = range / 60.0;
  // A degree of longitude shrinks with lonScale, so the box gets wider: range 120 and scale 0.5
  // give 4 degrees, and at longitude 90 the bounds 8600 and 9400. The floor of 0.01 prevents a
  // division by zero.
  const double dLon = range / (60.0 * (lonScale > 0.01f ? lonScale : 0.01f));
  return {Int((lat - dLat) * 100), Int((lat + dLat) * 100), Int((lon - dLon) * 100),
          Int((lon + dLon) * 100)};
}

bool NwsSiteInBounds(std::string_view line, const NwsBounds& b) {
  const double lat = Val(Mid(line, 8, 4));
  const double lon = Val(Mid(line, 13, 5));
  return lat > b.latLow && lat < b.latHigh && lon > b.lonLow && lon < b.lonHigh;
}

std::string NwsSiteRecord(std::string_view line, std::string_view receiptStamp,
                          std::string_view stampDigits) {
  // The widths add up so that the stamp fills columns 19-24, "_" falls in column 44, which marks a
  // weather station, "NWS" in 45-47 and the place name from 52, where WeatherLineText reads it.
  // Changing one literal shifts all that follow.
  std::string r = Fit(Left(line, 5), 10) + Fit(receiptStamp, 7) + "*" + Fit(stampDigits, 6) + "/";
  r += Fit(Mid(line, 8, 4), 4) + ".  N/";
  r += Fit(Mid(line, 13, 5), 5) + ".  W_NWS in " + Mid(line, 20);
  return Fit(r, kPListWidth);
}

std::string NwsSiteLatest(std::string_view record, std::string_view line) {
  return Fit(Left(record, 25) + Mid(line, 20), kLatestWidth);
}

// The report "CLR/75/60/1805/992" gives "180/005/T075/D060/B992/NWS data" and two blanks. From
// column 45 this puts the speed in 49-51, the "T" in 53 and the "D" in 58, where the alarms and
// the weather line look for them.
std::string NwsWeatherFields(std::string_view line) {
  const std::string report = Mid(line, 13);
  const Slashes s = FindSlashes(report);
  const std::string temperature = "/T" + ThreeWithZeros(Between(report, s.at[0], s.at[1]));
  const std::string dew = "/D" + ThreeWithZeros(Between(report, s.at[1], s.at[2]));
  const int third = s.at[2];
  std::string direction, speed, pressure;
  // Without a third slash the wind is written as zero and the pressure is left blank.
  if (third > 0) {
    direction = Mid(report, third + 1, 2) + "0/";
    speed = "0" + Mid(report, third + 3, 2);
    pressure = "/B" + Mid(report, third + 6, 3);
  } else {
    direction = "000/";
    speed = "000";
    pressure = "/B";
  }
  // The direction is compared by its three digits: north, 360, is a direction.
  const bool garbled = dew > "/D130" || temperature > "/T130" || Left(direction, 3) > "360";
  // The tests above compare text, which works because the numbers have three places. Letters sort
  // after digits, so "/TMMM" counts as garbled too.
  if (garbled) return std::string(kGarbled) + Space(kGarbledBlanks);
  return Fit(direction + Fit(speed, 3) + temperature + dew + Fit(pressure, 5) + "/NWS data",
             kFieldsWidth);
}

void LoadNwsSites(App& app) {
  BottomNotice(app,
               "Loading P-List with POSITIONS of all NWS stations in range...                  ");
  Settings& s = app.settings;
  // The limited range is written back to the settings, so loading the sites can change the map
  // range.
  s.mapRange = std::clamp(s.mapRange, kNwsMinRange, kNwsMaxRange);
  // The box is centred on the cursor, but its longitude scale comes from the latitude of the map.
  const NwsBounds b = NwsSiteBounds(app.map.view.cursorLat, app.map.view.cursorLon, s.mapRange,
                                    LongitudeScale(s.mapLat));
  const std::string name(kNwsSitesFile);
  std::unique_ptr<TextFile> f = app.plat.files().open(name, FileMode::Read);
  if (!f) {
    ReportFileError(app, name, app.plat.files().lastError());
  } else {
    for (bool more = true; more;) {
      const std::string line = ReadBoundedLine(*f, more);
      if (!line.empty() && NwsSiteInBounds(line, b)) AddSite(app, line);
    }
    f->close();
  }
  ClearMenuRow(app);
}

void LoadNwsData(App& app, const std::string& fileName) {
  std::unique_ptr<TextFile> f = app.plat.files().open(fileName, FileMode::Read);
  // A missing data file ends quietly, before the notice is drawn; LoadNwsSites reports its missing
  // file instead.
  if (!f) return;
  BottomNotice(app,
               "Parsing NWS data for all stations in P-List...                                 ");
  StationLists& l = app.lists;
  int start = 0;
  // Finds the first weather station once, so that each line's search can skip the entries before
  // it. If there is none, start stays 0 and the file is read without storing anything.
  for (int k = 1; k <= l.plistCount && k < kPListSlots && start == 0; ++k)
    if (At(l.plist[k], 44) == '_') start = k;
  for (bool more = true; more;) {
    const std::string line = ReadBoundedLine(*f, more);
    // A line under four characters has no full station name to match.
    if (start > 0 && line.size() >= 4) ApplyObservation(l, start, line);
  }
  f->close();
  ClearMenuRow(app);
}

}  // namespace toka
