#pragma once
// Stores of idle objects that come and go all the time. A pool never makes, shows, hides or
// destroys objects by itself (only through the factory and reset action of an ObjectPool): the
// owner hides an object before storing it and places it again after taking it. T is a handle or
// an owning pointer; an empty T{} stands for "no object". Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace GameFrameWork {

// First in, first out, in a ring that grows when full and never shrinks, so that objects coming
// and going make no allocation once the pool has held its most.
template <class T>
class NormalPool {
 public:
  void Add(T item) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = std::move(item);
    ++count_;
  }
  // The oldest stored object, or T{} when there is none.
  T Get() {
    if (count_ == 0) return T{};
    T item = std::move(ring_[head_]);
    ring_[head_] = T{};
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return item;
  }
  std::size_t size() const { return count_; }

 private:
  void Grow() {
    std::vector<T> grown(ring_.empty() ? 8 : ring_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) {
      grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    }
    ring_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// Last in, first out, with an optional factory for an empty pool and an optional reset action
// applied to every object taken from the stack.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> factory = {}, std::function<void(T&)> reset = {})
      : mNew(std::move(factory)), mReset(std::move(reset)) {}

  // The most recently stored object, reset; else the factory's new one (not reset); else T{}.
  T New() {
    if (!stack.empty()) {
      T item = std::move(stack.back());
      stack.pop_back();
      if (mReset) mReset(item);
      return item;
    }
    return mNew ? mNew() : T{};
  }
  void Store(T t) { stack.push_back(std::move(t)); }
  std::size_t size() const { return stack.size(); }

 private:
  std::function<T()> mNew;
  std::function<void(T&)> mReset;
  std::vector<T> stack;
};

}  // namespace GameFrameWork
