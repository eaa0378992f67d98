#pragma once
// A worker's state machine and the base of its states. Every kind registers its states under
// the same four names, "ready", "forward", "make" and "back"; only the classes behind them
// differ. "forward" and "back" take one bool, the resume flag: false starts the trip anew, true
// keeps it where it stands (only the cart kinds pass true).
#include <any>

#include "framework/fsm_machine.h"

namespace CollectLogic {
class CollectWorkerBase;
}

namespace CollectLogic::Fsm {

using GameFrameWork::FsmParas;

inline constexpr const char* kReady = "ready";
inline constexpr const char* kForward = "forward";
inline constexpr const char* kMake = "make";
inline constexpr const char* kBack = "back";

// The fixed id of each state class; nothing in the cycle depends on it.
enum class WorkerState : int {
  eWorkerReady = 1,
  eWorkerFoward = 2,
  eWorkerMake = 3,
  eWorkerBack = 4,
  eHandCartWorkerReady = 5,
  eHandCartWorkerFoward = 6,
  eHandCartWorkerOff = 7,
  eHandCartWorkerOffBack = 8,
  eHandCartWorkerMake = 9,
  eHandCartWorkerOn = 10,
  eHandCartWorkerBack = 11,
  ePigCartHumanReady = 12,
  ePigCartHumanForward = 13,
  ePigCartHumanMake = 14,
  ePigCartHumanBack = 15,
  ePigCartToolReady = 16,
  ePigCartToolForward = 17,
  ePigCartToolBack = 18,
  eWitchReady = 19,
  eWitchForward = 20,
  eWitchMake = 21,
  eWitchMake2 = 22,
  eWitchManMake = 23,
  eWitchBack = 24,
  eBoomerReady = 25,
  eBoomerForward = 26,
  eBoomerMake = 27,
  eBoomerBack = 28,
  eBonusDragonCircle = 29,
  eBonusDragonReady = 30,
  eBonusDragonFirstForward = 31,
  eBonusDragonMake = 32,
  eBonusDragonBack = 33,
  eBonusDragonForward = 34,
  eBonusDragonFinalBack = 35,
  eClownMake = 36,
  eDragonFlyMake = 37,
  eGreenMake = 38,
};

class WorkerMachine : public GameFrameWork::FsmMachine {
 public:
  explicit WorkerMachine(CollectWorkerBase& worker) : mWorker(&worker) {}

  // The state now current, or nullptr.
  GameFrameWork::FsmState* CurrentState() const { return m_CurState; }

  CollectWorkerBase* mWorker;
};

class WorkerStateBase : public GameFrameWork::FsmState {
 public:
  WorkerStateBase(WorkerMachine& machine, WorkerState state)
      : mMachine(&machine), mWorker(machine.mWorker), mState(state) {}

  bool IsTypeOf(WorkerState state) const { return state == mState; }
  WorkerState Id() const { return mState; }

 protected:
  // The one-element argument list of a change to "forward" or "back".
  // One list for each flag, made once: a change of state allocates nothing.
  static const FsmParas& Resume(bool resume) {
    static const FsmParas kFresh{std::any(false)};
    static const FsmParas kResumed{std::any(true)};
    return resume ? kResumed : kFresh;
  }
  // The resume flag of an entry: false unless the list holds a true bool.
  static bool ResumeFlag(const FsmParas& pParas);

  WorkerMachine* mMachine;
  CollectWorkerBase* mWorker;
  WorkerState mState;
};

}  // namespace CollectLogic::Fsm
