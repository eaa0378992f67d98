#pragma once
// The game's message bus. A message is a name with 0 to 3 typed arguments; it is delivered at
// once, on the caller's thread (always the main thread), to every listener of that name in the
// order they were added. A message without listeners is dropped. All listeners and broadcasts of
// one name share one signature: a typed constant (Message<int, int>) checks that when compiled,
// and the bus checks plain names when run, raising ListenerException or BroadcastException.
//
//   inline constexpr Message<double> MSG_WORK_EARN_COINS{"MSG_WORK_EARN_COINS"};
//   Messenger::AddListener(MSG_WORK_EARN_COINS, {this, &GameMainLayer::OnEarnCoins});
//   Messenger::Broadcast(MSG_WORK_EARN_COINS, 25.0);
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/msg_callback.h"

namespace GameFrameWork {

// The name of a message together with the types of its arguments.
template <class... Args>
struct Message {
  static_assert(sizeof...(Args) <= 3, "a message carries at most three arguments");
  std::string_view name;
  constexpr explicit Message(std::string_view message_name) : name(message_name) {}
};

namespace msg_detail {

// "int", "GameProject::MergeCoin": the type's name as the compiler spells it.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;
  const std::size_t start = pretty.find("T = ") + 4;
  const std::size_t end = pretty.find_first_of(";]", start);
  return pretty.substr(start, end - start);
}

template <class... Args>
std::string SignatureName() {
  std::string name = "MsgCallback";
  if constexpr (sizeof...(Args) > 0) {
    name += '<';
    bool first = true;
    ((name += first ? "" : ", ", name += TypeName<Args>(), first = false), ...);
    name += '>';
  }
  return name;
}

struct ListenerListBase {
  virtual ~ListenerListBase() = default;
  virtual bool empty() const = 0;
  virtual std::string signature_name() const = 0;
};

template <class... Args>
struct ListenerList final : ListenerListBase {
  std::vector<MsgCallback<Args...>> listeners;
  bool empty() const override { return listeners.empty(); }
  std::string signature_name() const override { return SignatureName<Args...>(); }
};

template <class... Args>
std::type_index SignatureOf() {
  return typeid(ListenerList<Args...>);
}

// The message's list, made when the name is new; raises when its listeners have another type.
ListenerListBase& ListForAdd(std::string_view eventType, std::type_index signature,
                             const std::string& signature_name,
                             std::unique_ptr<ListenerListBase> (*make)());
// The message's list; raises when the name is unknown, has no listener or another type.
ListenerListBase& ListForRemove(std::string_view eventType, std::type_index signature,
                                const std::string& signature_name);
void DropIfEmpty(std::string_view eventType);
// The message's list, or nullptr when nobody listens; raises when its listeners have another type.
ListenerListBase* ListForBroadcast(std::string_view eventType, std::type_index signature);

}  // namespace msg_detail

namespace Messenger {

class ListenerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BroadcastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends the listener; one added twice is called twice.
template <class... Args>
void AddListener(std::string_view eventType, MsgCallback<Args...> handler) {
  auto& list = static_cast<msg_detail::ListenerList<Args...>&>(msg_detail::ListForAdd(
      eventType, msg_detail::SignatureOf<Args...>(), msg_detail::SignatureName<Args...>(),
      []() -> std::unique_ptr<msg_detail::ListenerListBase> {
        return std::make_unique<msg_detail::ListenerList<Args...>>();
      }));
  list.listeners.push_back(std::move(handler));
}

// Removes the last-added equal listener (none: nothing changes); the name is free again once its
// last listener is gone.
template <class... Args>
void RemoveListener(std::string_view eventType, const MsgCallback<Args...>& handler) {
  auto& list = static_cast<msg_detail::ListenerList<Args...>&>(msg_detail::ListForRemove(
      eventType, msg_detail::SignatureOf<Args...>(), msg_detail::SignatureName<Args...>()));
  for (auto it = list.listeners.rbegin(); it != list.listeners.rend(); ++it) {
    if (*it == handler) {
      list.listeners.erase(std::next(it).base());
      break;
    }
  }
  msg_detail::DropIfEmpty(eventType);
}

// Calls the listeners as they stand when the broadcast begins; those added or removed meanwhile
// take part from the next broadcast on. An exception from a listener ends the delivery and passes
// to the caller.
template <class... Args>
void Broadcast(std::string_view eventType, Args... args) {
  msg_detail::ListenerListBase* found =
      msg_detail::ListForBroadcast(eventType, msg_detail::SignatureOf<Args...>());
  if (found == nullptr) return;
  const std::vector<MsgCallback<Args...>> listeners =
      static_cast<msg_detail::ListenerList<Args...>*>(found)->listeners;
  for (const MsgCallback<Args...>& listener : listeners) listener(args...);
}

// Drops the message's listeners without any check.
void OnListenerRemovedAll(std::string_view eventType);

// The same through a typed constant, so that a wrong argument type does not compile.
template <class... Args>
void AddListener(const Message<Args...>& message,
                 std::type_identity_t<MsgCallback<Args...>> handler) {
  AddListener<Args...>(message.name, std::move(handler));
}
template <class... Args>
void RemoveListener(const Message<Args...>& message,
                    const std::type_identity_t<MsgCallback<Args...>>& handler) {
  RemoveListener<Args...>(message.name, handler);
}
// Adds the listener, or removes it: for a form that adds its listeners when made and removes the
// same ones when destroyed, from one list.
template <class... Args>
void Listen(bool add, const Message<Args...>& message,
            std::type_identity_t<MsgCallback<Args...>> handler) {
  if (add) {
    AddListener(message, std::move(handler));
  } else {
    RemoveListener(message, handler);
  }
}
template <class... Args>
void Broadcast(const Message<Args...>& message, std::type_identity_t<Args>... args) {
  Broadcast<Args...>(message.name, std::move(args)...);
}
template <class... Args>
void OnListenerRemovedAll(const Message<Args...>& message) {
  OnListenerRemovedAll(message.name);
}

}  // namespace Messenger

}  // namespace GameFrameWork
