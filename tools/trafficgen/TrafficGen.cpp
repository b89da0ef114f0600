/*
 * Writes a repeatable script of time-stamped packets for an invented area around a centre point.
 * Generator::run calls one maker per kind of traffic; each creates stations, draws its times and
 * contents from a shared random stream and appends events, which are sorted by time only at the
 * end. The order of the makers matters: digipeaters come first because paths refer to them, fixed
 * stations precede the objects, messages, bulletins and queries they send, and garbage needs
 * events to damage. Adding or removing one random draw changes everything drawn after it from that
 * stream.
 */
#include "TrafficGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "Formats.h"
#include "TodaysFormats.h"

namespace trafficgen {
namespace {

constexpr double kPi = 3.14159265358979;
// Used for latitude directly and for longitude after scaling by the cosine of the latitude.
constexpr double kMilesPerDegree = 69.05;

// splitmix64: the same numbers on every machine for a seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // The state only moves by a fixed odd step, so it passes through all 64-bit values before
  // repeating; the multiplications and shifts then scramble a copy of it.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is
  // at least 0 and always below 1.
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  double range(double low, double high) { return low + unit() * (high - low); }
  // Gives 0 to n - 1 for a positive n. pick relies on that upper limit and needs a list with at
  // least one item.
  int below(int n) { return static_cast<int>(unit() * n); }
  bool chance(double p) { return unit() < p; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t state_;
};

// The order field is the position at which the event was added; it settles the order of events
// with equal times.
struct Event {
  double time;
  std::size_t order;
  std::string line;
};

// The shapes of path that pathText can write, from no digipeater at all to a used one with a hop
// still open.
enum class Hop { Direct, Digi, DigiWide, TwoDigis, Wide, AliasWide, Wide2 };

struct Station {
  std::string call;
  Position at;
  char symbol = '-';
  Hop hop = Hop::Direct;
  std::string digi;     // the digipeater it is normally heard through
  double wander = 0.2;  // share of packets heard on another path
  double course = 0, speed = 0;
  int form = 0;  // mobiles: 0 time-stamped, 1 plain, 2 compressed
  std::string comment;
};

const std::vector<std::string> kMobileComments = {
    "Mobile on the Beltway", "Commuting home",  "QRV 146.52", "Headed to the hamfest",
    "Monitoring 145.79",     "I-95 southbound", "Rt 50 east", "Net control mobile",
};
const std::vector<std::string> kHomeComments = {
    "Home station", "Monitoring 145.79 and 446.00", "Club station W3 area", "Emergency power ready",
    "ARES member",  "QTH near the river",
};
const std::vector<std::string> kStatusTexts = {
    "On the air till 2300z",
    "Looking for a sked on 20m",
    "Back at the QTH",
    "Stuck in traffic on 495",
    "Testing new antenna",
    "Net tonight at 2000 local",
    "Will be at the hamfest Saturday",
    "QSY to 147.06",
};
const std::vector<std::string> kMessageTexts = {
    "Are you on frequency?", "See you at the meeting",  "Thanks for the relay",
    "Call me on 146.52",     "Good copy here",          "What time is the net?",
    "Running late, 10 min",  "Can you check the digi?",
};

class Generator {
 public:
  // One seed feeds two streams through different multipliers and offsets, so they differ even for
  // seed 0. The traffic made from the first does not depend on draws from the second.
  Generator(const Options& o, SentPositions* sent)
      : o_(o),
        rng_(o.seed * 0x2545F4914F6CDD1Dull + 12345),
        todaysRng_(o.seed * 0x9E3779B97F4A7C15ull + 2027),
        sent_(sent) {
    // Reserved before any call is made up, so no simulated station can share the user's own call.
    used_.insert(o.myCall);
  }

  std::string run() {
    makeDigis();
    makeMobiles();
    makeFixed();
    makeWeather();
    makeObjects();
    makeMessages();
    makeBulletins();
    makeQueries();
    // Runs after the regular stations, so asking for a crowd leaves what they drew unchanged.
    if (o_.crowd > 0) makeCrowd();
    if (o_.garbage) makeGarbage();
    // Comes after the garbage, which therefore never picks these packets as samples to damage.
    makeTodaysForms();
    // Makers append whole stations at a time, so the list is far from time order until here.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
      return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
    std::string out;
    char stamp[32];
    for (const Event& e : events_) {
      std::snprintf(stamp, sizeof stamp, "@%.1f ", e.time);
      out += stamp + e.line + "\n";
    }
    return out;
  }

 private:
  // --- call signs, places and headers ---

  std::string newCall(const char* ssid = "") {
    static const std::vector<std::string> prefixes = {"K",  "W",  "N",  "KA", "KB", "KC",
                                                      "KD", "KE", "WA", "WB", "AA", "KI"};
    // Repeated entries are weights: half of the calls get a 3 and a quarter get a 4.
    static const std::vector<char> digits = {'3', '3', '3', '3', '4', '4', '2', '8'};
    for (;;) {
      std::string call = rng_.pick(prefixes);
      call += rng_.pick(digits);
      // A size of 2 means a one-letter prefix plus the digit, which gets three letters; longer
      // prefixes get two or three.
      int letters = call.size() == 2 ? 3 : 2 + rng_.below(2);
      for (int i = 0; i < letters; ++i) call += static_cast<char>('A' + rng_.below(26));
      call += ssid;
      // Draws again until the call is new. The SSID is part of the comparison, so the same letters
      // may return with another one.
      if (used_.insert(call).second) return call;
    }
  }

