/*
 * Turns a bundle name into a key, loads the bundle together with the dependencies the manifest
 * lists, and keeps one counted record per loaded key. Loading and releasing walk the same
 * dependency list, so the counts balance when each successful load is matched by one release. The
 * asset index of the current World mirrors the record table: a key enters it on load and leaves it
 * before its data goes. Data released without its instances moves to a retired list and lives as
 * long as the manager.
 */
#include "framework/ab_manager_depend.h"

#include "engine/core/log.h"
#include "engine/runtime/package.h"
#include "engine/scene/world.h"
#include "framework/platform_services.h"
#include "framework/run_scope.h"

namespace GameFrameWork {
namespace {

// Looked up afresh for each use because there may be no current World; callers then skip the index
// step, and the bundle's own table still answers lookups by name.
engine::AssetIndex* CurrentIndex() {
  engine::World* world = engine::World::Current();
  return world ? &world->assets() : nullptr;
}

template <class T>
const void* FindIn(const engine::BundleData& bundle, const std::string& name) {
  return bundle.Find<T>(name);
}

// Erases the asset's type to a plain pointer. GetResource later casts it back to the type
// AssetTypeOf pairs with the stored tag, so both mappings must agree: a Mesh entry has to be
// looked up as MeshData here and there. An entry type outside the switch gives nullptr.
const void* AssetOf(const engine::BundleData& bundle, const engine::BundleData::Entry& entry) {
  using engine::AssetType;
  switch (entry.type) {
    case AssetType::Template:
      return FindIn<engine::NodeData>(bundle, entry.name);
    case AssetType::Texture:
      return FindIn<engine::TextureData>(bundle, entry.name);
    case AssetType::Sprite:
      return FindIn<engine::SpriteData>(bundle, entry.name);
    case AssetType::Mesh:
      return FindIn<engine::MeshData>(bundle, entry.name);
    case AssetType::Clip:
      return FindIn<engine::ClipData>(bundle, entry.name);
    case AssetType::Controller:
      return FindIn<engine::ControllerData>(bundle, entry.name);
    case AssetType::Audio:
      return FindIn<engine::AudioData>(bundle, entry.name);
    case AssetType::Font:
      return FindIn<engine::FontData>(bundle, entry.name);
    case AssetType::Text:
      return FindIn<engine::TextData>(bundle, entry.name);
    case AssetType::Curve:
      return FindIn<engine::CurveData>(bundle, entry.name);
  }
  return nullptr;
}

}  // namespace

AssetbBundleDependPacket::AssetbBundleDependPacket(std::string key,
                                                   std::unique_ptr<engine::BundleData> bundle,
                                                   bool lock)
    : isLock(lock), mName(std::move(key)), mAssetBundle(std::move(bundle)) {
  // Reads through the member because the parameter has been moved from by now. The bundle must not
  // be null; LoadOrHold checks that before it builds a packet.
  for (const engine::BundleData::Entry& entry : mAssetBundle->order) {
    const Asset asset{entry.type, AssetOf(*mAssetBundle, entry)};
    if (mResourcesList.emplace(entry.name, asset).second) continue;
    const std::string combined = entry.name + "_" + engine::AssetTypeName(entry.type);
    mResourcesList.emplace(combined, asset);
    engine::LogInfo(combined);
  }
}

// Only lowers the count and says whether the record may go; ReleaseOne does the unloading. A count
// of 2 drops to 1 and gives false, the next call reaches 0 and gives true, while a locked packet
// gives false even at 0.
bool AssetbBundleDependPacket::Realease(bool isRealeaseInstance) {
  --refCount;
  return refCount <= 0 && !isLock;
}

ABManagerDepend& ABManagerDepend::GetInstance() { return RunInstance<ABManagerDepend>(); }

ABManagerDepend::ABManagerDepend() {
  const engine::Package* package = GetPlatformServices().package;
  if (package == nullptr) {
    engine::LogError("No package of bundles: nothing can be loaded");
    // The manifest stays empty, so no key has dependencies and each later load ends in the failure
    // branch of LoadOrHold.
    return;
  }
  manifest = package->manifest();
}

ABManagerDepend::~ABManagerDepend() {
  // Members are destroyed after this body, so the bundle data is still alive while its keys are
  // taken out of the index.
  if (engine::AssetIndex* index = CurrentIndex()) {
    for (const auto& [key, packet] : mABDictionary) index->RemoveBundle(key);
  }
}

std::string ABManagerDepend::PathURL() {
  const engine::Package* package = GetPlatformServices().package;
  return package ? package->folder() + "/" : std::string();
}

std::string ABManagerDepend::KeyOf(std::string_view path, bool isMulAssetbundle) {
  std::string key(isMulAssetbundle ? MulAssetBundleRootPath : SingleAssetBundleRootPath);
  key += path;
  return key;
}

const std::vector<std::string>& ABManagerDepend::DependenciesOf(const std::string& key) const {
  // Static because the function returns a reference, which must outlive the call when the key has
  // no entry.
  static const std::vector<std::string> kNone;
  const auto it = manifest.dependencies.find(key);
  return it == manifest.dependencies.end() ? kNone : it->second;
}

void ABManagerDepend::LoadOrHold(const std::string& key, bool isLock) {
  if (const auto it = mABDictionary.find(key); it != mABDictionary.end()) {
    // A new packet starts with a count of 1, so only repeated loads add to it. The lock is fixed
    // by the load that created the record; isLock is not read here.
    ++it->second->refCount;
    return;
  }
  const engine::Package* package = GetPlatformServices().package;
  std::string error;
  std::unique_ptr<engine::BundleData> bundle = package ? package->ReadBundle(key, error) : nullptr;
  if (!bundle) {
    engine::LogInfo("Load " + key + "(AssetBundle) Failed");
    return;
  }
  auto packet = std::make_unique<AssetbBundleDependPacket>(key, std::move(bundle), isLock);
  if (engine::AssetIndex* index = CurrentIndex()) {
    engine::AddBundleAssets(*index, key, *packet->mAssetBundle);
  }
  mABDictionary.emplace(key, std::move(packet));
}

std::string ABManagerDepend::LoadAssetBundle(std::string_view path, bool isMulAssetbundle,
                                             bool isLock) {
  const std::string key = KeyOf(path, isMulAssetbundle);
  // Dependencies come first, so they are already loaded and indexed when the bundle itself is
  // added. If A and B both list D, loading each once leaves D with 2 holds, and releasing A alone
  // leaves D loaded.
  for (const std::string& dependency : DependenciesOf(key)) LoadOrHold(dependency, isLock);
  LoadOrHold(key, isLock);
  return key;
}

bool ABManagerDepend::ReleaseOne(const std::string& key, bool isRealeaseInstance) {
  const auto it = mABDictionary.find(key);
  if (it == mABDictionary.end()) return false;
  if (!it->second->Realease(isRealeaseInstance)) return false;
  // The index lets go before the data is moved or destroyed, so it does not list assets whose
  // bundle is gone.
  if (engine::AssetIndex* index = CurrentIndex()) index->RemoveBundle(key);
  // Moving the unique_ptr leaves the data at its address, so pointers handed out by GetResource
  // remain valid after the record is erased.
  if (!isRealeaseInstance) retired_.push_back(std::move(it->second->mAssetBundle));
  mABDictionary.erase(it);
  return true;
}

bool ABManagerDepend::Realease(std::string_view AssetBundleName, bool isMul,
                               bool isRealeaseInstance) {
  const std::string key = KeyOf(AssetBundleName, isMul);
  // Without this check, releasing a bundle that is not loaded would take away holds that other
  // bundles have on shared dependencies.
  if (!mABDictionary.contains(key)) return false;
  for (const std::string& dependency : DependenciesOf(key)) {
    ReleaseOne(dependency, isRealeaseInstance);
  }
  return ReleaseOne(key, isRealeaseInstance);
}

const AssetbBundleDependPacket* ABManagerDepend::Find(std::string_view key) const {
  const auto it = mABDictionary.find(key);
  return it == mABDictionary.end() ? nullptr : it->second.get();
}

int ABManagerDepend::RefCount(std::string_view key) const {
  const AssetbBundleDependPacket* packet = Find(key);
  return packet ? packet->refCount : 0;
}

}  // namespace GameFrameWork
