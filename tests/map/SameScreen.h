// Whether two framebuffers hold the same screen: every pixel of every page,
// every text cell, the pages in use and the text cursor. For tests that
// hold a shortcut against the plain way of drawing the same thing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "platform/display/Framebuffer.h"

namespace toka::test {

// The characters of the active pages.
inline bool SameCells(const Framebuffer& a, const Framebuffer& b) {
  for (int r = 1; r <= a.textRows(); ++r)
    for (int c = 1; c <= 80; ++c)
      if (a.charAt(r, c) != b.charAt(r, c)) return false;
  return true;
}

inline ::testing::AssertionResult SameScreen(Framebuffer& a, Framebuffer& b) {
  if (a.mode() != b.mode() || a.textRows() != b.textRows())
    return ::testing::AssertionFailure() << "different modes";
  const int active = a.activePage(), visible = a.visiblePage();
  if (active != b.activePage() || visible != b.visiblePage())
    return ::testing::AssertionFailure() << "different pages";
  if (a.cursorRow() != b.cursorRow() || a.cursorColumn() != b.cursorColumn())
    return ::testing::AssertionFailure() << "cursor at " << a.cursorRow() << "," << a.cursorColumn()
                                         << " and " << b.cursorRow() << "," << b.cursorColumn();
  const std::size_t n = static_cast<std::size_t>(a.width()) * a.height();
  const auto* pa = a.visiblePixels();
  const auto* pb = b.visiblePixels();
  const auto diff = std::mismatch(pa, pa + n, pb);
  if (diff.first != pa + n) {
    const std::size_t i = static_cast<std::size_t>(diff.first - pa);
    return ::testing::AssertionFailure()
           << "shown pixel " << i % a.width() << "," << i / a.width() << ": " << int(*diff.first)
           << " and " << int(*diff.second);
  }
  // The other page, when there is one, read by making it the active one.
  for (int page = 0; page < 2; ++page) {
    if (page == visible || !a.setPages(page, visible) || !b.setPages(page, visible)) continue;
    const PixelBlock ba = a.get(0, 0, a.width() - 1, a.height() - 1);
    const PixelBlock bb = b.get(0, 0, b.width() - 1, b.height() - 1);
    const bool same = ba.pixels == bb.pixels && SameCells(a, b);
    a.setPages(active, visible), b.setPages(active, visible);
    if (!same) return ::testing::AssertionFailure() << "page " << page << " differs";
  }
  a.setPages(visible, visible), b.setPages(visible, visible);
  const bool cells = SameCells(a, b);
  a.setPages(active, visible), b.setPages(active, visible);
  if (!cells) return ::testing::AssertionFailure() << "text cells of the shown page differ";
  return ::testing::AssertionSuccess();
}

}  // namespace toka::test