  Position placeWithin(double share) {
    // The square root spreads stations evenly over the area of the circle; without it they would
    // crowd the centre. A draw of 0.25 lands at half the radius.
    double distance = o_.radius * share * std::sqrt(rng_.unit());
    double bearing = rng_.range(0, 2 * kPi);
    return moved({o_.lat, o_.lon}, bearing, distance);
  }

  // Flat-earth step with the bearing clockwise from north. A degree of longitude shrinks with
  // latitude: near 39 degrees it is about 54 miles instead of 69.
  static Position moved(Position p, double bearingRadians, double miles) {
    p.lat += miles * std::cos(bearingRadians) / kMilesPerDegree;
    p.lon += miles * std::sin(bearingRadians) / (kMilesPerDegree * std::cos(p.lat * kPi / 180));
    return p;
  }

  double milesFromCentre(const Position& p) const {
    // Uses the cosine at the centre's latitude for any point, which is close enough over the
    // radius of one area.
    double dy = (p.lat - o_.lat) * kMilesPerDegree;
    double dx = (p.lon - o_.lon) * kMilesPerDegree * std::cos(o_.lat * kPi / 180);
    return std::sqrt(dx * dx + dy * dy);
  }

  Hop randomHop() {
    // Digi is listed twice and so comes up a quarter of the time, the others an eighth each.
    static const std::vector<Hop> hops = {Hop::Direct, Hop::Digi,      Hop::DigiWide, Hop::TwoDigis,
                                          Hop::Wide,   Hop::AliasWide, Hop::Wide2,    Hop::Digi};
    return rng_.pick(hops);
  }

  // The path as the TNC prints it, "*" after the digipeater last repeating.
  std::string pathText(Hop hop, const std::string& digi) {
    // Drawn for each kind of hop, though only TwoDigis uses it, so the kind does not change how
    // many random numbers a header takes.
    std::string other = digis_.empty() ? "WIDE" : rng_.pick(digis_).call;
    switch (hop) {
      case Hop::Direct:
        return "";
      case Hop::Digi:
        return digi + "*";
      case Hop::DigiWide:
        return digi + "*,WIDE";
      case Hop::TwoDigis:
        // When the second draw hits the same digipeater, WIDE stands in, so no path names one
        // digipeater twice.
        return digi + "," + (other == digi ? "WIDE" : other) + "*";
      case Hop::Wide:
        return "WIDE*";
      case Hop::AliasWide:
        return "RELAY*,WIDE";
      case Hop::Wide2:
        return digi + "*,WIDE2-1";
    }
    return "";
  }

  std::string header(const Station& s, const std::string& destination) {
    // Mostly the station's usual hop; the wander share gets a random one, which may happen to be
    // the usual one again.
    Hop hop = rng_.chance(s.wander) ? randomHop() : s.hop;
    std::string path = pathText(hop, s.digi);
    return s.call + ">" + destination + (path.empty() ? "" : "," + path) + ":";
  }

  // Adds a packet; now and then it is heard a second time through a digipeater.
  void add(double time, const Station& s, const std::string& destination, const std::string& info) {
    // Times outside the run are dropped before any random draw. Callers therefore add follow-ups
    // such as t + 3 without checking the end themselves.
    if (time < 0 || time >= o_.seconds) return;
    push(time, header(s, destination) + info);
    // The test is on the station's usual hop, not the one just drawn for the header. At least two
    // digipeaters are needed because the sender may be one of them, and the loop below must find
    // another.
    if (s.hop == Hop::Direct && digis_.size() > 1 && rng_.chance(0.12)) {
      Station via = s;
      via.hop = Hop::Digi;
      via.wander = 0;
      do via.digi = rng_.pick(digis_).call;
      while (via.digi == s.call);
      // The echo follows by 0.8 to 2.5 seconds but stays inside the run: in a run of 600 seconds,
      // a packet at 599.5 is echoed at 599.9 at the latest.
      push(std::min(time + rng_.range(0.8, 2.5), o_.seconds - 0.1),
           header(via, destination) + info);
    }
  }

  // The position a station or object sent at a time (kept when it is the
  // latest so far).
  void sent(double time, const std::string& name, const Position& p, double tolerance = 0.0005) {
    // Applies the same time limits as add, so a position is not recorded for a packet that was
    // dropped. Without a map from the caller nothing is tracked.
    if (!sent_ || time < 0 || time >= o_.seconds) return;
    // Packets are not created in time order across makers, so an older time must not replace a
    // newer one. An equal time does replace it.
    auto [it, fresh] = sentTimes_.try_emplace(name, time);
    if (!fresh && it->second > time) return;
    it->second = time;
    (*sent_)[name] = {p.lat, p.lon, tolerance};
  }

  void push(double time, std::string line) {
    // Rounded to the tenth that run prints, so the sort sees the same times as the reader and
    // packets within one tenth keep the order in which they were added.
    events_.push_back({std::round(time * 10) / 10, events_.size(), std::move(line)});
  }

  // Whole minutes only: a start minute of 600 and t = 125 give minute 602, or "011002".
  std::string stamp(double t) const { return DayTime(o_.startMinute + static_cast<long>(t / 60)); }

