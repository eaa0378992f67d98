/*
 * Reads the resume flag, true only when the first parameter is a true bool.
 */
#include "workers/fsm/worker_machine.h"

namespace CollectLogic::Fsm {

bool WorkerStateBase::ResumeFlag(const FsmParas& pParas) {
  if (pParas.empty()) return false;
  const bool* flag = std::any_cast<bool>(&pParas.front());
  return flag != nullptr && *flag;
}

}  // namespace CollectLogic::Fsm
