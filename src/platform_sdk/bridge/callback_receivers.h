#pragma once
// Who takes the plug-in's answers: methods found by the receiver's name and the method's name,
// each taking the answer's one text. The services manager binds its callbacks here under the
// name of its scene object, the same name it registers with the plug-in. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform_sdk/bridge/answer_queue.h"

namespace QuillonGame::Tools {

class CallbackReceivers {
 public:
  // A method without a parameter ignores the text.
  using Method = std::function<void(const std::string& text)>;

  // Binds or rebinds one method of a receiver.
  void Bind(std::string_view receiver, std::string_view method, Method fn);
  // Forgets every method of the receiver (when its object goes).
  void Unbind(std::string_view receiver);
  bool Has(std::string_view receiver, std::string_view method) const;

  // Calls the method with the answer's text. A receiver or method that is not bound is a
  // warning; an exception that leaves the method is logged as an error. True when it ran.
  bool Deliver(const PluginAnswer& answer);

 private:
  using Methods = std::map<std::string, Method, std::less<>>;
  std::map<std::string, Methods, std::less<>> receivers_;
};

}  // namespace QuillonGame::Tools
