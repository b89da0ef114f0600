// DX-cluster lines while DX-cluster mode is on: spots kept once in the ALL
// list and placed on the map by a grid square in the comment or by the
// prefix table, cluster users placed from their location answers, talk
// lines handed to the traffic store.
#include "decode/DxCluster.h"

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "core/GridSquare.h"
#include "decode/DxMail.h"
#include "decode/Handoffs.h"
#include "decode/Messages.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kTextWidth = 75;
constexpr int kAllFull = 79;
constexpr char kBell = 7;

enum class Kind { Other, Spot, Stored, User, Location };

Kind KindOf(std::string_view t) {
  const std::string_view k = MidView(t, 1, 6);
  if (k == "DX de ") return Kind::Spot;
  if (k == "To ALL" || k == "To LOC" || k == "WX de " || k == "WWV de") return Kind::Stored;
  if (k == "User  ") return Kind::User;
  if (k == "Locati") return Kind::Location;
  return Kind::Other;
}

// "W1ABC de K2DEF: text": to the traffic store with the text from ": " on.
bool TalkLine(App& app, std::string& line, int h) {
  const int d = InStr(line, " de ", h + 5);
  if (d < h + 4 || d > h + 11) return false;
  const int e = InStr(line, ": ", h + 14);
  if (!(e > h + 12 && e < d + 12)) return false;
  while (!line.empty() && line.back() == kBell) line.pop_back();
  const std::string addressee = Mid(line, h + 1, d - h - 1);
  const std::string sender = Fit(Mid(line, d + 4, e - d - 4), 10);
  // The traffic store takes the text from line position headerEnd + 10 on.
  StoreTraffic(app, line, e - 10, sender, addressee);
  return true;
}

void RememberUser(App& app, const std::string& line, int h) {
  const int blank = InStr(line, " ", h + 18);
  const int end = blank > 0 ? blank : static_cast<int>(line.size()) + 1;
  app.dec.dx.userCall = Mid(line, h + 16, end - h - 16);
}

// A record for the station on the map: the position-stored flag and the
// current P-List index tell the caller to plot it.
void Place(App& app, const std::string& call, const std::string& body) {
  StationLists& l = app.lists;
  const std::string field = CallField(call);
  if (FindInPList(l, field) < 0) l.currentPList = AddToPList(l, field);
  StoreRecord(app.dec.stationRecord, field + l.receiptStamp + body, kPListWidth);
  app.dec.positionStored = true;
}

void UserLocation(App& app, const std::string& line, int h) {
  DxState& dx = app.dec.dx;
  if (dx.userCall == "xxxx" || Trim(dx.userCall).empty()) return;
  const int b = InStr(line, " ", h + 21);
  if (b == 0) return;
  const int b2 = InStr(line, " ", b + 9);
  const std::string lat = Mid(line, h + 16, 2) + Mid(line, h + 19, 2) + ".  " + Mid(line, b + 1, 1);
  const std::string lon = Mid(line, b + 3, 3) + Mid(line, b + 7, 2) + ".  " +
                          (b2 > 0 ? Mid(line, b2 + 1, 1) : std::string(" "));
  Place(app, dx.userCall, "*DXbase/" + lat + "/" + lon + "? From Cluster Database");
  dx.userCall = "xxxx";
}

bool AlreadyHeld(const StationLists& l, std::string_view t) {
  for (int i = std::min(l.allCount, kAllSlots - 1); i >= 1; --i)
    if (RTrimView(l.all[i]) == t) return true;
  return false;
}

// While the ALL screen shows: the spot on the row its entry will take.
void ShowOnAllScreen(App& app, const std::string& t) {
  if (app.screen.screenMode != "ALL" || app.lists.allCount >= kAllFull) return;
  int row = 6 + app.lists.allCount + 1 - app.scr.firstAll;
  if (row < 1 || row > 23) row = app.screen.textRows - 2;
  Display& d = app.plat.display();
  d.locate(row, 1);
  d.print(Left(t, 80), false);
  if (row == 23) {
    const double hgt = app.screen.rowHeight;
    d.box(0, static_cast<int>(22 * hgt), 639, static_cast<int>(23 * hgt) - 1, 12, false);
  }
}

// The frequency as Morse announces it after the call.
std::string SpokenFrequency(const std::string& t) {
  const int dot = InStr(t, ".", 19);
  if (dot == 23) return Mid(t, 17, 6);
  if (dot == 22) return Mid(t, 17, 5);
  if (dot == 20) return Mid(t, 17, 3) + "R" + Mid(t, 21, 3);
  return {};
}

void Spot(App& app, const std::string& t) {
  if (!DxBandPasses(app.settings.dxSpotFilter, S(Val(Mid(t, 17, 3))))) return;
  ShowOnAllScreen(app, t);
  const std::string call = Trim(Mid(t, 27, 10));
  if (call.empty()) return;
  StationLists& l = app.lists;
  if (FindInPList(l, CallField(call)) < 0) l.currentPList = AddToPList(l, CallField(call));
  char marker = 'c';
  std::string prefix, position;
  if (UCase(Mid(t, 40, 4)) == "IOTA") {
    marker = 'i';
  } else if (InStr(t, " ", 40) == 44) {
    const GridSquareResult grid = GridSquarePosition(Mid(t, 40, 4) + "] /", CallField(call));
    if (grid.valid) {
      prefix = "[" + Mid(t, 40, 4) + "] /";
      position = grid.position;
      marker = grid.marker;
    } else {
      marker = grid.marker;
    }
  }
  if (position.empty()) {
    position = DxPrefixPosition(app, DxPrefixKey(Mid(t, 27, 10)));
    prefix = "*ByCall/";
  }
  if (MorseOutputOn(app)) {
    std::string spoken = RTrim(Mid(t, 27, 6));
    if (app.settings.morseDxFreq) {
      const std::string f = SpokenFrequency(t);
      if (!f.empty()) spoken += " AT" + f;
    }
    SendMorse(app, spoken);
  }
  if (position.empty()) return;
  Place(app, call, prefix + Mid(position, 2) + marker + Mid(t, 40, 36));
}

}  // namespace

void DecodeDxCluster(App& app, const std::string& received, int h) {
  std::string line = received;
  if (Mid(line, h + 46, 2) == "Z " && CollectDxMail(app, Mid(line, h + 1))) return;
  TalkLine(app, line, h);
  std::string t = Mid(line, h + 1);
  const Kind kind = KindOf(t);
  if (kind == Kind::User) return RememberUser(app, line, h);
  if (kind == Kind::Location) return UserLocation(app, line, h);
  if (kind != Kind::Spot && kind != Kind::Stored) return;

  StationLists& l = app.lists;
  app.dec.latestUpdate = false;
  t = RTrim(Left(t, kTextWidth));
  const std::string path = CallField(app.dec.header.pathText);
  if (FindInLatest(l, path) < 0) {
    l.packetTag = "DX";
    AddToLatest(l, path, "DX", true);
  }
  if (AlreadyHeld(l, t)) return;
  if (kind == Kind::Spot) Spot(app, t);
  AddToAll(l, t);
  if (app.screen.screenMode == "ALL") ShowAllList(app, true);
}

void DxClusterStep(App&) {
  // Spots are handled as their lines arrive; the cluster needs no periodic work.
}

}  // namespace toka
