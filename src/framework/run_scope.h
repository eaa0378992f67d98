#pragma once
// Everything mutable the framework makes on first use (single instances, the message table, the
// pool registry) belongs to the current run. ResetForNewRun destroys it all, in reverse order of
// making, so that one process can end a game and start another. Main thread only.
#include <functional>
#include <memory>

namespace GameFrameWork {

// Destroys every run object, the last made first. Whatever a destructor makes anew is destroyed
// too. Call it before the files, key-value store and World that the run objects borrow go away.
void ResetForNewRun();

// Calls ResetForNewRun when it goes: hold one for as long as a game runs.
class RunScope {
 public:
  RunScope() = default;
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
  ~RunScope() { ResetForNewRun(); }
};

namespace run_detail {

struct RunObject {
  virtual ~RunObject() = default;
};

template <class T>
struct Holder final : RunObject {
  std::unique_ptr<T> object;
  explicit Holder(std::unique_ptr<T> made) : object(std::move(made)) {}
};

// Takes ownership of a run object; `forget` is called right before it is destroyed.
void Adopt(std::unique_ptr<RunObject> object, std::function<void()> forget);

template <class T>
struct Slot {
  static inline T* instance = nullptr;
};

}  // namespace run_detail

// The run's one T, made with `make` on first use (T's default constructor when omitted). The
// reference stays valid until ResetForNewRun.
template <class T, class Make>
T& RunInstance(Make&& make) {
  T*& slot = run_detail::Slot<T>::instance;
  if (slot == nullptr) {
    std::unique_ptr<T> made = make();
    T* raw = made.get();
    run_detail::Adopt(std::make_unique<run_detail::Holder<T>>(std::move(made)),
                      [] { run_detail::Slot<T>::instance = nullptr; });
    slot = raw;
  }
  return *slot;
}

template <class T>
T& RunInstance() {
  return RunInstance<T>([] { return std::make_unique<T>(); });
}

// The run's T if it was made, else nullptr; never makes it.
template <class T>
T* FindRunInstance() {
  return run_detail::Slot<T>::instance;
}

}  // namespace GameFrameWork
