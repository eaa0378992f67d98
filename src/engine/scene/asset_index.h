#pragma once
// The assets of every loaded bundle, by type and name, for instantiation and lookups.
// Whoever loads a bundle adds its assets under the bundle's key and removes them when it unloads
// it; a name found in several bundles resolves to the one added first.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset_data.h"

namespace engine {

class AssetIndex {
 public:
  template <class T>
  void Add(const std::string& bundle, const std::string& name, const T* asset) {
    entries_[typeid(T)][name].push_back({bundle, asset});
  }
  template <class T>
  const T* Find(std::string_view name) const {
    return static_cast<const T*>(FindRaw(typeid(T), name));
  }
  // The name under which an asset was added ("" if unknown); used when a live node is copied.
  template <class T>
  const std::string& NameOf(const T* asset) const {
    return NameOfRaw(typeid(T), asset);
  }
  void RemoveBundle(const std::string& bundle);
  const void* FindRaw(std::type_index type, std::string_view name) const;
  const std::string& NameOfRaw(std::type_index type, const void* asset) const;

 private:
  struct Entry {
    std::string bundle;
    const void* asset;
  };
  // Looked up by a view of the name, so that a lookup builds no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  using ByName = std::unordered_map<std::string, std::vector<Entry>, NameHash, std::equal_to<>>;
  std::unordered_map<std::type_index, ByName> entries_;
};

}  // namespace engine
