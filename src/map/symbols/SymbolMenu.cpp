/*
 * Walks a tree of one-letter menus and returns the symbol code picked on the way. Each reply does
 * two things: it may replace the code held so far, and it may name a further menu to ask. The code
 * lives across the whole walk, so an unlisted reply in a submenu ends it with the code from the
 * menu above.
 */
#include "map/symbols/SymbolMenu.h"

namespace toka {
namespace {

struct Menu {
  // Codes pair with keys by position, so both strings must have the same length, an escaped
  // character counting as one: in the top menu D gives a backslash and W gives W.
  std::string_view prompt;
  std::string_view keys;
  std::string_view codes;
};

constexpr Menu kTop = {"SYMBOLS:  Bldings, DF, Fire, Mobiles, Objects, Packet, Special, WX",
                       "DFLMOPSW", "\\:L....W"};
constexpr Menu kBuildings = {"BUILDINGS:  FireDept, Hospital, Lighthouse, QTH, School, Yagi-qth",
                             "FHLQSY", "dhL-Ky"};
constexpr Menu kSpecial = {"SPECIAL:  Ant, Buoy, IOTA, Milepost, School, VorTac", "ABIMSV",
                           "rNimKV"};
constexpr Menu kObjects = {"OBJECTs: 0-9, Area, Bars, Circle, Dot, Hump, J, Kross, Quake, U, X, Z",
                           "0123456789ABCDHJKQUXZ", "0123456789l!o/),+Qu.z"};
constexpr Menu kMobiles = {"MOBILES:  Air Balloon Helo biKe Orbiting Pwrboat Rail Sail Vehicls...",
                           "ABHKOPRSV", "'OXbSs=Y."};
constexpr Menu kVehicles = {
    "VEHICLES:  Amblnce, Bus, Car, Firetrk, Jeep, LETTERS..., RV, Truck, Van", "ABCFJLRTV",
    "aU>fj.Rkv"};
constexpr Menu kLetters = {"SELECT VEHICLE LETTER between A - J", "ABCDEFGHIJ", "ABCDEFGHIJ"};
constexpr Menu kPacket = {
    "PACKET TYPES:  BBS, Digi, Gate, Mbox, Node, Portable, QTH, TcpIp, dXcluster", "BDGMNPQTX",
    "[#&]x;-}%"};
constexpr Menu kWeather = {"WEATHER: Cloudy slEEt Fog snOw PrtlyCdy Rain Storms... $unny Wx-rept",
                           "CEFOPRS$W", "(e{*p\".$_"};
constexpr Menu kStorms = {
    "STORMS:  Advisry, Emrgncy, Floods, Gale, Hurricane, torNado, Quake, Tstorm", "AEFGHNQT",
    "<!wg@tQT"};

// Asks a menu; a reply in its key list replaces the code picked so far.
// An empty or longer reply is never in the list.
std::string Ask(const MenuAsker& ask, const Menu& menu, std::string& code) {
  std::string reply = ask(menu.prompt);
  if (reply.size() == 1) {
    const auto at = menu.keys.find(reply[0]);
    if (at != std::string_view::npos) code = std::string(1, menu.codes[at]);
  }
  return reply;
}

const Menu* SubMenuOfTop(const std::string& reply) {
  if (reply == "B") return &kBuildings;
  if (reply == "S") return &kSpecial;
  if (reply == "O") return &kObjects;
  if (reply == "M") return &kMobiles;
  if (reply == "P") return &kPacket;
  if (reply == "W") return &kWeather;
  return nullptr;
}

}  // namespace

std::string PickSymbol(const MenuAsker& ask) {
  std::string code;
  // B is not among the top keys, so the code is still empty when the buildings menu opens, while M
  // has already set a dot.
  const Menu* menu = SubMenuOfTop(Ask(ask, kTop, code));
  while (menu != nullptr) {
    const std::string reply = Ask(ask, *menu, code);
    // The menu is tested along with the letter because letters repeat: S opens the storms from the
    // weather menu but picks Y among the mobiles. No step leads back up, so the loop ends after
    // four questions at most, as with M, V, L, C.
    if (menu == &kMobiles && reply == "V") {
      menu = &kVehicles;
    } else if (menu == &kVehicles && reply == "L") {
      menu = &kLetters;
    } else if (menu == &kWeather && reply == "S") {
      menu = &kStorms;
    } else {
      menu = nullptr;
    }
  }
  return code;
}

}  // namespace toka
