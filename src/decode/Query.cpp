#include "decode/Query.h"

#include <cmath>
#include <string>

#include "control/App.h"
#include "control/TextOut.h"
#include "core/Geodesy.h"
#include "core/Position.h"
#include "decode/Handoffs.h"
#include "screens/MessageHandoffs.h"

namespace toka {

namespace {

constexpr int kQueryViewColour = 4;
constexpr int kPositionedQueryLength = 19;

void FrameViewLine(App& app) {
  if (app.screen.screenMode == "VIEW")
    BoxCells(app, app.screen.textRows - 1, 2, 78, kQueryViewColour);
}

int BandFactor(const App& app) {
  return app.settings.hf ? 2 : 1;
}

}  // namespace

QueryArea ReadQueryArea(std::string_view info, bool lonReversed) {
  QueryArea q;
  if (info.size() <= kPositionedQueryLength) return q;
  q.hasPosition = true;
  q.lat = S(Val(MidView(info, 7, 6)));
  Single lon = S(Val(MidView(info, 14, 7)));
  q.lon = lonReversed ? -lon : std::fabs(lon);
  q.radius = S(Val(MidView(info, 22, 4)));
  return q;
}

void BringReportsForward(App& app, int randomFactor) {
  Single now = static_cast<Single>(app.plat.clock().timer());
  int f = BandFactor(app);
  Single d = S(4 * f + Int(app.plat.clock().rnd() * 60 * f) * randomFactor);
  app.tnc.tx.positionDue = now + d;
  ScheduleWeatherReport(app, now + d);
  StationLists& l = app.lists;
  Single base = now + d + 4;
  for (int i = 1; i <= l.plistCount && i < kPListSlots; ++i)
    if (l.plistNextUplink[i] > base) l.plistNextUplink[i] = base + S(i);
  BringMessagesForward(app, base, S(2 * f));
}

void AnswerGeneralQuery(App& app, const std::string& line, int headerEnd) {
  FrameViewLine(app);
  std::string_view info = MidView(line, headerEnd + 1);
  QueryArea q = ReadQueryArea(info, app.tnc.queryLonReversed);
  int r = 1;
  // A query without a position asks everyone: it is answered wherever the
  // station is (its default area around 0, 0 would leave out the Pacific).
  if (q.hasPosition) {
    RecordPosition own = ReadPosition(app.lists.plist[0]);
    if (!InQueryRange(own.lat, own.lon, q.lat, q.lon, q.radius, app.map.view.cosLat)) return;
    // A small area is answered at once.
    if (std::pow(8.0, BandFactor(app)) > q.radius) r = 0;
  }
  BringReportsForward(app, r);
}

void AnswerDirectedQuery(App& app) {
  FrameViewLine(app);
  BringReportsForward(app, 0);
}

}  // namespace toka
