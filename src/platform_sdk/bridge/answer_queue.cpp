/*
 * Passes answers from the posting threads to the one that takes them, each step under the same
 * mutex.
 */
#include "platform_sdk/bridge/answer_queue.h"

#include <utility>

namespace QuillonGame::Tools {

void AnswerQueue::Post(PluginAnswer answer) {
  std::lock_guard lock(mutex_);
  answers_.push_back(std::move(answer));
}

std::vector<PluginAnswer> AnswerQueue::TakeAll() {
  std::lock_guard lock(mutex_);
  // Only the vector's buffer changes hands under the lock, so posters wait briefly.
  return std::exchange(answers_, {});
}

bool AnswerQueue::empty() const {
  std::lock_guard lock(mutex_);
  return answers_.empty();
}

}  // namespace QuillonGame::Tools
