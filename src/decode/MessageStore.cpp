// The bulletin list (in text order, new versions in place) and the ring of
// traffic heard between other stations.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "core/Text.h"
#include "decode/Messages.h"
#include "screens/Messages.h"

namespace toka {

namespace {

constexpr int kBulletinMax = 23;
constexpr int kTrafficText = 71;

// True when the texts differ within the first characters both have.
bool DiffersEarly(std::string_view a, std::string_view b) {
  const std::size_t n = std::min({a.size(), b.size(), std::size_t{8}});
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return true;
  return false;
}

}  // namespace

bool StoreBulletin(App& app, const std::string& line, int headerEnd, std::string_view sender,
                   std::string_view addressee) {
  StationLists& l = app.lists;
  const std::string key = MessageKey(sender, addressee);
  const int start = headerEnd + 10;
  int end = InStr(line, "{", start);
  if (end == 0) end = static_cast<int>(line.size()) + 1;
  std::string& candidate = l.bulletins[kBulletinScratch];
  StoreRecord(candidate, key + Mid(line, start, end - start), kBulletinWidth);

  int insert = 1;
  bool newVersion = false;
  const int count = std::min(l.bulletinCount, kBulletinMax);
  for (int i = 1; i <= count; ++i) {
    const std::string& entry = l.bulletins[i];
    if (entry == candidate) return false;
    if (candidate > entry) insert = i + 1;
    if (Left(entry, 9) == key) {
      insert = i;
      newVersion = true;
      break;
    }
  }
  app.loop.newBulletin = true;
  app.scr.newBulletin = true;
  if (!newVersion) {
    l.bulletinCount = std::min(count + 1, kBulletinMax);
    for (int i = l.bulletinCount; i > insert; --i) l.bulletins[i] = l.bulletins[i - 1];
  }
  // Past the end of a full list the newcomer is the entry that is lost.
  if (insert <= kBulletinMax) l.bulletins[insert] = candidate;
  return true;
}

void StoreTraffic(App& app, const std::string& line, int headerEnd, std::string_view sender,
                  std::string_view addressee) {
  StationLists& l = app.lists;
  const int start = headerEnd + 10;
  if (UpperEquals(MidView(line, start, 4), ":ACK")) return;
  const std::string_view text = MidView(line, start, kTrafficText);
  for (int i = 1; i <= kTrafficRing; ++i) {
    const std::string& kept = l.traffic[i];
    // The trimmed text can only match when the untrimmed one starts with it
    // (most kept texts differ from it within their first characters).
    const std::string_view keptText = MidView(kept, 10, kTrafficText);
    if (DiffersEarly(keptText, text) || !keptText.starts_with(text)) continue;
    if (MidView(RTrimView(kept), 10, kTrafficText) == text) return;
  }
  l.trafficNewest = l.trafficNewest >= kTrafficRing ? 1 : l.trafficNewest + 1;
  StoreRecord(l.traffic[l.trafficNewest], MessageKey(sender, addressee) + std::string(text),
              kTrafficWidth);
  if (SameText(app.screen.screenMode, "MAIL")) ShowMailScreen(app);
}

}  // namespace toka
