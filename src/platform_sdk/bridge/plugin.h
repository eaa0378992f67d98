#pragma once
// What the bridge needs of a native plug-in: a runtime that finds a class by its qualified name
// and calls its static methods by name, and a queue through which the plug-in answers. The
// desktop host has a stand-in; a phone host reaches the real plug-in through a Java VM.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform_sdk/bridge/answer_queue.h"

namespace QuillonGame::Tools {

using TextArray = std::vector<std::string>;

// One argument as it crosses to the plug-in: a 32-bit integer, a 64-bit integer, a single- or
// double-precision number, a flag, a text, or an array of texts (always one argument).
using PluginValue =
    std::variant<std::int32_t, std::int64_t, float, double, bool, std::string, TextArray>;

// How a static method is called: without a result, or returning a 32-bit integer, a text or a
// 64-bit integer.
enum class ResultKind { None, Int, Text, Long };

struct PluginResult {
  std::int32_t int_value = 0;
  std::int64_t long_value = 0;
  std::string text;
};

// Raised for a call that cannot reach the plug-in (no plug-in, no class, no such method) and
// for an error the plug-in raises during a call.
class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A class of the plug-in, found once and kept for the run.
class PluginClass {
 public:
  virtual ~PluginClass() = default;
  // Calls the static method of that name with these arguments; throws PluginError.
  virtual PluginResult CallStatic(std::string_view method, ResultKind result,
                                  std::span<const PluginValue> args) = 0;
};

class Plugin {
 public:
  virtual ~Plugin() = default;
  // Lets the calling thread call into the plug-in; the bridge calls it before every call, on
  // whichever thread makes it.
  virtual void AttachCurrentThread() = 0;
  // The class of that fully qualified (dotted) name; throws PluginError when there is none.
  virtual std::unique_ptr<PluginClass> FindClass(std::string_view qualified_name) = 0;
  // Called by the bridge on the main thread at the start of each frame, before the answers are
  // delivered, with the engine time in seconds.
  virtual void BeginFrame(double engine_time) {}

  // The plug-in posts its answers here, from any thread; the bridge delivers them on the main
  // thread at the start of the next frame.
  AnswerQueue& answers() { return answers_; }

 private:
  AnswerQueue answers_;
};

// The value as JSON: numbers, true or false, a string or an array of strings.
nlohmann::json ToJson(const PluginValue& value);
// "name(1, \"text\", [\"a\"])", for the log.
std::string DescribeCall(std::string_view method, std::span<const PluginValue> args);

}  // namespace QuillonGame::Tools
