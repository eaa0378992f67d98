#include "framework/run_scope.h"

#include <utility>
#include <vector>

namespace GameFrameWork {
namespace {

struct Entry {
  std::unique_ptr<run_detail::RunObject> object;
  std::function<void()> forget;
};

// Never destroyed with the process's statics: run objects may own threads that must be joined
// while everything they borrow still exists, so a run ends only through ResetForNewRun.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>();
  return *entries;
}

}  // namespace

void run_detail::Adopt(std::unique_ptr<RunObject> object, std::function<void()> forget) {
  Entries().push_back({std::move(object), std::move(forget)});
}

void ResetForNewRun() {
  std::vector<Entry>& entries = Entries();
  while (!entries.empty()) {
    Entry last = std::move(entries.back());
    entries.pop_back();
    last.forget();
    last.object.reset();
  }
}

}  // namespace GameFrameWork
