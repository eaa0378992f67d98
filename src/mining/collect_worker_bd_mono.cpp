/*
 * Spawns the bonus dragons and hands out their routes. Awake turns the children of
 * mDragonObjectRoot into workers and the children of "pathRoot" into route sets; Born hides the
 * dragons and arms the countdown, and Update steps the workers and releases the waiting ones in
 * list order. mNextBorn ties these together: below the dragon count a release is pending, at the
 * count none is.
 */
#include "mining/collect_worker_bd_mono.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "framework/shared_random.h"
#include "workers/collect_worker_bonus.h"

namespace CollectLogic {

namespace {

// A missing list gives an empty result rather than an error, and children without a BonusPoint are
// skipped, so an index here can differ from the child index.
BonusPointList PointsUnder(const engine::Node& path, const char* name) {
  BonusPointList points;
  const engine::Node* list = GameFrameWork::Extension::ExtFindChild(path, name);
  if (list == nullptr) return points;
  for (engine::Node* child : list->children()) {
    if (auto* point = child->GetComponent<BonusPoint>()) points.emplace_back(point);
  }
  return points;
}

}  // namespace

void BonusPoint::Describe(engine::TypeBuilder<BonusPoint>& t) {
  t.Field("type", &BonusPoint::type)
      .Field("Speed", &BonusPoint::Speed)
      .Field("isChangeRotate", &BonusPoint::isChangeRotate)
      .Field("rotateAngle", &BonusPoint::rotateAngle)
      .Field("curveType", &BonusPoint::curveType)
      .Field("curveIntensity", &BonusPoint::curveIntensity);
}

DragonPath::DragonPath(const engine::Node& node)
    : bornPath(PointsUnder(node, "bornPath")),
      circlePath(PointsUnder(node, "circlePath")),
      backPath(PointsUnder(node, "backPath")) {}

CollectWorkerBDMono::CollectWorkerBDMono() = default;
CollectWorkerBDMono::~CollectWorkerBDMono() = default;

void CollectWorkerBDMono::Describe(engine::TypeBuilder<CollectWorkerBDMono>& t) {
  t.Field("mDragonObjectRoot", &CollectWorkerBDMono::mDragonObjectRoot)
      .Field("mSpeedOffLine", &CollectWorkerBDMono::mSpeedOffLine)
      .Field("mSpeedOff", &CollectWorkerBDMono::mSpeedOff)
      .Field("mDragonCount", &CollectWorkerBDMono::mDragonCount);
}

void CollectWorkerBDMono::Awake() {
  mDragons.clear();
  mPaths.clear();
  if (mDragonObjectRoot) {
    for (engine::Node* dragon : mDragonObjectRoot->children()) {
      mDragons.push_back(CollectWorkerBonus::Create(
          *dragon, *this, GameProject::GameDef::MergeItemType::LV_Bonus_Dragon));
    }
  }
  if (const engine::Node* root = GameFrameWork::Extension::ExtFindChild(node(), "pathRoot")) {
    for (const engine::Node* path : root->children()) mPaths.emplace_back(*path);
  }
  // Starting at the count means no dragon is waiting, so none is released until Born sets the
  // index back to 0.
  mNextBorn = static_cast<int>(mDragons.size());
}

void CollectWorkerBDMono::Born() {
  for (const auto& dragon : mDragons) dragon->Hide();
  mNextBorn = 0;
  mBornCoolDown = GameFrameWork::SharedRandom().Float(kBornGapMin, kBornGapMax);
}

void CollectWorkerBDMono::Update(float dt) {
  const int count = std::min(mDragonCount, static_cast<int>(mDragons.size()));
  for (int i = 0; i < count; ++i) mDragons[i]->Update(dt);
  if (mNextBorn >= static_cast<int>(mDragons.size())) return;
  mBornCoolDown -= dt;
  if (mBornCoolDown > 0) return;
  // This comes after the step loop, so a dragon released here gets its first Update from the next
  // frame on. At most one starts per frame, and time past zero isn't carried into the next gap.
  mDragons[mNextBorn++]->Born();
  mBornCoolDown = GameFrameWork::SharedRandom().Float(kBornGapMin, kBornGapMax);
}

float CollectWorkerBDMono::CalculateSpeed(float speed) const {
  // With the defaults 1.2 and 0.5, a speed of 2 gives 1.2 + 0.8 x 0.5 = 1.6. Both branches meet at
  // mSpeedOffLine, so the result doesn't jump there.
  if (speed <= mSpeedOffLine) return speed;
  return mSpeedOffLine + (speed - mSpeedOffLine) * mSpeedOff;
}

const DragonPath& CollectWorkerBDMono::PickPath() const {
  if (mPaths.empty()) throw std::logic_error("The bonus dragons have no routes under \"pathRoot\"");
  return mPaths[GameFrameWork::SharedRandom().Int(0, static_cast<int>(mPaths.size()))];
}

// The three getters draw independently, so a born path and a circle path fetched after it can
// belong to different route sets.
const BonusPointList& CollectWorkerBDMono::GetBornPath() const { return PickPath().bornPath; }
const BonusPointList& CollectWorkerBDMono::GetCirclePath() const { return PickPath().circlePath; }
const BonusPointList& CollectWorkerBDMono::GetBackPath() const { return PickPath().backPath; }

}  // namespace CollectLogic