  Station station(Position at, char symbol, const char* ssid = "") {
    Station s;
    s.call = newCall(ssid);
    s.at = at;
    s.symbol = symbol;
    s.hop = randomHop();
    // Only while the first digipeater is being built is the list empty; RELAY then fills the
    // place.
    s.digi = digis_.empty() ? "RELAY" : rng_.pick(digis_).call;
    return s;
  }

  // --- kinds of stations ---

  void makeDigis() {
    static const char* ssids[] = {"-1", "-2", "-3", "-1"};
    for (const char* ssid : ssids) {
      Station d = station(placeWithin(0.7), '#', ssid);
      // Overrides the random hop from station(): digipeaters are heard directly and never wander.
      d.hop = Hop::Direct;
      d.wander = 0;
      digis_.push_back(d);
    }
    // A separate loop, so that all four digipeaters exist before the first packet may be echoed
    // through another one.
    for (const Station& d : digis_) {
      for (double t = rng_.range(5, 120); t < o_.seconds; t += rng_.range(540, 660)) {
        add(t, d, "ID", d.call + "/R RELAY/D WIDE/D");
        add(t + 2, d, "BEACON", "!" + PositionText(d.at) + "#RELAY,WIDE digi");
        sent(t + 2, d.call, d.at);
      }
    }
  }

  void makeMobiles() {
    static const std::vector<char> symbols = {'>', '>', 'j', 'k', 'v', 'R', 'b', 'O'};
    // One mobile is made per entry; repeats make -9 the commonest SSID, and the empty one gives a
    // bare call.
    static const char* ssids[] = {"-9", "-7", "-9", "-5", "-9", "-14", "", "-8", "-9", "-11"};
    for (const char* ssid : ssids) {
      Station m = station(placeWithin(0.8), rng_.pick(symbols), ssid);
      m.course = rng_.range(0, 360);
      m.speed = m.symbol == 'b' ? rng_.range(8, 16) : rng_.range(18, 65);
      // The second draw applies to what the first leaves over: 45% time-stamped, 33% plain and 22%
      // compressed.
      m.form = rng_.chance(0.45) ? 0 : rng_.chance(0.6) ? 1 : 2;
      m.comment = rng_.pick(kMobileComments);
      double every = rng_.range(30, 120);
      bool stops = rng_.chance(0.3);
      // Starting from 0 makes the first drive cover the time before the first report too.
      double previous = 0;
      for (double t = rng_.range(1, every); t < o_.seconds; t += every * rng_.range(0.8, 1.2)) {
        // A mobile that stops is parked between 40% and 60% of the run and drives at other times.
        drive(m, t - previous, stops && t > o_.seconds * 0.4 && t < o_.seconds * 0.6);
        previous = t;
        reportMobile(t, m);
        if (rng_.chance(0.05)) add(t + 3, m, "TOKA", rng_.pick(kStatusTexts));
      }
    }
  }

  void drive(Station& m, double seconds, bool parked) {
    if (parked) {
      m.speed = 0;
      return;
    }
    // A speed of zero marks a mobile coming out of a stop, which gets a new speed before it moves
    // on.
    if (m.speed == 0) m.speed = rng_.range(18, 55);
    if (rng_.chance(0.25)) m.course += rng_.range(-35, 35);
    // Tested before the move, so a mobile may overshoot the edge by one leg before it turns back
    // towards the centre, give or take 30 degrees.
    if (milesFromCentre(m.at) > o_.radius) {
      double dy = o_.lat - m.at.lat;
      double dx = (o_.lon - m.at.lon) * std::cos(m.at.lat * kPi / 180);
      // With east as the first argument and north as the second, atan2 gives a compass bearing: a
      // centre due east yields 90.
      m.course = std::atan2(dx, dy) * 180 / kPi + rng_.range(-30, 30);
    }
    // Bends and turns can make the course negative; adding 360 first keeps the result from 0 up to
    // 360.
    m.course = std::fmod(m.course + 360, 360);
    // Speed is in miles per hour: 60 for 90 seconds moves the station 1.5 miles.
    m.at = moved(m.at, m.course * kPi / 180, m.speed * seconds / 3600);
  }

  void reportMobile(double t, const Station& m) {
    int course = static_cast<int>(m.course);
    // North is sent as 360 because 0 stands for a station at rest. The test for a stopped station
    // comes second so that it wins.
    if (course == 0) course = 360;
    if (m.speed == 0) course = 0;
    int speed = static_cast<int>(m.speed);
    std::string motion = Three(course) + "/" + Three(speed);
    sent(t, m.call, m.at);
    switch (m.form) {
      case 0:
        add(t, m, "TOKA",
            "@" + stamp(t) + "z" + PositionText(m.at) + m.symbol + motion + "/" + m.comment);
        break;
      case 1:
        add(t, m, "TOKA", "!" + PositionText(m.at) + m.symbol + motion + "/" + m.comment);
        break;
      default: {
        // The destination holds part of the position here, so it takes the place of the usual
        // "TOKA" address.
        Compressed c = Compress(m.at, course, speed, rng_.chance(0.5));
        std::string info = std::string(1, '\x1c') + c.info;
        if (rng_.chance(0.5)) info += "*" + m.comment;
        add(t, m, c.destination, info);
      }
    }
  }

