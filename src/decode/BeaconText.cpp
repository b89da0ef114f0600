#include "decode/BeaconText.h"

#include <algorithm>

#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "core/Text.h"
#include "decode/Handoffs.h"
#include "decode/ScreenText.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

void BeaconBookkeeping(App& app, const std::string& line, int headerEnd) {
  StationLists& l = app.lists;
  DecodeState& dec = app.dec;
  const int i = l.currentLatest;
  if (i <= 0 || i > l.latestCount || !dec.latestUpdate) return;
  std::string& entry = l.latest[i];
  const int n = static_cast<int>(line.size()) - headerEnd;
  if (RightView(dec.beaconText, n) == RightView(RTrimView(entry), n)) dec.sameText = true;

  app.lists.packetTag = "BCN:";
  // The entry keeps its own call field: after an object rewrite the header
  // names the object, not the station whose entry this is. Then the stamp
  // and the text, cut or padded to the width, written in place.
  const std::string_view stamp = MidView(l.receiptStamp, 1, 7);
  constexpr std::size_t kWidth = kLatestWidth;
  if (entry.size() == kWidth) {
    char* const to = entry.data();
    std::copy_n(stamp.data(), stamp.size(), to + 10);
    const std::size_t at = 10 + stamp.size();
    const std::size_t n = std::min(dec.beaconText.size(), kWidth - at);
    std::copy_n(dec.beaconText.data(), n, to + at);
    std::memset(to + at + n, ' ', kWidth - at - n);
  } else {
    entry.resize(10, ' ');
    entry.append(stamp);
    entry.append(dec.beaconText);
    entry.resize(kLatestWidth, ' ');
  }

  if ((app.settings.gridSquare || app.settings.beaconLog) && !dec.sameText &&
      !app.settings.dxCluster) {
    AddToAll(l, entry);
    AnnounceInMorse(app, l.all[l.allCount]);
    app.lists.packetTag = "New:";
    if (!app.settings.beepsOff) app.plat.sound().tone(1200, 3);
  }
  if (dec.sameText) RefreshRow(app, entry, " Bcn");
}

void RefreshRow(App& app, const std::string& record, std::string_view label) {
  const std::string& mode = app.screen.screenMode;
  const int r = app.screen.textRows;
  const bool latestRow = mode == "LSL" && label == " Bcn";
  const bool positsRow = mode == "POSITS" && label == " Pos";
  const int colour = label == " Pos" ? 11 : 10;
  if (latestRow || positsRow) {
    const int index = latestRow ? app.lists.currentLatest : app.lists.currentPList;
    const int first = latestRow ? LatestFirstShown(app) : PositionsFirstShown(app);
    const int row = index - first + 6;
    if (row < 1 || row > 22) return;
    // Rows under the message lines at the foot of the screen are left alone.
    const int messages = MessageLinesShown(app);
    if (messages > 0 && row >= r - 1 - messages) return;
    PrintAt(app, row, 1, std::string_view(record).substr(0, 80));
  } else if (mode == "VIEW") {
    BoxCells(app, r - 1, 2, 78, colour);
  } else {
    // label + ":" + the first 74 characters of the record, of which the
    // frame shows the first 80.
    char line[80];
    std::size_t n = 0;
    auto add = [&](std::string_view part) {
      const std::size_t k = std::min(part.size(), sizeof line - n);
      std::copy_n(part.data(), k, line + n);
      n += k;
    };
    add(label);
    add(":");
    add(std::string_view(record).substr(0, 74));
    FramedText(app, r - 1, 1, std::string_view(line, n), colour);
  }
}

void PositionListUpdate(App& app, const std::string& kindTag) {
  const StationLists& l = app.lists;
  if (kindTag != " Bcn") {
    RewritePositionsLine(app, l.currentPList, kindTag);
    return;
  }
  const int i = l.currentLatest;
  if (i < 0 || i >= kLatestSlots) return;
  RefreshRow(app, l.latest[i], kindTag);
}

}  // namespace toka
