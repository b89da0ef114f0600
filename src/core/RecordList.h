// A fixed number of text records reached by index, whose entries move
// without moving text, with a lookup of the first entry whose columns 1-10
// hold a given call field.
//
// To its users it is an array of strings: list[i] is the record at index
// i, and iteration runs over the indices in order. Inside, each index names
// a storage slot through a small table, so shifting a whole list by one
// place changes only that table.
//
// The lookup keeps the first ten characters of every slot as it last saw
// them. A slot handed out for writing (any non-const access) is marked and
// read afresh by every lookup until Settle() takes its new text into the
// kept keys. So Settle() may only run where no reference to a record taken
// before it is still used for writing: the monitor-line handler's callers
// run it before each line. Without it the lookup is exact too, only slower.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace toka {

// The first ten characters of a record as the lookup compares them.
struct CallKey {
  std::uint64_t head = 0;  // characters 1-8
  std::uint16_t tail = 0;  // characters 9-10
  bool valid = false;      // a record shorter than 10 characters never matches
  std::uint8_t tag = 0;    // a one-byte digest, scanned first

  // The key of a record's columns 1-10.
  static CallKey OfRecord(std::string_view record) {
    CallKey k;
    if (record.size() < 10) return k;
    std::memcpy(&k.head, record.data(), 8);
    std::memcpy(&k.tail, record.data() + 8, 2);
    k.valid = true;
    k.tag = Digest(k.head, k.tail);
    return k;
  }
  // The key of a call padded or cut to the 10 characters of a call field.
  static CallKey OfCall(std::string_view call) {
    if (call.size() >= 10) return OfRecord(call);  // its first ten characters
    char field[10];
    std::memset(field, ' ', sizeof field);
    if (!call.empty()) std::memcpy(field, call.data(), std::min(call.size(), sizeof field));
    return OfRecord(std::string_view(field, sizeof field));
  }
  bool Matches(const CallKey& k) const {
    return valid && k.valid && head == k.head && tail == k.tail;
  }

 private:
  static std::uint8_t Digest(std::uint64_t head, std::uint16_t tail) {
    const std::uint64_t x = (head ^ (std::uint64_t{tail} << 48)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::uint8_t>(x >> 56);
  }
};

template <std::size_t N>
class RecordList {
  static_assert(N > 0 && N <= 256, "slot numbers are one byte");
  static constexpr std::size_t kWords = (N + 63) / 64;
  // More slots than this marked: the lookup reads every record instead.
  static constexpr int kMostMarked = 12;

 public:
  RecordList() {
    for (std::size_t i = 0; i < N; ++i) slot_[i] = static_cast<std::uint8_t>(i);
  }

  static constexpr std::size_t size() { return N; }

  std::string& operator[](std::size_t i) {
    const std::size_t s = slot_[i];
    marked_[s / 64] |= std::uint64_t{1} << (s % 64);
    return store_[s];
  }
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

  // The storage slot of index i.
  std::size_t SlotOf(std::size_t i) const { return slot_[i]; }

  // The first index 0..last whose record's columns 1-10 match the key; -1
  // when none does.
  int FindFirst(std::size_t last, const CallKey& key) const {
    if (last >= N) last = N - 1;
    std::size_t best = N;
    auto consider = [&](std::size_t s) {
      const std::size_t i = IndexOfSlot(s);
      if (i <= last && i < best) best = i;
    };
    int marked = 0;
    for (std::size_t w = 0; w < kWords; ++w) {
      for (std::uint64_t bits = marked_[w]; bits != 0; bits &= bits - 1) {
        if (++marked > kMostMarked) return Scan(last, key);
        const std::size_t s = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        if (CallKey::OfRecord(store_[s]).Matches(key)) consider(s);
      }
    }
    const std::uint8_t* tags = tags_.data();
    for (const std::uint8_t* p = tags; p < tags + N; ++p) {
      p = static_cast<const std::uint8_t*>(std::memchr(p, key.tag, N - (p - tags)));
      if (!p) break;
      const std::size_t s = static_cast<std::size_t>(p - tags);
      if (!IsMarked(s) && keys_[s].Matches(key)) consider(s);
    }
    return best == N ? -1 : static_cast<int>(best);
  }

  // The plain first-match scan FindFirst must agree with.
  int Scan(std::size_t last, const CallKey& key) const {
    if (last >= N) last = N - 1;
    for (std::size_t i = 0; i <= last; ++i)
      if (CallKey::OfRecord((*this)[i]).Matches(key)) return static_cast<int>(i);
    return -1;
  }

  // Takes the records of the marked slots into the kept keys.
  void Settle() {
    for (std::size_t w = 0; w < kWords; ++w) {
      for (std::uint64_t bits = marked_[w]; bits != 0; bits &= bits - 1) {
        const std::size_t s = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        keys_[s] = CallKey::OfRecord(store_[s]);
        tags_[s] = keys_[s].tag;
      }
      marked_[w] = 0;
    }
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
  bool IsMarked(std::size_t s) const { return (marked_[s / 64] >> (s % 64)) & 1; }
  std::size_t IndexOfSlot(std::size_t s) const {
    const void* at = std::memchr(slot_.data(), static_cast<int>(s), N);
    return static_cast<std::size_t>(static_cast<const std::uint8_t*>(at) - slot_.data());
  }

  std::array<std::string, N> store_;
  std::array<std::uint8_t, N> slot_;  // index -> storage slot
  // Per storage slot: the key as last settled, its tag, and the marks of
  // slots handed out for writing since.
  std::array<CallKey, N> keys_{};
  std::array<std::uint8_t, N> tags_{};
  std::array<std::uint64_t, kWords> marked_{};
};

// One value per entry of a RecordList, kept by storage slot, so that the
// values move with their entries when the list's slot table changes. Bound
// to one list: a copy of the owner binds the copy to its own list and then
// takes the values (CopyFrom), which is right because the copied list has
// the same slot table.
template <class T, std::size_t N>
class SlotValues {
 public:
  explicit SlotValues(const RecordList<N>& list) : list_(&list) {}
  SlotValues(const SlotValues&) = delete;
  SlotValues& operator=(const SlotValues&) = delete;

  // As an array assignment: the given values at indices 0.., the rest 0.
  SlotValues& operator=(std::initializer_list<T> values) {
    std::size_t i = 0;
    for (const T& v : values)
      if (i < N) (*this)[i++] = v;
    for (; i < N; ++i) (*this)[i] = T{};
    return *this;
  }

  static constexpr std::size_t size() { return N; }
  T& operator[](std::size_t i) { return values_[list_->SlotOf(i)]; }
  const T& operator[](std::size_t i) const { return values_[list_->SlotOf(i)]; }

  void CopyFrom(const SlotValues& other) { values_ = other.values_; }

 private:
  const RecordList<N>* list_;
  std::array<T, N> values_{};
};

}  // namespace toka