  void makeFixed() {
    static const std::vector<char> symbols = {'-', '-', '-', '-', 'K', 'y', 'h', 'E'};
    for (int i = 0; i < 12; ++i) {
      Station f = station(placeWithin(1.0), rng_.pick(symbols), i % 4 == 0 ? "-1" : "");
      f.comment = rng_.pick(kHomeComments);
      int form = rng_.below(4);
      double every = rng_.range(420, 900);
      for (double t = rng_.range(2, 400); t < o_.seconds; t += every) {
        std::string pos = PositionText(f.at) + f.symbol;
        // Forms 0 to 2 give exact minutes. The last sends only a grid square, so the allowed error
        // grows to 0.2 degrees for six characters and 3 for four, whose square is 2 degrees wide.
        sent(t, f.call, f.at, form < 3 ? 0.0005 : i % 2 ? 0.2 : 3);
        switch (form) {
          case 0:
            add(t, f, "TOKA", "!" + pos + f.comment);
            break;
          case 1:
            add(t, f, "TOKA", "@" + stamp(t) + "/" + pos + f.comment);
            break;
          case 2:
            // The position follows free text here, so a reader has to search for the "!" instead
            // of expecting it first.
            add(t, f, "BEACON", f.comment + " !" + pos + "/TOKA");
            break;
          default:
            add(t, f, "TOKA", "[" + GridSquare(f.at, i % 2 ? 6 : 4) + "] " + f.comment);
        }
        if (rng_.chance(0.4)) add(t + rng_.range(20, 200), f, "BEACON", rng_.pick(kStatusTexts));
      }
      // Kept in creation order; the later makers take stations from this list by index.
      fixed_.push_back(f);
    }
  }

  void makeWeather() {
    for (int i = 0; i < 3; ++i) {
      Station w = station(placeWithin(0.9), '_', i == 0 ? "-13" : "");
      double temperature = rng_.range(55, 88), wind = rng_.range(0, 12);
      double direction = rng_.range(1, 360);
      unsigned rain = static_cast<unsigned>(rng_.below(40));
      for (double t = rng_.range(10, 200); t < o_.seconds; t += rng_.range(150, 210)) {
        // Each report starts from the last one's values, so readings drift instead of jumping.
        // Wind is held between 0 and 30, and the rain counter only rises.
        temperature += rng_.range(-0.6, 0.6);
        wind = std::clamp(wind + rng_.range(-2, 2), 0.0, 30.0);
        direction = std::fmod(direction + rng_.range(-25, 25) + 360, 360);
        if (rng_.chance(0.1)) ++rain;
        int dir = static_cast<int>(direction);
        int temp = static_cast<int>(temperature);
        // About a third of the reports carry the position and readable fields; the rest are
        // hexadecimal records without one, so only this branch records where the station is.
        if (rng_.chance(0.35)) {
          sent(t, w.call, w.at);
          // North is written as 360, as in the mobile reports.
          add(t, w, "TOKA",
              "@" + stamp(t) + "z" + PositionText(w.at) + "_" + Three(dir == 0 ? 360 : dir) + "/" +
                  Three(static_cast<int>(wind)) + "/T" + Three(temp) + "/R" +
                  Two(static_cast<int>(rain % 4)) + "/P" + Two(static_cast<int>(rain % 100)) +
                  " Home WX station");
        } else {
          // Direction becomes one of 16 points (200 degrees gives 8) and temperature is shifted by
          // 56, so 72 is sent as hex 80. The third station starts its record with "#" and scales
          // its wind by 1.6.
          add(t, w, "WX",
              std::string(i == 2 ? "#" : "*") +
                  Hex(static_cast<unsigned>(direction / 22.5) & 15, 1) +
                  Hex(static_cast<unsigned>(i == 2 ? wind * 1.6 : wind), 2) +
                  Hex(static_cast<unsigned>(temp + 56), 2) + "0000" + Hex(rain, 4));
        }
      }
    }
  }

  void makeObjects() {
    static const std::vector<std::string> names = {"HAMFEST", "FIELDDAY", "NET-147.0", "MARATHON",
                                                   "ACCIDENT"};
    static const std::vector<char> symbols = {'E', 'F', 'n', 'm', '!'};
    for (std::size_t i = 0; i < names.size(); ++i) {
      const Station& owner = fixed_[i % fixed_.size()];
      Position at = moved(owner.at, rng_.range(0, 2 * kPi), rng_.range(1, 8));
      double created = rng_.range(30, o_.seconds * 0.4);
      // Objects at odd positions are killed at 60% to 90% of the run. For the others the kill time
      // is the end of the run, which the second loop treats as never.
      double killed = i % 2 ? rng_.range(o_.seconds * 0.6, o_.seconds * 0.9) : o_.seconds;
      // Built once, so repeats and kill reports carry the creation time and not the time of
      // sending.
      std::string body =
          stamp(created) + "z" + PositionText(at) + symbols[i] + "Object by " + owner.call;
      double interval = 8;
      double t = created;
      // The interval grows before it is added, so repeats follow after 14, 23 and 36.5 seconds,
      // and so on up to 600.
      for (; t < killed; interval = std::min(interval * 1.5 + 2, 600.0), t += interval) {
        add(t, owner, "TOKA", Pad9(names[i]) + "*" + body);
        sent(t, names[i], at);
      }
      interval = 8;
      // Up to three kill reports, at the kill time and 8 and 22 seconds later, as long as they
      // fall within the run.
      for (int k = 0; k < 3 && killed < o_.seconds;
           ++k, killed += interval, interval = interval * 1.5 + 2) {
        add(killed, owner, "TOKA", Pad9(names[i]) + "_" + body);
      }
    }
  }

