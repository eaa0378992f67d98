#pragma once
// The front through which the game takes templates and sprites out of already loaded bundles.
// Callers instantiate a returned template themselves. Main thread only.
#include <string_view>

#include "engine/scene/asset_data.h"
#include "framework/ab_manager_depend.h"

namespace GameFrameWork {

class ResourcesMgr {
 public:
  static ResourcesMgr& GetInstance();

  // The asset `resName` of type T from the loaded bundle `filePath` of that kind: multi-asset
  // for the screens, the board and its effects; single-asset ("collect_model/worker3") for the
  // island. isCatch and ifUseRes change nothing.
  template <class T>
  const T* LoadResource(std::string_view filePath, std::string_view resName, bool isCatch,
                        bool isMul, bool ifUseRes) const {
    return ABManagerDepend::GetInstance().GetResource<T>(filePath, resName, isMul);
  }
  // The sprite `resName` of the bundle; every sprite is an asset under its own name, so the
  // sheet it was cut from (atlasName) plays no part.
  const engine::SpriteData* LoadSpResource(std::string_view filePath, std::string_view atlasName,
                                           std::string_view resName, bool isCatch, bool isMul,
                                           bool ifUseRes) const {
    return ABManagerDepend::GetInstance().GetResource<engine::SpriteData>(filePath, resName, isMul);
  }
};

}  // namespace GameFrameWork
