// A fixed number of text records reached by index, whose entries move
// without moving text: each index names a storage slot through a small
// table, so shifting a whole list by one place changes only that table.
//
// To its users it is an array of strings: list[i] is the record at index
// i, and iteration runs over the indices in order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace toka {

template <std::size_t N>
class RecordList {
  static_assert(N > 0 && N <= 256, "slot numbers are one byte");

 public:
  RecordList() {
    for (std::size_t i = 0; i < N; ++i) slot_[i] = static_cast<std::uint8_t>(i);
  }
  // A copy keeps the records at their indices.
  RecordList(const RecordList& other) : RecordList() {
    for (std::size_t i = 0; i < N; ++i) store_[i] = other[i];
  }
  RecordList& operator=(const RecordList& other) {
    if (this == &other) return *this;
    for (std::size_t i = 0; i < N; ++i) (*this)[i] = other[i];
    return *this;
  }

  static constexpr std::size_t size() { return N; }

  std::string& operator[](std::size_t i) { return store_[slot_[i]]; }
  const std::string& operator[](std::size_t i) const { return store_[slot_[i]]; }

  // The entries at first+1..last-1 move down one index and the entry at
  // first goes to last-1 (std::rotate of [first, last) by one).
  void RotateDown(std::size_t first, std::size_t last) {
    if (first + 1 >= last || last > N) return;
    const std::uint8_t head = slot_[first];
    std::copy(slot_.begin() + static_cast<std::ptrdiff_t>(first) + 1,
              slot_.begin() + static_cast<std::ptrdiff_t>(last),
              slot_.begin() + static_cast<std::ptrdiff_t>(first));
    slot_[last - 1] = head;
  }

  template <class List, class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;
    Iterator() = default;
    Iterator(List* list, std::size_t i) : list_(list), i_(i) {}
    reference operator*() const { return (*list_)[i_]; }
    pointer operator->() const { return &(*list_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++i_;
      return old;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    List* list_ = nullptr;
    std::size_t i_ = 0;
  };
  using iterator = Iterator<RecordList, std::string>;
  using const_iterator = Iterator<const RecordList, const std::string>;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, N}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, N}; }

 private:
  std::array<std::string, N> store_;
  std::array<std::uint8_t, N> slot_;
};

}  // namespace toka
