#pragma once
// Stores of idle objects that come and go all the time. A pool never makes, shows, hides or
// destroys objects by itself (only through the factory and reset action of an ObjectPool): the
// owner hides an object before storing it and places it again after taking it. T is a handle or
// an owning pointer; an empty T{} stands for "no object". Main thread only.
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace GameFrameWork {

// First in, first out.
template <class T>
class NormalPool {
 public:
  void Add(T item) { mBack.push_back(std::move(item)); }
  // The oldest stored object, or T{} when there is none.
  T Get() {
    if (mBack.empty()) return T{};
    T item = std::move(mBack.front());
    mBack.pop_front();
    return item;
  }
  std::size_t size() const { return mBack.size(); }

 private:
  std::deque<T> mBack;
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
