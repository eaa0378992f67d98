/*
 * Keeps asset pointers without their types, keyed by type and then by name, so the header's
 * templates only cast what comes back. A name keeps its entries in the order they were added, and
 * lookups take the front one.
 */
#include "engine/scene/asset_index.h"

#include <algorithm>

namespace engine {

const void* AssetIndex::FindRaw(std::type_index type, std::string_view name) const {
  auto by_type = entries_.find(type);
  if (by_type == entries_.end()) return nullptr;
  auto it = by_type->second.find(name);
  if (it == by_type->second.end() || it->second.empty()) return nullptr;
  return it->second.front().asset;
}

const std::string& AssetIndex::NameOfRaw(std::type_index type, const void* asset) const {
  static const std::string kNone;
  auto by_type = entries_.find(type);
  if (by_type == entries_.end()) return kNone;
  // This walks the names of the type in unordered order; an asset added under two names yields
  // whichever is met first.
  for (const auto& [name, list] : by_type->second) {
    for (const Entry& e : list) {
      if (e.asset == asset) return name;
    }
  }
  return kNone;
}

void AssetIndex::RemoveBundle(const std::string& bundle) {
  for (auto& [type, by_name] : entries_) {
    for (auto it = by_name.begin(); it != by_name.end();) {
      auto& list = it->second;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const Entry& e) { return e.bundle == bundle; }),
                 list.end());
      // An emptied name is erased, and erase gives the next position. If bundles a and b both hold
      // a name, removing a makes b's asset the front one.
      it = list.empty() ? by_name.erase(it) : std::next(it);
    }
  }
}

}  // namespace engine
