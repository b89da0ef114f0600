// The channel load: packets heard per second since the last measurement,
// shown on the bottom row when the channel is busy.
#include <algorithm>

#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "control/TextOut.h"
#include "decode/Query.h"

namespace toka {

namespace {

constexpr Single kLongestGap = 600;  // s: an older count tells nothing
constexpr int kShownAbove = 30;
constexpr int kBusyAbove = 60;
constexpr int kFullAbove = 90;
constexpr int kNoticeColumn = 53;
constexpr Single kMostShown = 9999;  // keeps the percentage a small whole number

}  // namespace

ChannelLoad ChannelLoadOf(long packets, Single elapsed) {
  ChannelLoad c;
  // Two measurements in the same instant, or one across midnight, measure
  // nothing.
  if (!(elapsed > 0 && elapsed < kLongestGap)) return c;
  c.measured = true;
  Single load = S(Int(S(S(packets * 200.0f) / elapsed)));
  c.percent = static_cast<int>(std::min(load, kMostShown));
  if (c.percent > kBusyAbove) c.colour = 14;
  if (c.percent > kFullAbove) c.colour = 12;
  c.shown = c.percent > kShownAbove;
  return c;
}

void ChannelLoadSample(App& app) {
  Single now = static_cast<Single>(app.plat.clock().timer());
  TransmitState& tx = app.tnc.tx;
  ChannelLoad c = ChannelLoadOf(app.tnc.packetsReceived, now - tx.lastLoadMeasure);
  if (c.shown) {
    std::string text = " Channel Load is at" + NumText(c.percent) + "% ";
    FramedText(app, app.screen.textRows, kNoticeColumn, text, c.colour);
  }
  tx.lastLoadMeasure = now;
  app.tnc.packetsReceived = 0;
}

}  // namespace toka
