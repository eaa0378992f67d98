#pragma once
// Step sequences as C++ coroutines:
//
//   Routine Fader::FadeOut() {
//     for (int i = 0; i < 10; ++i) { SetAlpha(1 - i / 10.0f); co_await Seconds(0.1f); }
//   }
//   StartRoutine(FadeOut());
//
// A routine belongs to a component (Component::StartRoutine), runs up to its first wait when
// started, goes on while the component's node is inactive and ends, without running further,
// when the component is destroyed or the routine is stopped. Waits count engine time.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    float wait_seconds = 0;        // time left to wait
    bool wait_frame = false;       // resume on the next routine pass
    std::uint64_t wait_began = 0;  // frame in which the wait began
    std::function<bool()> until;   // resume once this holds
    Handle child;                  // a routine being awaited
    Handle parent;                 // who awaits this one
    bool done = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  // Awaiting another routine runs it to its end first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await Seconds(0.5f): resume in the first routine pass by which that much engine time has
// passed; never in the pass that started the wait.
struct Seconds {
  float value;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitUntil([&] { return done; }): checked once a frame in the routine pass.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