  void makeMessages() {
    // A copy of the first six fixed stations, so makeFixed must have made at least that many.
    std::vector<Station> talkers(fixed_.begin(), fixed_.begin() + 6);
    // To the own call, with the sender's retries.
    for (int i = 0; i < 4; ++i) {
      const Station& from = talkers[static_cast<std::size_t>(i)];
      double t = rng_.range(60, o_.seconds * 0.8);
      // The fourth message has no number, the form that asks for no acknowledgement.
      std::string number = i == 3 ? "" : "{" + std::to_string(1 + rng_.below(9));
      std::string info = Pad9(o_.myCall) + ":" + rng_.pick(kMessageTexts) + number;
      int copies = i == 0 ? 5 : 2 + rng_.below(2);
      // The gap doubles after each copy: the first message goes out at t and again 30, 90, 210 and
      // 450 seconds later.
      for (double gap = 30; copies-- > 0; t += gap, gap *= 2) add(t, from, "TOKA", info);
    }
    // Acknowledgements and a reject for messages the own station sent.
    for (int n = 1; n <= 4; ++n) {
      // Runs through talkers 2, 3, 1 and 2; the fourth reply is the reject.
      const Station& from = talkers[static_cast<std::size_t>(n % 3 + 1)];
      std::string kind = n == 4 ? ":rej" : ":ack";
      add(rng_.range(90, o_.seconds), from, "TOKA", Pad9(o_.myCall) + kind + std::to_string(n));
    }
    // Between other stations: a message, perhaps a retry, and its acknowledgement.
    for (int i = 0; i < 6; ++i) {
      const Station& a = talkers[static_cast<std::size_t>(rng_.below(6))];
      const Station& b =
          rng_.chance(0.5) ? talkers[static_cast<std::size_t>(rng_.below(6))] : rng_.pick(fixed_);
      // Both ends may be drawn as the same station; such a pair is skipped, so fewer than six
      // exchanges can result.
      if (a.call == b.call) continue;
      std::string number = std::to_string(1 + rng_.below(9));
      double t = rng_.range(30, o_.seconds - 200);
      add(t, a, "TOKA", Pad9(b.call) + ":" + rng_.pick(kMessageTexts) + "{" + number);
      if (rng_.chance(0.3)) {
        t += 30;
        add(t, a, "TOKA", Pad9(b.call) + ":" + rng_.pick(kMessageTexts) + "{" + number);
      }
      // Timed after the last copy, since t has moved on by 30 seconds if there was a second one.
      add(t + rng_.range(4, 40), b, "TOKA", Pad9(a.call) + ":ack" + number);
    }
  }

  void makeBulletins() {
    struct Bulletin {
      const char* id;
      const char* text;
      const char* later;  // a new version sent half way, or nullptr
    };
    static const Bulletin bulletins[] = {
        {"BLN1", "Club meeting Tuesday 7:30 PM at the library", "Club meeting moved to Wednesday"},
        {"BLN2", "Hamfest Sunday, gates open 0700, talk-in 146.76", nullptr},
        {"BLN3", "WIDE digi on the ridge down for repairs", nullptr},
    };
    for (std::size_t i = 0; i < std::size(bulletins); ++i) {
      // Taken from the end of the list, away from the first six stations that exchange messages.
      const Station& from = fixed_[fixed_.size() - 1 - i];
      for (double t = rng_.range(20, 300); t < o_.seconds; t += rng_.range(550, 650)) {
        // Only BLN1 has a second text; it replaces the first under the same name once half the run
        // is over.
        bool late = bulletins[i].later && t > o_.seconds / 2;
        add(t, from, "TOKA",
            Pad9(bulletins[i].id) + ":" + (late ? bulletins[i].later : bulletins[i].text));
      }
    }
  }

  void makeQueries() {
    add(rng_.range(300, o_.seconds * 0.7), fixed_[2], "TOKA", "?TOKA?");
    add(rng_.range(300, o_.seconds * 0.7), fixed_[3], "TOKA", "?WX?");
    add(rng_.range(100, o_.seconds * 0.7), fixed_[4], "TOKA", "Ping! (test pkt via WIDE)");
  }

  // --- a busy channel ---

  void makeCrowd() {
    std::vector<Station> crowd;
    for (int i = 0; i < o_.crowd; ++i) {
      // Of each four stations two are mobiles, one sends telemetry and one owns objects; a crowd
      // of 10 gets 6, 2 and 2.
      switch (i % 4) {
        case 0:
        case 1:
          crowd.push_back(crowdMobile());
          break;
        case 2:
          crowd.push_back(crowdTelemetry());
          break;
        default:
          crowd.push_back(crowdObjects());
      }
    }
    // Needs the finished list, because either end of a message may be any station in it.
    crowdMessages(crowd);
  }

