/*
 * Routes calls from the bridge through FindClass into a small Class handle that writes back into
 * the plug-in's public fields, so a test scripts and reads a single object. Failures are scripted
 * too, either for the class lookup or by method name, and they surface as PluginError. The log
 * capture works on its own by taking over the engine's log sink for its lifetime. The value
 * helpers at the end build expected arguments of an exact type.
 */
#pragma once
// A plug-in that records what reaches it and answers what a test scripts, and a log capture
// for the lines the bridge writes.
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform_sdk/bridge/plugin.h"

namespace QuillonGame::Tools::test_support {

struct ReceivedCall {
  std::string method;
  ResultKind kind = ResultKind::None;
  std::vector<PluginValue> args;

  bool operator==(const ReceivedCall&) const = default;
};

inline void PrintTo(const ReceivedCall& call, std::ostream* out) {
  // Indexed by the numeric value of the kind, so the entries must stay in the order of ResultKind
  // and a new kind needs a name here.
  static const char* const kKinds[] = {"none", "int", "text", "long"};
  *out << DescribeCall(call.method, call.args) << " -> " << kKinds[static_cast<int>(call.kind)];
}

class RecordingPlugin : public Plugin {
 public:
  void AttachCurrentThread() override { ++attaches; }
  std::unique_ptr<PluginClass> FindClass(std::string_view qualified_name) override {
    // Recorded before the throw, so a lookup that fails still shows up in found_classes.
    found_classes.emplace_back(qualified_name);
    if (class_missing) throw PluginError("no class " + std::string(qualified_name));
    // The handle keeps a reference to this plug-in, which must therefore outlive it.
    return std::make_unique<Class>(*this);
  }

  int attaches = 0;
  std::vector<std::string> found_classes;
  bool class_missing = false;
  std::vector<ReceivedCall> calls;
  std::map<std::string, PluginResult, std::less<>> results;  // by method; neutral otherwise
  std::set<std::string, std::less<>> failing;                // these raise an error

 private:
  class Class : public PluginClass {
   public:
    explicit Class(RecordingPlugin& plugin) : plugin_(plugin) {}
    PluginResult CallStatic(std::string_view method, ResultKind kind,
                            std::span<const PluginValue> args) override {
      // Recorded before the failure check, so a call that throws is still counted. The span's
      // values are copied, since the caller may drop them after the call.
      plugin_.calls.push_back({std::string(method), kind, {args.begin(), args.end()}});
      if (plugin_.failing.contains(method)) throw PluginError(std::string(method) + " failed");
      auto it = plugin_.results.find(method);
      // A scripted result stays in place and is handed out again on each later call of that method
      // until the test changes it.
      return it == plugin_.results.end() ? PluginResult{} : it->second;
    }

   private:
    RecordingPlugin& plugin_;
  };
};

// Every line logged while it lives, at any level.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address. The destructor installs an empty sink rather than the
    // one that stood before, so captures do not nest.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::SetLogSink({}); }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> Texts(engine::LogLevel level) const {
    std::vector<std::string> texts;
    // lines() takes the lock and returns a copy, so the loop runs unlocked. Holding the lock here
    // as well would deadlock, because std::mutex is not recursive.
    for (const Line& line : lines()) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

// The parameter types fix which alternative the value holds: Int(1) and Long(1) do not compare
// equal.
inline PluginValue Int(std::int32_t v) { return v; }
inline PluginValue Long(std::int64_t v) { return v; }
inline PluginValue Text(const char* v) { return std::string(v); }
inline PluginValue Texts(TextArray v) { return v; }

}  // namespace QuillonGame::Tools::test_support
