#pragma once
// Asset bundles by name, loaded synchronously with the bundles they depend on and counted: each
// load holds the bundle and each of its dependencies once more, each release gives exactly these
// holds up, and a bundle unloads when its last holder lets go (unless locked). Every asset of a
// bundle is read when it loads, so lookups are table lookups by name; while loaded, its assets
// are also findable by the World for templates that name them. Main thread only.
//
// A bundle is addressed by a name ("merge_ui_1", "audio/music/audio_bgm_01") and a kind; its key
// is "multi/" or "single/" followed by the name. The package (platform services) holds one file
// per key and the manifest, which lists every key's dependencies in load order.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_data.h"
#include "engine/scene/bundle_file.h"

namespace GameFrameWork {

namespace ab_detail {
template <class T>
constexpr engine::AssetType AssetTypeOf();
}  // namespace ab_detail

// One loaded bundle: every asset by name, and how many loads hold it.
class AssetbBundleDependPacket {
 public:
  // Reads every asset of the bundle, in the bundle's order. A name already taken by an asset of
  // another type is stored as the name, "_" and the type's name ("button_Texture").
  AssetbBundleDependPacket(std::string key, std::unique_ptr<engine::BundleData> bundle, bool lock);

  // The asset of that name when it is a T (NodeData for templates), else nullptr.
  template <class T>
  const T* GetResource(std::string_view ObjectName) const {
    const auto it = mResourcesList.find(ObjectName);
    if (it == mResourcesList.end() || it->second.type != ab_detail::AssetTypeOf<T>()) {
      return nullptr;
    }
    return static_cast<const T*>(it->second.asset);
  }
  // Gives up one hold; true when that unloaded the bundle. With isRealeaseInstance the assets go
  // at once; without, they stay valid for what was made from them until the run ends.
  bool Realease(bool isRealeaseInstance);

  bool isLock = false;
  std::string mName;  // the key
  std::unique_ptr<engine::BundleData> mAssetBundle;
  int refCount = 1;

 private:
  struct Asset {
    engine::AssetType type;
    const void* asset;
  };
  std::map<std::string, Asset, std::less<>> mResourcesList;
};

class ABManagerDepend {
 public:
  static constexpr std::string_view MulAssetBundleRootPath = "multi/";
  static constexpr std::string_view SingleAssetBundleRootPath = "single/";

  // The run's manager; the first call reads the manifest of the package.
  static ABManagerDepend& GetInstance();
  ABManagerDepend();
  ~ABManagerDepend();

  // The package folder with a trailing separator.
  static std::string PathURL();
  static std::string KeyOf(std::string_view path, bool isMulAssetbundle);

  // Loads, or holds once more, the bundle and each of its dependencies; returns its key. A file
  // that cannot be read is logged and skipped, and the key is still returned.
  std::string LoadAssetBundle(std::string_view path, bool isMulAssetbundle, bool isLock);

  template <class T>
  const T* GetResource(std::string_view AssetBundleName, std::string_view ResourceName,
                       bool isMul) const {
    return GetResource<T>(KeyOf(AssetBundleName, isMul), ResourceName);
  }
  template <class T>
  const T* GetResource(std::string_view keyPath, std::string_view ResourceName) const {
    const AssetbBundleDependPacket* packet = Find(keyPath);
    return packet ? packet->GetResource<T>(ResourceName) : nullptr;
  }

  // Gives up one hold on the bundle and on each of its loaded dependencies; true when the bundle
  // itself unloaded. A bundle that is not loaded gives false.
  bool Realease(std::string_view AssetBundleName, bool isMul, bool isRealeaseInstance);

  // The loaded bundle of that key, or nullptr.
  const AssetbBundleDependPacket* Find(std::string_view key) const;
  // Holds on the bundle of that key; 0 when it is not loaded.
  int RefCount(std::string_view key) const;

 private:
  void LoadOrHold(const std::string& key, bool isLock);
  // Gives up one hold on the key's record; true when it unloaded (and left the table).
  bool ReleaseOne(const std::string& key, bool isRealeaseInstance);
  const std::vector<std::string>& DependenciesOf(const std::string& key) const;

  std::map<std::string, std::unique_ptr<AssetbBundleDependPacket>, std::less<>> mABDictionary;
  engine::BundleManifest manifest;
  // Unloaded without their instances: kept so that what was made from them stays valid.
  std::vector<std::unique_ptr<engine::BundleData>> retired_;
};

namespace ab_detail {
template <class T>
constexpr engine::AssetType AssetTypeOf() {
  using engine::AssetType;
  if constexpr (std::is_same_v<T, engine::NodeData>)
    return AssetType::Template;
  else if constexpr (std::is_same_v<T, engine::TextureData>)
    return AssetType::Texture;
  else if constexpr (std::is_same_v<T, engine::SpriteData>)
    return AssetType::Sprite;
  else if constexpr (std::is_same_v<T, engine::MeshData>)
    return AssetType::Mesh;
  else if constexpr (std::is_same_v<T, engine::ClipData>)
    return AssetType::Clip;
  else if constexpr (std::is_same_v<T, engine::ControllerData>)
    return AssetType::Controller;
  else if constexpr (std::is_same_v<T, engine::AudioData>)
    return AssetType::Audio;
  else if constexpr (std::is_same_v<T, engine::FontData>)
    return AssetType::Font;
  else if constexpr (std::is_same_v<T, engine::TextData>)
    return AssetType::Text;
  else if constexpr (std::is_same_v<T, engine::CurveData>)
    return AssetType::Curve;
  else
    static_assert(sizeof(T) == 0, "not an asset type");
}
}  // namespace ab_detail

}  // namespace GameFrameWork
