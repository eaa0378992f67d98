#pragma once
// The listeners of the message bus: callables with 0 to 3 arguments and no result. Two listeners
// are equal when they call the same method on the same object (or the same free function), so a
// component removes what it added by building the listener again from `this` and its method.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace GameFrameWork {

namespace msg_detail {

struct ListenerIdentity {
  const void* object = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  std::uint64_t unique = 0;  // set only for callables that have no method to compare
  bool operator==(const ListenerIdentity& other) const {
    return object == other.object && unique == other.unique && method == other.method &&
           (type == other.type || (type && other.type && *type == *other.type));
  }
};

std::uint64_t NextUniqueListener();

}  // namespace msg_detail

template <class... Args>
class MsgCallback {
  static_assert(sizeof...(Args) <= 3, "a message carries at most three arguments");

 public:
  // `object->method(args...)`; equal to any listener built from the same object and method.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, T*, Args...>
  MsgCallback(T* object, Method method)
      : call_([object, method](Args... args) { (object->*method)(args...); }) {
    static_assert(sizeof(Method) <= sizeof(identity_.method));
    identity_.object = object;
    identity_.type = &typeid(Method);
    std::memcpy(identity_.method.data(), &method, sizeof(Method));
  }

  // A free function; equal to any listener built from the same function.
  MsgCallback(void (*function)(Args...)) : call_(function) {
    identity_.type = &typeid(function);
    static_assert(sizeof(function) <= sizeof(identity_.method));
    std::memcpy(identity_.method.data(), &function, sizeof(function));
  }

  // Any other callable, such as a lambda; equal only to copies of this listener.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, MsgCallback> &&
           std::is_invocable_v<F&, Args...>) explicit MsgCallback(F&& callable)
      : call_(std::forward<F>(callable)) {
    identity_.unique = msg_detail::NextUniqueListener();
  }

  void operator()(Args... args) const { call_(args...); }
  bool operator==(const MsgCallback& other) const { return identity_ == other.identity_; }

 private:
  std::function<void(Args...)> call_;
  msg_detail::ListenerIdentity identity_;
};

}  // namespace GameFrameWork
