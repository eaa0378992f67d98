#pragma once
// One worker route through the mining scene, built once from its marker nodes when the scene
// starts and never changed afterwards: any number of workers share it and it keeps no worker's
// state. World positions are read at construction; moving the nodes later changes nothing.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Node;
}

namespace CollectLogic {

// The kind of a fragment. The live kinds walk every fragment alike; only the cart kinds tilt
// their cart or pig on `MoveUp` and `MoveDown`. 4 to 9 are not used.
enum class PathFragmentType : int {
  MoveNormal = 0,
  MoveUp = 1,
  MoveDown = 2,
  MoveEnd = 3,
  NormalFirstBack = 10,
};
constexpr auto EnumEntries(PathFragmentType) {
  return std::array{std::pair{"MoveNormal", PathFragmentType::MoveNormal},
                    std::pair{"MoveUp", PathFragmentType::MoveUp},
                    std::pair{"MoveDown", PathFragmentType::MoveDown},
                    std::pair{"MoveEnd", PathFragmentType::MoveEnd},
                    std::pair{"NormalFirstBack", PathFragmentType::NormalFirstBack}};
}

// One straight fragment in world coordinates.
class CollectPathFragment {
 public:
  CollectPathFragment() = default;
  CollectPathFragment(PathFragmentType type, engine::Vec3 begin, engine::Vec3 end);

  // end - begin with y set to 0; not normalised.
  engine::Vec3 GetDirIgnoreY() const;
  // begin + (end - begin) * rate, not clamped: outside 0..1 it lies on the line beyond.
  engine::Vec3 GetLerpPos(float rate) const;

  PathFragmentType mType = PathFragmentType::MoveNormal;
  engine::Vec3 mBeginNode{0};
  engine::Vec3 mEndNode{0};
  float mDistance = 0;
  // The slope in degrees, from the fragment's own rise: positive for `MoveDown`, negative for
  // `MoveUp`, 0 for every other kind.
  float mAngle = 0;
  // Leg progress at which a cart starts to tilt into this slope from the leg before it, and at
  // which it levels out again on this one; from the fragment's marker.
  float mHandCartPreRate = 0;
  float mHandCartResumeRate = 0;
};

// The marker on each route node that begins a fragment: the kind of that fragment.
class CollectPathFragmentMono : public engine::Component {
 public:
  PathFragmentType mType = PathFragmentType::MoveNormal;
  float mHandCartPreRate = 0;
  float mHandCartResumeRate = 0;

  static void Describe(engine::TypeBuilder<CollectPathFragmentMono>& t) {
    t.Field("mType", &CollectPathFragmentMono::mType)
        .Field("mHandCartPreRate", &CollectPathFragmentMono::mHandCartPreRate)
        .Field("mHandCartResumeRate", &CollectPathFragmentMono::mHandCartResumeRate);
  }
};

// A route: forward fragments from the birth point to the work spot's leg, back fragments from
// the hand-cart point home (the closing fragment to the first point last), the first leg of a
// worker leaving the mine, and the side legs of the cart kinds. Indices outside 0..count - 1 are
// a caller error.
class CollectPath {
 public:
  // `path` is one child of the scene's "path" node; `pathID` its 1-based place there. A node
  // that lacks "forward" (three or more children), "back" (one or more), "handcartPoint" or a
  // marker throws std::runtime_error naming the missing part. "pigBornPoint" and
  // "pigPausePoint" are optional: without them the pig is born at the first point and waits at
  // the begin of the last forward fragment.
  CollectPath(const engine::Node& path, int pathID);

  engine::Vec3 FirstPoint() const { return mPathFragementList.front().mBeginNode; }
  float Distance() const { return _Distance; }
  // Without the closing fragment.
  float BackDistance() const { return _BackDistance; }
  int ID() const { return mID; }

  const CollectPathFragment& GetFragment(int index) const;
  const CollectPathFragment& GetFirstFragment() const { return mPathFragementList.front(); }
  const CollectPathFragment& GetLastFragment() const { return mPathFragementList.back(); }
  int GetFragmentCount() const { return static_cast<int>(mPathFragementList.size()); }
  const CollectPathFragment& GetBackFragment(int index) const;
  int GetBackFragmentCount() const { return static_cast<int>(mBackFragmentList.size()); }

  std::vector<CollectPathFragment> mPathFragementList;
  std::vector<CollectPathFragment> mBackFragmentList;
  // From the begin of the last forward fragment to the first child of "back"; in neither list.
  CollectPathFragment NormalBackFirstFragment;
  // From the begin of the last forward fragment to "handcartPoint", and the reverse.
  CollectPathFragment HandCartGoFragment;
  CollectPathFragment HandCartBackFragment;
  // "pigBornPoint" to the first point; the begin of the last forward fragment to "pigPausePoint";
  // "pigPausePoint" to the end of the first back fragment.
  CollectPathFragment mPigFirstFragment;
  CollectPathFragment mPigPauseFragment;
  CollectPathFragment mPigPauseBackBeginFragment;
  // Distance / the move time of worker 1: the walk clip plays at rate 1 for a level-1 worker.
  float defaultSpeed = 0;

 private:
  float _Distance = 0;
  float _BackDistance = 0;
  int mID = 0;
};

}  // namespace CollectLogic