  Station crowdMobile() {
    static const std::vector<char> symbols = {'>', 'j', 'k', 'v', 'u', 'b', '<', 'O'};
    static const char* ssids[] = {"-9", "-7", "-5", "-14", "-8", "-11", "-1", ""};
    Station m = station(placeWithin(0.9), rng_.pick(symbols), ssids[rng_.below(8)]);
    m.course = rng_.range(0, 360);
    m.speed = rng_.range(5, 70);
    m.form = rng_.below(3);
    m.comment = rng_.pick(kMobileComments);
    const double every = rng_.range(20, 90);
    double previous = 0;
    for (double t = rng_.range(1, every); t < o_.seconds; t += every * rng_.range(0.8, 1.2)) {
      drive(m, t - previous, false);
      previous = t;
      reportMobile(t, m);
      if (rng_.chance(0.08)) add(t + 2, m, "TOKA", rng_.pick(kStatusTexts));
    }
    // Its packets are already queued; the station is returned so that it can take part in
    // messages.
    return m;
  }

  // A home station that sends its position now and then and telemetry
  // (four analog values, eight bits) every minute or two, with the
  // parameter names and units as messages to itself.
  Station crowdTelemetry() {
    Station f = station(placeWithin(1.0), rng_.pick(std::vector<char>{'-', 'y', '_', '#'}));
    f.comment = rng_.pick(kHomeComments);
    int sequence = rng_.below(900);
    int values[4];
    for (int& v : values) v = rng_.below(256);
    for (double t = rng_.range(2, 60); t < o_.seconds; t += rng_.range(60, 120)) {
      if (rng_.chance(0.2)) {
        add(t + 1, f, "TOKA", "!" + PositionText(f.at) + f.symbol + f.comment);
        sent(t + 1, f.call, f.at);
      }
      // Numbers run from 000 to 999 and start again; the random start keeps stations out of step.
      std::string info = "T#" + Three(sequence++ % 1000);
      for (int& v : values) {
        // Each reading moves by -5 to +5 and stays within 0 to 255.
        v = std::clamp(v + rng_.below(11) - 5, 0, 255);
        info += "," + Three(v);
      }
      std::string bits;
      for (int b = 0; b < 8; ++b) bits += rng_.chance(0.5) ? '1' : '0';
      add(t, f, "TOKA", info + "," + bits);
      if (rng_.chance(0.05)) {
        add(t + 3, f, "TOKA",
            Pad9(f.call) + ":PARM.Battery,Temp,Solar,Load,Rel,Door,Fan,Pump,Gen,Alarm");
        add(t + 4, f, "TOKA", Pad9(f.call) + ":UNIT.Volt,Deg.F,Volt,Amps,Amps,open,on,on,on,on");
      }
    }
    return f;
  }

  // An owner of a few objects, each refreshed on its own schedule.
  Station crowdObjects() {
    Station owner = station(placeWithin(1.0), '-');
    const double home = rng_.range(5, 100);
    add(home, owner, "TOKA", "!" + PositionText(owner.at) + "-" + "Home station");
    sent(home, owner.call, owner.at);
    for (int k = 0; k < 3; ++k) {
      // Five characters of the call plus "-O" and a digit make at most eight, so Pad9 never cuts
      // off the digit that tells the objects apart.
      const std::string name = owner.call.substr(0, 5) + "-O" + std::to_string(k);
      const Position at = moved(owner.at, rng_.range(0, 2 * kPi), rng_.range(0.5, 6));
      const char symbol = rng_.pick(std::vector<char>{'E', 'n', 'm', 'h', ';'});
      for (double t = rng_.range(10, 400); t < o_.seconds; t += rng_.range(200, 600)) {
        // Unlike the objects from makeObjects, each refresh carries the time at which it is sent.
        add(t, owner, "TOKA",
            Pad9(name) + "*" + stamp(t) + "z" + PositionText(at) + symbol + "Object " +
                std::to_string(k));
        sent(t, name, at);
      }
    }
    return owner;
  }

  // Messages among the crowd, each acknowledged.
  void crowdMessages(const std::vector<Station>& crowd) {
    // With a single station each draw would pair it with itself.
    if (crowd.size() < 2) return;
    // Grows with both the crowd and the run: 40 stations over 1800 seconds give 40 * 4 = 160
    // attempts, less those that pair a station with itself.
    const int count = static_cast<int>(crowd.size()) * static_cast<int>(o_.seconds / 600 + 1);
    for (int i = 0; i < count; ++i) {
      const Station& a = rng_.pick(crowd);
      const Station& b = rng_.pick(crowd);
      if (a.call == b.call) continue;
      const std::string number = std::to_string(1 + rng_.below(99));
      const double t = rng_.range(10, o_.seconds - 60);
      add(t, a, "TOKA", Pad9(b.call) + ":" + rng_.pick(kMessageTexts) + "{" + number);
      add(t + rng_.range(3, 30), b, "TOKA", Pad9(a.call) + ":ack" + number);
    }
  }

