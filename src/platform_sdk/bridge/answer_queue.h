#pragma once
// Answers of the plug-in on their way to the main thread. The plug-in posts from any thread; the
// host delivers them at the start of each frame, before anything else of the frame runs.
#include <mutex>
#include <string>
#include <vector>

namespace QuillonGame::Tools {

// The plug-in asks for the method `method` of the receiver named `receiver` to be called with
// one text.
struct PluginAnswer {
  std::string receiver;
  std::string method;
  std::string text;

  bool operator==(const PluginAnswer&) const = default;
};

class AnswerQueue {
 public:
  // Safe from any thread.
  void Post(PluginAnswer answer);
  // Everything posted so far, oldest first; what is posted meanwhile waits for the next take.
  std::vector<PluginAnswer> TakeAll();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<PluginAnswer> answers_;
};

}  // namespace QuillonGame::Tools
