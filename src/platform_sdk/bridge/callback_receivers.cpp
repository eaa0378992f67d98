/*
 * Finds a bound method through two nested maps, receiver first and then method, and runs it with
 * the answer's text. Bind and Unbind edit the same maps that Deliver reads, with no lock, so all
 * of them must stay on one thread.
 */
#include "platform_sdk/bridge/callback_receivers.h"

#include <exception>

#include "engine/core/log.h"

namespace QuillonGame::Tools {

void CallbackReceivers::Bind(std::string_view receiver, std::string_view method, Method fn) {
  auto it = receivers_.find(receiver);
  if (it == receivers_.end()) it = receivers_.emplace(std::string(receiver), Methods{}).first;
  it->second.insert_or_assign(std::string(method), std::move(fn));
}

void CallbackReceivers::Unbind(std::string_view receiver) {
  auto it = receivers_.find(receiver);
  // Erasing through the iterator spares building a string from the view.
  if (it != receivers_.end()) receivers_.erase(it);
}

bool CallbackReceivers::Has(std::string_view receiver, std::string_view method) const {
  auto it = receivers_.find(receiver);
  return it != receivers_.end() && it->second.find(method) != it->second.end();
}

bool CallbackReceivers::Deliver(const PluginAnswer& answer) {
  auto receiver = receivers_.find(answer.receiver);
  if (receiver == receivers_.end()) {
    engine::LogWarning("plug-in answer " + answer.method + " for \"" + answer.receiver +
                       "\": no such receiver");
    return false;
  }
  auto method = receiver->second.find(answer.method);
  if (method == receiver->second.end()) {
    engine::LogWarning("plug-in answer " + answer.method + " for \"" + answer.receiver +
                       "\": the receiver has no such method");
    return false;
  }
  // A copy: the method may unbind its own receiver.
  const Method fn = method->second;
  // An exception stops here so that the answers still waiting in the caller's loop are delivered;
  // the result is true even then.
  try {
    fn(answer.text);
  } catch (const std::exception& e) {
    engine::LogError("exception in " + answer.method + " on " + answer.receiver + ": " + e.what());
  } catch (...) {
    engine::LogError("exception in " + answer.method + " on " + answer.receiver);
  }
  return true;
}

}  // namespace QuillonGame::Tools
