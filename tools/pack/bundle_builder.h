#pragma once
// The assets of one bundle as they are baked, and the references they make to other assets,
// which are checked once every bundle they may point into is known.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/asset_data.h"

namespace pack {

using json = nlohmann::json;
using AssetKey = std::pair<engine::AssetType, std::string>;

struct AssetReference {
  AssetKey asset;
  std::string file;
  int line = 0;
};

class BundleBuilder {
 public:
  // Adds one asset; a second of the same type and name is an error at file:line.
  void Add(engine::AssetType type, const std::string& name, json fields, const std::string& file,
           int line);
  // Records that a source needs an asset of this type and name, here or in a dependency.
  void Require(engine::AssetType type, const std::string& name, const std::string& file, int line);

  bool Has(engine::AssetType type, const std::string& name) const {
    return provided_.count({type, name}) > 0;
  }
  const std::set<AssetKey>& provided() const { return provided_; }
  const std::vector<AssetReference>& references() const { return references_; }
  std::size_t size() const { return assets_.size(); }
  // The bundle file's bytes.
  std::vector<std::uint8_t> Encode() const;

 private:
  std::vector<json> assets_;
  std::set<AssetKey> provided_;
  std::vector<AssetReference> references_;
};

}  // namespace pack
