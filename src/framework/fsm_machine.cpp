/*
 * Keeps named states and forwards the frame update to the current one. m_StateList owns the states
 * and m_CurState merely points into it, so a state must not be erased while it is current.
 */
#include "framework/fsm_machine.h"

namespace GameFrameWork {

void FsmMachine::Register(std::string_view pName, std::unique_ptr<FsmState> pState,
                          const FsmParas& pParas) {
  if (pState == nullptr || m_StateList.contains(pName)) return;
  pState->Init(pParas);
  m_StateList.emplace(std::string(pName), std::move(pState));
}

void FsmMachine::ChangeState(std::string_view pName, const FsmParas& pParas) {
  const auto found = m_StateList.find(pName);
  if (found == m_StateList.end()) return;
  if (m_CurState != nullptr) m_CurState->OnExit(pParas);
  // Set before OnEnter, so that a change made inside that hook exits the newly entered state, not
  // the old one.
  m_CurState = found->second.get();
  m_CurState->OnEnter(pParas);
}

void FsmMachine::Update(float pDeltaTime) {
  if (m_CurState != nullptr) m_CurState->Update(pDeltaTime);
}

}  // namespace GameFrameWork
