#pragma once
// The package on disk: the manifest and one file per bundle key ("multi/merge_ui_1").
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset_index.h"
#include "engine/scene/bundle_file.h"

namespace engine {

class Package {
 public:
  // Reads the manifest ("StreamingAssets") of the package folder; nullptr and one clear message
  // when the folder or its manifest is missing or damaged.
  static std::unique_ptr<Package> Open(const std::string& folder, std::string& error);

  const std::string& folder() const { return folder_; }
  const BundleManifest& manifest() const { return manifest_; }
  // Every bundle key the manifest names.
  std::vector<std::string> keys() const;
  // Dependencies of a key, in load order (empty for an unknown key).
  const std::vector<std::string>& DependenciesOf(const std::string& key) const;
  std::string PathOf(const std::string& key) const { return folder_ + "/" + key; }
  std::unique_ptr<BundleData> ReadBundle(const std::string& key, std::string& error) const;

 private:
  std::string folder_;
  BundleManifest manifest_;
};

// Makes every asset of a loaded bundle findable by name, under the bundle's key.
void AddBundleAssets(AssetIndex& index, const std::string& key, const BundleData& bundle);

}  // namespace engine
