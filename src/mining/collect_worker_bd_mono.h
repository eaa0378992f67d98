#pragma once
// The bonus dragons' spawner and their routes. The spawner makes one bonus worker for each child
// of its dragon root when it is created and steps the first mDragonCount of them every frame on
// the engine's frame time; Born starts them one after another. Nothing in play calls Born.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Node;
}

namespace CollectLogic {

class CollectWorkerBonus;

// One waypoint of a dragon route; its place is its node's world position. The point where a
// segment starts sets that segment's speed, clip, side curve and pitch.
class BonusPoint : public engine::Component {
 public:
  enum class PointType : int { Move = 0, OpenFire = 1, StopFire = 2, Submit = 3 };
  enum class CurveType : int { None = 0, Left = 1, Right = 2 };

  PointType type = PointType::Move;
  float Speed = 1;
  bool isChangeRotate = false;
  float rotateAngle = 0;  // degrees of pitch
  CurveType curveType = CurveType::None;
  float curveIntensity = 1;  // world units to the side

  static void Describe(engine::TypeBuilder<BonusPoint>& t);
};

constexpr auto EnumEntries(BonusPoint::PointType) {
  using T = BonusPoint::PointType;
  return std::array{std::pair{"Move", T::Move}, std::pair{"OpenFire", T::OpenFire},
                    std::pair{"StopFire", T::StopFire}, std::pair{"Submit", T::Submit}};
}
constexpr auto EnumEntries(BonusPoint::CurveType) {
  using T = BonusPoint::CurveType;
  return std::array{std::pair{"None", T::None}, std::pair{"Left", T::Left},
                    std::pair{"Right", T::Right}};
}

using BonusPointList = std::vector<engine::Ref<BonusPoint>>;

// One set of dragon routes: the points under "bornPath", "circlePath" and "backPath" of its
// node, in child order.
struct DragonPath {
  explicit DragonPath(const engine::Node& node);

  BonusPointList bornPath;
  BonusPointList circlePath;
  BonusPointList backPath;
};

class CollectWorkerBDMono : public engine::Component {
 public:
  CollectWorkerBDMono();
  ~CollectWorkerBDMono() override;

  // Hides every dragon, then starts them one after another, each 1 to 2 s after the last.
  void Born();
  // The clip speed for a waypoint speed: itself up to mSpeedOffLine, half as steep above.
  float CalculateSpeed(float speed) const;
  // Each call draws a route set anew.
  const BonusPointList& GetBornPath() const;
  const BonusPointList& GetCirclePath() const;
  const BonusPointList& GetBackPath() const;

  const std::vector<std::unique_ptr<CollectWorkerBonus>>& Dragons() const { return mDragons; }
  const std::vector<DragonPath>& Paths() const { return mPaths; }

  engine::Ref<engine::Node> mDragonObjectRoot;
  float mSpeedOffLine = 1.2f;
  float mSpeedOff = 0.5f;
  int mDragonCount = 0;

  static constexpr float kBornGapMin = 1;
  static constexpr float kBornGapMax = 2;

  static void Describe(engine::TypeBuilder<CollectWorkerBDMono>& t);

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  const DragonPath& PickPath() const;

  std::vector<std::unique_ptr<CollectWorkerBonus>> mDragons;
  std::vector<DragonPath> mPaths;
  int mNextBorn = 0;  // the next dragon to start; all started when it reaches the count
  float mBornCoolDown = 0;
};

}  // namespace CollectLogic
