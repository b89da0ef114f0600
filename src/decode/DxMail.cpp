/*
 * Keeps cluster mail lines in the raw-header storage, each held once at a fixed width. Every new
 * line restarts the delay before sorting, so a burst is sorted once, after it ends.
 */
#include "decode/DxMail.h"

#include <cmath>
#include <utility>

#include "control/App.h"
#include "core/Text.h"

namespace toka {
namespace {

constexpr int kMailCapacity = kListCapacity;

}  // namespace

bool CollectDxMail(App& app, const std::string& line) {
  if (!app.settings.dxCluster) return false;
  if (At(line, 37) != '-' || (At(line, 23) == ' ' && At(line, 24) == ' ')) return false;
  auto& mail = app.lists.rawHeaders;
  int& count = app.lists.dxMailCount;
  const std::string entry = Fit(line, kRawHeaderWidth);
  for (int i = 1; i <= count; ++i)
    if (mail[i] == entry) return true;
  // When full, the swaps carry entry 1 to the last slot, where the new line overwrites it.
  if (++count >= kMailCapacity) {
    count = kMailCapacity - 1;
    for (int i = 1; i < count; ++i) std::swap(mail[i], mail[i + 1]);
  }
  StoreRecord(mail[count], entry, kRawHeaderWidth);
  app.dec.lastDxMail = app.plat.clock().timer();
  app.dec.dxMailSortDue = true;
  return true;
}

void SortDxMailWhenDue(App& app) {
  DecodeState& dec = app.dec;
  // The absolute difference also lets the sort run after the clock restarts at midnight.
  if (!dec.dxMailSortDue || std::fabs(app.plat.clock().timer() - dec.lastDxMail) < 6) return;
  dec.dxMailSortDue = false;
  auto& mail = app.lists.rawHeaders;
  for (int i = 1; i < app.lists.dxMailCount; ++i)
    for (int j = i + 1; j <= app.lists.dxMailCount; ++j)
      if (mail[i] > mail[j]) std::swap(mail[i], mail[j]);
}

}  // namespace toka
