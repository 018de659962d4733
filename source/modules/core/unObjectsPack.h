#pragma once

#include <algorithm>
#include <compare>
#include <iterator>
#include <vector>

#include "modules/core/unRecycle.h"

namespace velmarion {

[[noreturn]] void ThrowListIndexError(int index);

// An ordered list of objects that somebody else owns, usually the arena. Like a span, a constant pack still gives
// write access to its items. A bad index throws std::out_of_range.
template <class T>
class TObjectsPack : public TRecycleObject {
 public:
  using TRecycleObject::TRecycleObject;

  class TIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    TIterator() = default;
    explicit TIterator(T* const* slot) : Slot(slot) {}

    T& operator*() const { return **Slot; }
    T* operator->() const { return *Slot; }
    TIterator& operator++() { return *this = TIterator(Slot + 1); }
    TIterator operator++(int) { return TIterator(Slot++); }
    bool operator==(const TIterator&) const = default;

   private:
    T* const* Slot = nullptr;
  };

  int Count() const { return static_cast<int>(FList.size()); }
  bool Empty() const { return FList.empty(); }
  T& Items(int index) const { return *FList[Checked(index)]; }
  TIterator begin() const { return TIterator(FList.data()); }
  TIterator end() const { return TIterator(FList.data() + FList.size()); }

  // Returns the item's index.
  int Add(T& item) {
    FList.push_back(&item);
    return Count() - 1;
  }
  // Makes an item in the pack's arena and appends it.
  T& AddNew() { return Items(Add(Recycle.New<T>())); }

  void Delete(int index) { FList.erase(FList.begin() + Checked(index)); }
  void Clear() { FList.clear(); }

  // `compare` is a three-way comparison of two items.
  void Sort(auto compare) {
    std::sort(FList.begin(), FList.end(),
              [&](const T* left, const T* right) { return std::is_lt(compare(*left, *right)); });
  }

 protected:
  std::vector<T*> FList;

 private:
  int Checked(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return index;
  }
};

// Appends the items themselves, not copies of them.
template <class T>
void CopyPackItems(const TObjectsPack<T>& source, TObjectsPack<T>& dest) {
  for (T& item : source) dest.Add(item);
}

}  // namespace velmarion
