#include "drive/harness.h"

namespace drive {

std::size_t Harness::LiveTweens() const { return 0; }

std::vector<FoundNode> Harness::Find(std::string_view path) const {
  std::vector<FoundNode> found;
  struct Walk {
    static void In(const engine::Node& node, std::string_view path, std::vector<FoundNode>& out) {
      if (!node.active_in_hierarchy()) return;
      if (PathMatches(node, path)) out.push_back(FoundNode{});
      for (const engine::Node* c : node.children()) In(*c, path, out);
    }
  };
  for (const engine::Node* root : world_->roots()) Walk::In(*root, path, found);
  return found;
}

}  // namespace drive
