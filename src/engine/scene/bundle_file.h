#pragma once
// Reading bundle files and the package manifest from disk. Nothing here throws: a file that
// cannot be used gives an empty result and one message naming the file and what is wrong.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/asset_data.h"

namespace engine {

// Every asset of one bundle file, decoded. Assets are kept by type and name; two assets may
// share a name when their types differ. Pointers into a BundleData stay valid for its lifetime.
class BundleData {
 public:
  struct Entry {
    std::string name;
    AssetType type;
  };
  // Every asset in the order the file stores it.
  std::vector<Entry> order;

  std::map<std::string, NodeData> templates;  // the "root" node of each template
  std::map<std::string, TextureData> textures;
  std::map<std::string, SpriteData> sprites;  // texture_data points into textures
  std::map<std::string, MeshData> meshes;
  std::map<std::string, ClipData> clips;
  std::map<std::string, ControllerData> controllers;
  std::map<std::string, AudioData> audio;
  std::map<std::string, FontData> fonts;
  std::map<std::string, TextData> texts;
  std::map<std::string, CurveData> curves;

  // The asset of that type and name, or nullptr. T is one of the asset structs (NodeData for
  // templates).
  template <class T>
  const T* Find(const std::string& name) const {
    const auto& table = TableOf<T>(*this);
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
  }

 private:
  template <class T, class Self>
  static auto& TableOf(Self& self) {
    if constexpr (std::is_same_v<T, NodeData>)
      return self.templates;
    else if constexpr (std::is_same_v<T, TextureData>)
      return self.textures;
    else if constexpr (std::is_same_v<T, SpriteData>)
      return self.sprites;
    else if constexpr (std::is_same_v<T, MeshData>)
      return self.meshes;
    else if constexpr (std::is_same_v<T, ClipData>)
      return self.clips;
    else if constexpr (std::is_same_v<T, ControllerData>)
      return self.controllers;
    else if constexpr (std::is_same_v<T, AudioData>)
      return self.audio;
    else if constexpr (std::is_same_v<T, FontData>)
      return self.fonts;
    else if constexpr (std::is_same_v<T, TextData>)
      return self.texts;
    else if constexpr (std::is_same_v<T, CurveData>)
      return self.curves;
    else
      static_assert(sizeof(T) == 0, "not an asset type");
  }
};

// Decodes a bundle file already in memory; `what` names it in messages.
std::unique_ptr<BundleData> DecodeBundle(const std::vector<std::uint8_t>& bytes,
                                         const std::string& what, std::string& error);
// Reads and decodes one bundle file; nullptr with `error` set when it cannot be used.
std::unique_ptr<BundleData> ReadBundleFile(const std::string& path, std::string& error);

// The package's dependency manifest: for each bundle key, every bundle it needs, directly or
// through others, in the order they must be loaded.
struct BundleManifest {
  std::map<std::string, std::vector<std::string>> dependencies;
};
inline constexpr const char* kManifestAssetName = "AssetBundleManifest";
// Reads the manifest bundle file ("StreamingAssets" in the package folder).
std::optional<BundleManifest> ReadManifest(const std::string& path, std::string& error);

}  // namespace engine
