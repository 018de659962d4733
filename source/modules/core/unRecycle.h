#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace velmarion {

class TRecycle;

// An object that works in an arena, where it makes its own sub-objects. TRecycle::New hands it to the arena;
// one that is a member or a local variable belongs to its scope. Either way the arena must outlive its use.
class TRecycleObject {
 public:
  explicit TRecycleObject(TRecycle& recycle) : Recycle(recycle) {}
  TRecycleObject(const TRecycleObject&) = delete;
  TRecycleObject& operator=(const TRecycleObject&) = delete;
  virtual ~TRecycleObject() = default;

  TRecycle& Recycle;
};

// The arena of one request or one background task: owns what is made in it and frees it all at once, the latest first.
// It and its objects belong to one thread at a time.
class TRecycle {
 public:
  TRecycle() = default;
  TRecycle(const TRecycle&) = delete;
  TRecycle& operator=(const TRecycle&) = delete;
  ~TRecycle() { FreeAll(); }

  template <class T>
  T& New() {
    return static_cast<T&>(Add(std::unique_ptr<TRecycleObject>(new T(*this))));
  }

  TRecycleObject& Add(std::unique_ptr<TRecycleObject> object);
  void FreeAll();
  size_t Count() const { return Registry.size(); }

 private:
  std::vector<std::unique_ptr<TRecycleObject>> Registry;
};

// A sub-object or a linked row of an entity. It is never null, yet costs nothing until it is first used:
// only then is it made, empty, in the arena.
template <class T>
class TLink {
 public:
  explicit TLink(TRecycle& recycle) : Recycle(recycle) {}
  TLink(const TLink&) = delete;
  TLink& operator=(const TLink&) = delete;

  T& operator*() const {
    if (Object == nullptr) Object = &Recycle.New<T>();
    return *Object;
  }
  T* operator->() const { return &**this; }

  // Two links that nobody has used are equal already.
  void CopyTo(TLink& dest) const {
    if (Object != nullptr || dest.Object != nullptr) (*this)->CopyTo(*dest);
  }

 private:
  TRecycle& Recycle;
  mutable T* Object = nullptr;
};

}  // namespace velmarion
