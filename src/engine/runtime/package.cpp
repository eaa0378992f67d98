/*
 * Opens a package folder, answers questions about its bundles from the manifest and reads bundle
 * files on request. Open fills the folder and manifest that the other methods rely on. A bundle
 * read here belongs to the caller, who can then pass it to AddBundleAssets to make its contents
 * findable.
 */
#include "engine/runtime/package.h"

#include <filesystem>

namespace engine {

std::unique_ptr<Package> Package::Open(const std::string& folder, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "The game's package folder " + folder + " is missing.";
    return nullptr;
  }
  std::string manifest_error;
  auto manifest = ReadManifest(folder + "/StreamingAssets", manifest_error);
  if (!manifest) {
    error = "The game's package is damaged: " + manifest_error;
    return nullptr;
  }
  auto package = std::unique_ptr<Package>(new Package());
  package->folder_ = folder;
  package->manifest_ = std::move(*manifest);
  return package;
}

std::vector<std::string> Package::keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, deps] : manifest_.dependencies) keys.push_back(key);
  return keys;
}

const std::vector<std::string>& Package::DependenciesOf(const std::string& key) const {
  // The method returns a reference, so the empty list for an unknown key has to outlive the call.
  static const std::vector<std::string> kNone;
  auto it = manifest_.dependencies.find(key);
  return it == manifest_.dependencies.end() ? kNone : it->second;
}

std::unique_ptr<BundleData> Package::ReadBundle(const std::string& key, std::string& error) const {
  // The key is joined to the folder as plain text, so one that is empty, starts with a slash or
  // contains two dots is refused before any file is opened.
  if (key.find("..") != std::string::npos || key.empty() || key.front() == '/') {
    error = "not a bundle key: " + key;
    return nullptr;
  }
  return ReadBundleFile(PathOf(key), error);
}

void AddBundleAssets(AssetIndex& index, const std::string& key, const BundleData& bundle) {
  // Passes the addresses of assets inside `bundle`, not copies: the bundle must stay loaded as
  // long as these pointers are used.
  for (const auto& [name, asset] : bundle.templates) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.textures) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.sprites) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.meshes) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.clips) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.controllers) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.audio) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.fonts) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.texts) index.Add(key, name, &asset);
  for (const auto& [name, asset] : bundle.curves) index.Add(key, name, &asset);
}

}  // namespace engine
