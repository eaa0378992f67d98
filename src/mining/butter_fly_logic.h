#pragma once
// Butterflies: each wanders a closed ring of points (ButterFlyPath), hopping one to floatRange
// points forward or backward at a time, changing its flap speed now and then (which also sets
// how fast it flies), and resting at the ring's fixed pause points and, once a random wait is
// over, at the next point it reaches. Changes nothing outside its own node.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "framework/cl_timer_between_value.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

// The points of a closed ring, in ring order.
class ButterFlyPath : public engine::Component {
 public:
  int Count() const { return static_cast<int>(PathList.size()); }
  // World position of a point; the origin for a point that is gone.
  engine::Vec3 GetPos(int index) const;
  // Whether the point carries a ButterFlyPausePoint.
  bool CheckIsFixedPausePoint(int index) const;

  std::vector<engine::Ref<engine::Node>> PathList;  // content

  static void Describe(engine::TypeBuilder<ButterFlyPath>& t);
};

// Marks a point of a ring where every butterfly that pauses at all rests.
class ButterFlyPausePoint : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ButterFlyPausePoint>&) {}
};

class ButterFlyLogic : public engine::Component {
 public:
  // Content fields.
  engine::Ref<ButterFlyPath> mPath;  // none: the butterfly does nothing
  int awardIndex = -1;               // start point; negative: a random one
  float moveSpeed = 1;               // world units a second at flap-speed factor 1
  int floatRange = 1;                // longest hop, in points
  float animationSpeed = 1;
  float animationSpeedRange = 0.5f;
  float animationSpeedCoolTime = 1;  // s
  bool isPause = false;
  float pauseMinTime = 0;  // s
  float pauseMaxTime = 0;
  float pauseCoolMinTime = 0;
  float pauseCoolMaxTime = 0;

  int CurIndex() const { return curIndex; }
  int AimIndex() const { return aimIndex; }
  bool IsPausing() const { return isPausing; }
  bool IsCouldPause() const { return isCouldPause; }
  float CurCoolTime() const { return curCoolTime; }
  float CurAnimationSpeedRate() const { return curAnimationSpeedRate; }
  float PauseTimeLeft() const { return curNeedPuaseTime; }
  float PauseWaitLeft() const { return curPauseTimer; }

  static void Describe(engine::TypeBuilder<ButterFlyLogic>& t);

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  bool HasPath() const;
  void RandomBorn();
  void FindNextPoint();
  void TurnToNextPos();
  void ResetCoolTime();
  void CoolTimeUpdate(float dt);
  bool CheckPause();
  void BeginPause();
  void PuaseUpdate(float Sectime);
  void EndPause();
  void StartPuaseTimer();

  engine::Ref<engine::Node> mButterFlyObj;
  engine::Ref<engine::Animator> mAmt;
  float curCoolTime = 0;
  float curAnimationSpeedRate = 1;
  int curIndex = 0;
  int aimIndex = 0;
  int pathLength = 0;
  Timer::clTimerBetweenValue lerp{0.5f, engine::Vec3(0), engine::Vec3(0), false};
  float curNeedPuaseTime = 0;
  bool isPausing = false;
  bool isCouldPause = false;
  float curPauseTimer = 0;
};

}  // namespace CollectLogic
