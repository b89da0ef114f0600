// A fresh station (own scratch home) for the decoder tests: own call N0OWN, fixed stamps, the
// open destination filter, and helpers to feed lines and read the lists.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "control/App.h"
#include "core/StationLists.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "support/Station.h"

namespace toka::testing {

class DecodeTest : public ::testing::Test {
 protected:
  Station station{StationSetup{.clock = SimClock::kDefaultStart, .runFor = -1}};
  StationPlatform& platform = station.platform;
  App& app = station.app;

  void SetUp() override {
    StoreRecord(app.lists.plist[0], "N0OWN     141200 !******/3930.00N/07715.00W-000/000",
                kPListWidth);
    StoreRecord(app.lists.latest[0], "N0OWN     141200 own beacon", kLatestWidth);
    app.lists.receiptStamp = "141530 ";
    app.lists.positionStamp = "@141530z";
    app.settings.beaconLog = false;
    app.settings.beepsOff = true;
  }

  void Feed(const std::string& line) { DecodeLineAndPlot(app, line); }
  const std::string& Tag() const { return app.lists.packetTag; }

  int PIndex(const std::string& call) { return FindInPList(app.lists, CallField(call)); }
  int LIndex(const std::string& call) { return FindInLatest(app.lists, CallField(call)); }
  std::string PRecord(const std::string& call) {
    const int i = PIndex(call);
    return i < 0 ? std::string() : app.lists.plist[i];
  }
  // The LATEST text (columns 18 on) without trailing blanks.
  std::string LText(const std::string& call) {
    const int i = LIndex(call);
    return i < 0 ? std::string("<absent>") : RTrim(Mid(app.lists.latest[i], 18));
  }
  std::string RawHeader(const std::string& call) {
    const int i = LIndex(call);
    return i < 0 ? std::string() : app.lists.rawHeaders[i];
  }
  // The text on a screen row, trailing blanks removed.
  std::string ScreenRow(int row) { return RTrim(station.Row(row)); }
};

}  // namespace toka::testing
