/*
 * Writes the program state as text without changing it. The core lists come first, with the
 * outgoing queue spliced in before the VIEW section; the map view, timers, TNC, settings and
 * transmit sections follow. Each section builder returns finished text that begins with a
 * bracketed header and ends with a newline, so the pieces are joined without separators. Pairs
 * lays out the name=value lines, and the small helpers above it turn numbers, flags and texts into
 * strings through the core dump functions, so both halves of the dump share one format.
 */
#include "control/StateDump.h"

#include "control/App.h"
#include "core/StateDump.h"

namespace toka {

namespace {

// This and the next two are short local names for the core formatters. Use them for new fields
// instead of formatting by hand, or the sections here will drift from the core lists.
std::string Num(double v) {
  return DumpNumber(v);
}
std::string Flag(bool f) {
  return DumpFlag(f);
}
std::string Quoted(std::string_view s) {
  return DumpQuoted(s);
}

// name=value pairs on one line.
class Pairs {
 public:
  // The blank goes in front of every pair but the first, so the line has none at either end:
  // adding a=1 and then b=2 gives "a=1 b=2". The value is appended as it stands, so text that may
  // hold blanks has to pass through Quoted first. Returning the object itself lets calls be
  // chained.
  Pairs& add(std::string_view name, const std::string& value) {
    if (!text_.empty()) text_ += " ";
    text_ += std::string(name) + "=" + value;
    return *this;
  }
  // Adds the newline to a copy and leaves the collected text alone. With no pairs added the result
  // is a bare newline.
  std::string line() const { return text_ + "\n"; }