  // Noise, cut-off lines, impossible headers and over-long packets.
  void makeGarbage() {
    // One bad line for each 60 events, plus three: 600 events give 13.
    std::size_t count = events_.size() / 60 + 3;
    for (std::size_t i = 0; i < count; ++i) {
      double t = rng_.range(0, o_.seconds);
      // A reference into the event list, valid only until push adds to it; the cases below copy
      // what they need first. Earlier garbage can be picked again.
      const std::string& sample =
          events_[static_cast<std::size_t>(rng_.below(static_cast<int>(events_.size())))].line;
      std::string line;
      switch (rng_.below(6)) {
        case 0:
          for (int n = 10 + rng_.below(40); n > 0; --n)
            line += static_cast<char>(' ' + rng_.below(94));
          break;
        case 1:
          // Keeps at least four characters. The max holds the argument of below at 1 or more for
          // short samples; a line of 30 is cut to between 4 and 28.
          line = sample.substr(0, 4 + static_cast<std::size_t>(rng_.below(
                                          std::max(1, static_cast<int>(sample.size()) - 5))));
          break;
        case 2:
          line = fixed_[0].call + ">TOKA:" + std::string(130, 'x');
          break;
        case 3:
          line = "LONGCALLSIGN>TOKA:!3900.00N/07700.00W-";
          break;
        case 4:
          line = "AB>CD:x";
          break;
        default:
          line = sample;
          // The three positions are drawn independently and may coincide, so one to three
          // characters are overwritten.
          for (int n = 0; n < 3; ++n) {
            line[static_cast<std::size_t>(rng_.below(static_cast<int>(line.size())))] =
                static_cast<char>('!' + rng_.below(90));
          }
      }
      // Keep clear of the few line starts the program treats specially.
      if (line.starts_with("***") || line.starts_with("$") || line.starts_with("cmd:") ||
          line.starts_with("TOKA DE") || line.starts_with("#") || line.starts_with("@")) {
        line = "~" + line;
      }
      push(t, line);
    }
  }

  // --- the forms stations send today ---

  // Every form of today, from its own stations and random numbers, after
  // the first 90 seconds: the rest of the traffic stays as it was.
  void makeTodaysForms() {
    // The shared helpers all draw from rng_, so swapping the streams redirects them without a
    // parameter. The second swap has to follow, or later draws would come from the wrong stream.
    std::swap(rng_, todaysRng_);
    todaysMobiles();
    todaysFixed();
    todaysObjects();
    std::swap(rng_, todaysRng_);
  }

  // A time of day "HHMMSSh" for a time in seconds.
  std::string hms(double t) const {
    // Runs past midnight wrap: start minute 1439 and t = 90 give "000030h".
    const long s = static_cast<long>(o_.startMinute % 1440 * 60 + t);
    return Two(static_cast<int>(s / 3600 % 24)) + Two(static_cast<int>(s / 60 % 60)) +
           Two(static_cast<int>(s % 60)) + "h";
  }

  // Moves p by a few thousandths of a minute until the text is no
  // classic "!" position by accident.
  template <typename Make>
  std::string unlikeClassic(Position& p, Make make) {
    // The maker may run up to 21 times, so any random number it draws is drawn anew on each try.
    // Since p is a reference, the caller's position ends up as the one in the returned text.
    std::string info = make(p);
    for (int i = 0; i < 20 && LooksLikeClassicPosition(info); ++i) {
      // About two hundredths of a minute per try, enough to change the encoded digits; twenty
      // tries move it by 0.006 degrees at most.
      p.lat += 0.0003;
      info = make(p);
    }
    return info;
  }

  void todaysMobiles() {
    struct Kind {
      char symbol, table;
      const char* ssid;
      int form;  // 0, 1 destination-encoded; 2 "=" compressed; 3 "@" h compressed; 4 "@" h
    };
    static const Kind kinds[] = {{'>', '/', "-9", 0}, {'k', '/', "-7", 1}, {'u', '\\', "-14", 0},
                                 {'>', '/', "-9", 2}, {'j', 'C', "-5", 3}, {'v', '/', "", 4}};
    for (const Kind& k : kinds) {
      Station m = station(placeWithin(0.8), k.symbol, k.ssid);
      m.course = rng_.range(0, 360);
      m.speed = rng_.range(15, 60);
      m.comment = rng_.pick(kMobileComments);
      const int status = rng_.below(8);
      const double every = rng_.range(30, 100);
      double previous = 0;
      // The first report comes after 91 seconds at the earliest, but the drive to it still counts
      // from zero.
      for (double t = 90 + rng_.range(1, every); t < o_.seconds;
           t += every * rng_.range(0.8, 1.2)) {
        drive(m, t - previous, false);
        previous = t;
        todaysReport(t, m, k.table, k.form, status);
      }
    }
  }

  void todaysReport(double t, Station& m, char table, int form, int status) {
    const int course = static_cast<int>(m.course);
    const int speed = static_cast<int>(m.speed);
    if (form <= 1) {
      // Filled by the lambda on each try, so destination and recorded position belong to the same
      // attempt as the text that is kept. The returned string itself is not needed.
      MicE e;
      const double altitude = form == 1 ? rng_.range(20, 300) : -10000;
      unlikeClassic(m.at, [&](const Position& p) {
        e = EncodeMicE(p, course, speed, status, table, m.symbol, form == 0, altitude, m.comment);
        return e.info;
      });
      // Calls of odd length get an SSID on the destination, so both kinds of address occur.
      add(t, m, e.destination + (m.call.size() % 2 ? "-2" : ""), e.info);
      // Records the encoder's own position, since it can differ from m.at by the hundredths it had
      // to change.
      sent(t, m.call, e.sent);
      return;
    }
    std::string info;
    if (form == 4) {
      info = "@" + hms(t) + PositionText(m.at) + m.symbol + Three(course) + "/" + Three(speed) +
             "/" + m.comment;
    } else {
      info = unlikeClassic(m.at, [&](const Position& p) {
        const std::string c =
            CompressedPosition(p, table, m.symbol, CompressedExtra::CourseSpeed, course, speed);
        return (form == 2 ? "=" : "@" + hms(t)) + c + m.comment;
      });
    }
    add(t, m, "APRS", info);
    // Read after the text is built, as unlikeClassic may have moved the station.
    sent(t, m.call, m.at);
  }

