#pragma once
// The work states of the flying kinds: each hovers at its height over the work spot while it
// plays its clips, then leaves for "back" and places the chest it drew.
#include "workers/fsm/stroke_loop.h"

namespace CollectLogic::Fsm {

// Kind 7: swoops in ("workEnter"), works three ore levels, swoops out ("workExit").
class WorkerStateWitchMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateWitchMake(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isBeginEnter = false;
  bool isBeginExit = false;
  static constexpr const char* kEnterClip = "workEnter";
  static constexpr const char* kExitClip = "workExit";

 private:
  bool EnterExitUpdate();
  void BeginExit();
};

// Kinds 6 and 12: three strokes; the pixie's sparks fly at 0.4 of each "work1", the storm's
// lightning strikes at the end of each.
class WorkerStateWitchMake2 : public WorkerStateWorkBase {
 public:
  explicit WorkerStateWitchMake2(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

 protected:
  void OnWork1Ended() override;
  void OnWork1Restarted() override { PlaySpeEffect(); }

 private:
  void PlaySpeEffect();
};

// Kind 13: three strokes, bolts at 0.4 of each "work1", a slow "work2"; the trail stays on.
class WorkerStateWitchManMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateWitchManMake(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  static constexpr float kWork2Slowdown = 0.5f;

 protected:
  void OnWork1Restarted() override { BeginTimerForEffect(); }
  float Work2SpeedFactor() const override { return kWork2Slowdown; }

 private:
  void BeginTimerForEffect();
};

// Kind 20: rears up ("work"), then breathes fire through one long stroke.
class WorkerStateDragonFlyMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateDragonFlyMake(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isBeginEnter = false;
  static constexpr const char* kEnterClip = "work";

 private:
  bool EnterExitUpdate();
};

}  // namespace CollectLogic::Fsm
