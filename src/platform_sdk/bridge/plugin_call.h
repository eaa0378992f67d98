#pragma once
// The one calling routine under every operation of the bridge: build the argument list, get the
// plug-in's class (attaching the calling thread), call its static method by name and convert the
// result.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform_sdk/bridge/plugin.h"

namespace QuillonGame::Tools {

// The call itself; throws PluginError without a plug-in, and passes on what the plug-in raises.
PluginResult CallPlugin(std::string_view method, ResultKind kind,
                        std::span<const PluginValue> args);

namespace call_detail {
// Each parameter keeps its own shape: a 32-bit integer stays one, a text array is one argument.
inline PluginValue Arg(int value) { return std::int32_t{value}; }
inline PluginValue Arg(std::int64_t value) { return value; }
inline PluginValue Arg(float value) { return value; }
inline PluginValue Arg(double value) { return value; }
inline PluginValue Arg(bool value) { return value; }
inline PluginValue Arg(std::string_view value) { return std::string(value); }
inline PluginValue Arg(const char* value) { return std::string(value ? value : ""); }
inline PluginValue Arg(const TextArray& value) { return value; }

template <class>
inline constexpr bool kUnsupportedResult = false;
}  // namespace call_detail

// Calls the plug-in's static method `method` with the arguments in order. R is the result kind:
// void, int, bool (true exactly when the plug-in's integer is 1), std::string or std::int64_t.
template <class R = void, class... A>
R Call(std::string_view method, const A&... args) {
  const std::array<PluginValue, sizeof...(A)> values{call_detail::Arg(args)...};
  if constexpr (std::is_void_v<R>) {
    CallPlugin(method, ResultKind::None, values);
  } else if constexpr (std::is_same_v<R, bool>) {
    return CallPlugin(method, ResultKind::Int, values).int_value == 1;
  } else if constexpr (std::is_same_v<R, int>) {
    return CallPlugin(method, ResultKind::Int, values).int_value;
  } else if constexpr (std::is_same_v<R, std::string>) {
    return std::move(CallPlugin(method, ResultKind::Text, values).text);
  } else if constexpr (std::is_same_v<R, std::int64_t>) {
    return CallPlugin(method, ResultKind::Long, values).long_value;
  } else {
    static_assert(call_detail::kUnsupportedResult<R>, "no such result kind");
  }
}

// Runs body inside a guard: an error is logged at information level as "Error when
// QuillonIAPSDK." followed by `name`, ":" and its message, and the call returns normally.
void Guarded(std::string_view name, const std::function<void()>& body);

// The first `count` pointers of a native array, each read as a zero-terminated text (a null
// pointer reads as the empty text); none for a count of 0 or less.
TextArray Texts(const char* const* texts, int count);

}  // namespace QuillonGame::Tools