  // Home stations: "=" with an overlay and PHG, "=" with ambiguity, "/"
  // compressed with altitude, "=" compressed with a radio range.
  void todaysFixed() {
    for (int kind = 0; kind < 4; ++kind) {
      Station f = station(placeWithin(1.0), kind == 2 ? 'O' : kind == 0 ? '#' : '-');
      f.comment = rng_.pick(kHomeComments);
      std::string info;
      double tolerance = 0.0005;
      if (kind == 0) {
        info = "=" + PositionText(f.at, '2') + "#PHG5360" + f.comment;
      } else if (kind == 1) {
        // Hundredths and the last minute digit blank: read as the corner.
        std::string lat = LatText(f.at.lat), lon = LonText(f.at.lon);
        // Blanks everything after the tens of minutes: "3854.32N" becomes "385 .  N", and
        // "07701.23W" becomes "0770 .  W".
        lat.replace(3, 4, " .  ");
        lon.replace(4, 4, " .  ");
        // The expected position must match the blanked text: 38 degrees and a tens digit of 5 give
        // 38 + 50/60 = 38.8333.
        f.at.lat = (static_cast<int>(std::fabs(f.at.lat)) +
                    std::atoi(lat.substr(2, 1).c_str()) * 10 / 60.0) *
                   (f.at.lat < 0 ? -1 : 1);
        f.at.lon = (static_cast<int>(std::fabs(f.at.lon)) +
                    std::atoi(lon.substr(3, 1).c_str()) * 10 / 60.0) *
                   (f.at.lon < 0 ? -1 : 1);
        tolerance = 0.01;
        info = "=" + lat + "/" + lon + "-" + f.comment;
      } else {
        // Built once and then repeated unchanged, so the balloon's time stamp and altitude stay
        // the same in all its reports.
        info = unlikeClassic(f.at, [&](const Position& p) {
          return kind == 2
                     ? "/" + stamp(100) + "z" +
                           CompressedPosition(p, '/', 'O', CompressedExtra::Altitude, 0, 0,
                                              rng_.range(1000, 30000)) +
                           "Balloon"
                     : "=" + CompressedPosition(p, 'a', '-', CompressedExtra::Range, 0, 0, 25) +
                           f.comment;
        });
      }
      for (double t = 90 + rng_.range(2, 300); t < o_.seconds; t += rng_.range(420, 900)) {
        add(t, f, "APRS", info);
        sent(t, f.call, f.at, tolerance);
      }
    }
  }

  // ";" objects (alternate table, compressed) and ")" items, one of each
  // killed half way.
  void todaysObjects() {
    Station owner = station(placeWithin(1.0), '-');
    static const char* names[] = {"SHELTER", "WX-NET", "AID1", "WATER"};
    for (int k = 0; k < 4; ++k) {
      Position at = moved(owner.at, rng_.range(0, 2 * kPi), rng_.range(0.5, 5));
      const bool item = k >= 2;
      // The second and fourth entries, one object and one item, are killed at 60% to 80% of the
      // run; for the others the kill time is never reached.
      const double killed = k % 2 ? o_.seconds * rng_.range(0.6, 0.8) : o_.seconds;
      std::string body;
      if (item)
        body = PositionText(at, k == 2 ? '\\' : '/') + (k == 2 ? "+" : "w") + "Item";
      else if (k == 0)
        body = PositionText(at, '\\') + "h" + "Shelter open";
      else
        body = unlikeClassic(at, [&](const Position& p) {
          return CompressedPosition(p, 'N', 'E', CompressedExtra::None) + "Net";
        });
      // Object names fill nine columns, while an item's name ends at the "!" or "_" after it and
      // so needs no padding.
      const std::string name = item ? std::string(names[k]) : Pad9(names[k]);
      for (double t = 90 + rng_.range(5, 200); t < o_.seconds; t += rng_.range(240, 600)) {
        // The first report due at or after the kill time becomes the kill report, and the loop
        // ends with it, so it is sent once.
        const bool dead = t >= killed;
        const std::string info = item ? ")" + name + (dead ? "_" : "!") + body
                                      : ";" + name + (dead ? "_" : "*") + stamp(t) + "z" + body;
        add(t, owner, "APRS", info);
        sent(t, names[k], at);
        if (dead) break;
      }
    }
  }

  Options o_;
  Random rng_;
  Random todaysRng_;
  // Belongs to the caller and may be null, in which case no positions are recorded.
  SentPositions* sent_;
  // When each recorded position was sent; the caller's map has no time of its own to compare
  // against.
  std::map<std::string, double> sentTimes_;
  // Shared by both random streams, so stations made from the second cannot repeat a call from the
  // first.
  std::set<std::string> used_;
  std::vector<Station> digis_;
  std::vector<Station> fixed_;
  std::vector<Event> events_;
};

}  // namespace

// A new Generator for each call, so equal options give equal text. The caller's map is not cleared
// first; entries with the same name are replaced.
std::string GenerateTraffic(const Options& options, SentPositions* sent) {
  return Generator(options, sent).run();
}

}  // namespace trafficgen
