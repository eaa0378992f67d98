#pragma once
// The bonus dragon's flight: its born route, the circle route twice and a back route, each
// drawn from the spawner's route sets, after which the dragon hides. The waypoint at the start
// of each segment sets its speed, clip, side curve and pitch; the heading follows the motion
// through the dragon's own CharactorAutoRotate. The other classes here belong to an earlier
// flight of the dragon along worker routes; no machine registers them.
#include <vector>

#include "engine/scene/object.h"
#include "framework/cl_timer_between_value.h"
#include "framework/cl_timer_bezier_curve.h"
#include "workers/fsm/stroke_loop.h"
#include "workers/fsm/worker_machine.h"

// The spawner and its waypoints belong to the mining scene; the states only hold them.
namespace CollectLogic {
class BonusPoint;
class CharactorAutoRotate;
class CollectWorkerBDMono;
class CollectWorkerBonus;
}  // namespace CollectLogic

namespace CollectLogic::Fsm {

class WorkerStateBD_Base : public WorkerStateBase {
 public:
  // The worker must be a bonus dragon.
  WorkerStateBD_Base(WorkerMachine& machine, WorkerState state);

 protected:
  CollectWorkerBonus* mDragon;
};

class WorkerStateBD_Circle : public WorkerStateBD_Base {
 public:
  explicit WorkerStateBD_Circle(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  // pDeltaTime is the engine's frame time, passed on by the spawner.
  void Update(float pDeltaTime) override;

  int mPathIndex = 0;  // 1 born, 2 circle, 3 back
  int mFinishCount = 0;
  int mCurNodeIndex = 0;
  engine::Ref<CharactorAutoRotate> mAutoRotate;
  CollectWorkerBDMono* mMono;
  std::vector<engine::Ref<BonusPoint>> mCurPath;
  Timer::clTimerBetweenValue mPosLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
  Timer::clTimerBezierCurve mPosBezierLerp{0.5f, engine::Vec3(0), engine::Vec3(0), engine::Vec3(0),
                                           engine::Vec3(0)};
  engine::Ref<BonusPoint> mCurPoint;
  Timer::clTimerBetweenValue mRotateAngleLerp{0.3f, 0.0f, 1.0f, false};
  bool isNeedPlayMove = false;
  bool isPlayingFire = false;

  static constexpr float kSpeedUnits = 10;  // world units a second at waypoint speed 1
  static constexpr float kCurveFirst = 0.33f;
  static constexpr float kCurveSecond = 0.66f;

 private:
  void BeginPath(int pathIndex);
  void ParseNode(int index);
  void OnFinishPoint();
  void OnSubmitGold();
  void OnFinishWork();
};

class WorkerStateBD_Ready : public WorkerStateBD_Base {
 public:
  explicit WorkerStateBD_Ready(WorkerMachine& machine)
      : WorkerStateBD_Base(machine, WorkerState::eBonusDragonReady) {}
  void OnEnter(const FsmParas& pParas) override;
};

class WorkerStateBD_FirstForward : public WorkerStateBD_Base {
 public:
  explicit WorkerStateBD_FirstForward(WorkerMachine& machine)
      : WorkerStateBD_Base(machine, WorkerState::eBonusDragonFirstForward) {}
  void OnEnter(const FsmParas& pParas) override;

  Timer::clTimerBetweenValue mPosLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
};

class WorkerStateBD_Forward : public WorkerStateBD_Base {
 public:
  explicit WorkerStateBD_Forward(WorkerMachine& machine)
      : WorkerStateBD_Base(machine, WorkerState::eBonusDragonForward) {}
  void OnEnter(const FsmParas& pParas) override;

  Timer::clTimerBetweenValue mPosLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
};

// Three ore levels in 3 s on "work1" and "work2", unheard, without ore pile or chest.
class WorkerStateBD_Make : public WorkerStateWorkBase {
 public:
  // The worker must be a bonus dragon.
  explicit WorkerStateBD_Make(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override { BeginThreeLevelPlan(); }
  void Update(float pDeltaTime) override;

  static constexpr float kWorkSeconds = 3;

 protected:
  float WorkTime() const override;
  bool HearsStrokes() const override { return false; }
};

class WorkerStateBD_Back : public WorkerStateBD_Base {
 public:
  explicit WorkerStateBD_Back(WorkerMachine& machine);

  Timer::clTimerBezierCurve mBezierCurve{0.5f, engine::Vec3(0), engine::Vec3(0), engine::Vec3(0),
                                         engine::Vec3(0)};
  Timer::clTimerBetweenValue mPathLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
  Timer::clTimerBetweenValue mBackToBeginPointLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
  CollectWorkerBDMono* mMono;
  int mCurIndex = 0;
};

class WorkerStateBD_FinalBack : public WorkerStateBD_Base {
 public:
  explicit WorkerStateBD_FinalBack(WorkerMachine& machine)
      : WorkerStateBD_Base(machine, WorkerState::eBonusDragonFinalBack) {}
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  Timer::clTimerBezierCurve mBezierCurve{0.5f, engine::Vec3(0), engine::Vec3(0), engine::Vec3(0),
                                         engine::Vec3(0)};
};

}  // namespace CollectLogic::Fsm
