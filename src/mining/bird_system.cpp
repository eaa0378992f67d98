#include "mining/bird_system.h"

#include <string>

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/random_extension.h"
#include "framework/shared_random.h"

namespace CollectLogic {
namespace {
constexpr std::string_view kWingState = "move";
// The wings start anywhere in the first nine tenths of their beat.
constexpr float kLatestWingStart = 0.9f;
}  // namespace

void BirdSystem::Describe(engine::TypeBuilder<BirdSystem>& t) {
  t.Field("mPathAnimator", &BirdSystem::mPathAnimator)
      .Field("mPathRandomRate", &BirdSystem::mPathRandomRate);
}

void BirdSystem::Awake() {
  mPathRandomRateList = mPathRandomRate;
  engine::Node* flock = node().child(0);
  if (!flock) return;
  for (engine::Node* bird : flock->children()) {
    engine::Node* model = bird->child(0);
    engine::Animator* wings = model ? model->GetComponent<engine::Animator>() : nullptr;
    if (!wings) continue;
    wings->Play(kWingState, GameFrameWork::SharedRandom().Float(0, kLatestWingStart));
  }
}

void BirdSystem::StartPath() {
  const int index = GameFrameWork::RandomExtension::RandomMultiItem(mPathRandomRateList);
  engine::Animator* path = mPathAnimator.get();
  // With every weight 0 no route is drawn, and the flock stays where it is.
  if (!path || index >= static_cast<int>(mPathRandomRateList.size())) return;
  path->Play("path" + std::to_string(index + 1), 0);
}

void BirdSystem::Update(float) {
  engine::Animator* path = mPathAnimator.get();
  if (path && path->normalized_time() >= 1) StartPath();
}

}  // namespace CollectLogic