 private:
  // The pairs so far, without the final newline; being empty is what marks the next pair as the
  // first.
  std::string text_;
};

// One header, one line per queued message, then a line of pairs for the state of the queue as a
// whole. Each message line shows its slot number, its text, the time it is next due and its repeat
// interval.
std::string Outgoing(const App& app) {
  const MessagesState& m = app.msgs;
  // The header gives the stored count even when the loop below prints fewer lines because it stops
  // at the end of the slots.
  std::string out = "[OUTGOING] count=" + std::to_string(m.outCount) + "\n";
  // Messages are numbered from 1, so slot 0 is not printed. The second test keeps the index inside
  // the arrays should the count ever reach kOutgoingSlots.
  for (int i = 1; i <= m.outCount && i < kOutgoingSlots; ++i)
    out += std::to_string(i) + "|" + m.out[i] + "|next=" + Num(m.nextSend[i]) +
           " interval=" + Num(m.interval[i]) + "\n";
  out += Pairs()
             .add("number", std::to_string(m.number))
             .add("traffic_shown", Flag(m.trafficShown))
             .add("pending", Flag(m.pending))
             .add("next_message", Num(m.nextMessageTime))
             .line();
  return out;
}

// Joins two sources: the centre and range come from the settings, the cursor and 3-D flag from the
// live map view. Moving a field between the two structures must not change its name or place here.
std::string MapViewSection(const App& app) {
  const Settings& s = app.settings;
  const MapView& v = app.map.view;
  return "[MAPVIEW]\n" + Pairs()
                             .add("lat", Num(s.mapLat))
                             .add("lon", Num(s.mapLon))
                             .add("range", Num(s.mapRange))
                             .add("cursor_lat", Num(v.cursorLat))
                             .add("cursor_lon", Num(v.cursorLon))
                             .add("three_d", Flag(v.threeD))
                             .add("map", std::to_string(app.map.current))
                             .add("alternate", std::to_string(app.map.alternate))
                             .line();
}

// Everything here comes from the loop state, and the clock is not read. The times are therefore
// the stored marks, not the seconds elapsed since them.
std::string Timers(const App& app) {
  const LoopState& l = app.loop;
  return "[TIMERS]\n" + Pairs()
                            .add("last_housekeeping", Num(l.lastHousekeeping))
                            .add("pending_plot_time", Num(l.pendingPlotTime))
                            .add("pending_plot_index", std::to_string(l.pendingPlotIndex))
                            .add("last_key", Num(l.lastKeyTime))
                            .add("last_device_service", Num(l.lastDeviceService))
                            .add("last_wxdf_read", Num(l.lastWxDfRead))
                            .add("last_channel_sample", Num(l.lastChannelSample))
                            .add("last_bulletin_notice", Num(l.lastBulletinNotice))
                            .add("fade_off", Num(l.fadeOffTime))
                            .add("netcon", Flag(l.netcon))
                            .add("netcon_period", Num(l.netconPeriod))
                            .add("last_netcon_step", Num(l.lastNetconStep))
                            .add("screen_saved", Flag(l.screenSaved))
                            .add("new_bulletin", Flag(l.newBulletin))
                            .add("tx_delay_unit", std::to_string(l.txDelayUnit))
                            .add("passes", std::to_string(l.passes))
                            .line();
}

// Lines received against lines lost: a run can show that nothing was dropped.
std::string TncSection(const App& app) {
  return "[TNC]\n" + Pairs()
                         .add("packets_received", std::to_string(app.tnc.packetsReceived))
                         .add("overflows", std::to_string(app.tnc.overflows))
                         .line();
}

// Gathers fields from three places: the settings, the screen state that the display probe and
// LoadMaps fill in, and the error state. The display, row and map list fields thus show what
// start-up settled on.
std::string SettingsSection(const App& app) {
  const Settings& s = app.settings;
  const ScreenState& sc = app.screen;
  const ErrorState& e = app.err;
  return "[SETTINGS]\n" + Pairs()
                              .add("own_call", Quoted(s.ownCall))
                              .add("config", Quoted(s.configFileName))
                              .add("tnc_port", Quoted(s.tncPort))
                              .add("tnc_in_use", Flag(s.tncInUse))
                              .add("tnc_baud", Quoted(s.tncBaud))
                              .add("port_mode", Quoted(s.portMode))
                              .add("device_port", Quoted(s.devicePort))
                              .add("gps", Flag(s.gps))
                              .add("hf", Flag(s.hf))
                              .add("beeps_off", Flag(s.beepsOff))
                              .add("screen_saver", Flag(s.screenSaver))
                              .add("first_run", Flag(s.firstRun))
                              .add("display", Quoted(sc.displayType))
                              .add("text_rows", std::to_string(sc.textRows))
                              .add("max_text_rows", std::to_string(sc.maxTextRows))
                              .add("row_height", Num(sc.rowHeight))
                              .add("y_centre", Num(sc.yCentre))
                              .add("two_pages", Flag(sc.twoPages))
                              .add("screen_mode", Quoted(sc.screenMode))
                              .add("map_list", Quoted(sc.mapListName))
                              .add("map_centre_unset", Flag(sc.mapCentreUnset))
                              .add("last_error", std::to_string(e.lastError))
                              .add("file_context", Quoted(e.fileContext))
                              .add("fatal", Flag(e.fatal))
                              .add("todays_forms", Flag(s.todaysForms))
                              .line();
}

// Puts each due time from the transmit state beside its period from the settings, so that the two
// can be checked against each other. The beacon command sits one level up, in the TNC state
// itself.
std::string TransmitSection(const App& app) {
  const TransmitState& t = app.tnc.tx;
  const Settings& s = app.settings;
  return "[TRANSMIT]\n" + Pairs()
                              .add("transmit_on", Flag(s.transmitOn))
                              .add("uplinks_on", Flag(s.uplinksOn))
                              .add("beacon_due", Num(t.beaconDue))
                              .add("beacon_period", Num(s.beaconPeriod))
                              .add("position_due", Num(t.positionDue))
                              .add("position_period", Num(s.positionPeriod))
                              .add("max_period", Num(s.maxPeriod))
                              .add("next_object_due", Num(t.nextObjectDue))
                              .add("objects_pending", Flag(t.objectsPending))
                              .add("last_transmit", Num(t.lastTransmit))
                              .add("netcon_index", std::to_string(t.netconIndex))
                              .add("query_repeat", std::to_string(s.queryRepeat))
                              .add("queued_query", Quoted(t.queuedQuery))
                              .add("beacon_command", Quoted(app.tnc.beaconCommand))
                              .add("last_position", Quoted(t.lastPosition))
                              .line();
}

}  // namespace

// The call order below is the order of the sections in the output; a reader that relies on it
// breaks if two calls are swapped.
std::string StateDump(const App& app) {
  std::string lists = DumpCoreLists(app.lists);
  // The outgoing queue goes between the incoming messages and the VIEW
  // buffer. Record lines start with their index, so only the header line
  // starts with "[VIEW]".
  std::size_t view = lists.rfind("\n[VIEW] ");
  // The match begins at the newline, and the added 1 leaves that newline with the text before. For
  // "a\n[VIEW] x" the match is at 1 and the cut at 2, giving "a\n" and "[VIEW] x". Without a VIEW
  // section the cut falls at the end, so the queue is simply appended.
  view = view == std::string::npos ? lists.size() : view + 1;
  // A cut equal to the size is still valid for substr and gives an empty tail.
  std::string out = lists.substr(0, view) + Outgoing(app) + lists.substr(view);
  out += MapViewSection(app);
  out += Timers(app);
  out += TncSection(app);
  out += SettingsSection(app);
  out += TransmitSection(app);
  return out;
}

}  // namespace toka
