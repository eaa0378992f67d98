#pragma once
// The base of the game's state machines: states registered under names, at most one current,
// changed by name with parameters that reach both the leaving and the entering state. Its owner
// advances it every frame. Main thread only.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameFrameWork {

// Loosely typed parameters; what each state expects is agreed between a machine and its states.
using FsmParas = std::vector<std::any>;

class FsmState {
 public:
  virtual ~FsmState() = default;
  virtual void Init(const FsmParas& pParas) {}
  virtual void OnEnter(const FsmParas& pParas) {}
  virtual void Update(float pDeltaTime) {}
  virtual void OnExit(const FsmParas& pParas) {}
};

class FsmMachine {
 public:
  virtual ~FsmMachine() = default;

  virtual void Init() {}
  // Runs the state's Init and keeps it under the name; a name in use keeps its first state and
  // the new one is dropped without Init.
  virtual void Register(std::string_view pName, std::unique_ptr<FsmState> pState,
                        const FsmParas& pParas = {});
  // The current state's OnExit, then the named state's OnEnter, both with pParas; also when the
  // name is the current state's own. An unknown name changes nothing. A hook may change the state
  // again; that change runs at once, inside the hook.
  virtual void ChangeState(std::string_view pName, const FsmParas& pParas = {});
  // The current state's Update, if there is one.
  virtual void Update(float pDeltaTime);

 protected:
  FsmState* m_CurState = nullptr;
  std::map<std::string, std::unique_ptr<FsmState>, std::less<>> m_StateList;
};

}  // namespace GameFrameWork
