#pragma once
// One worker of the mining scene: owns a copy of its kind's model, carries its row of the worker
// table and is driven by its own state machine.
#include "merge/state/game_def.h"

namespace CollectLogic {

class CollectWorkerBase {
 public:
  explicit CollectWorkerBase(GameProject::GameDef::MergeItemType type) : m_Type(type) {}
  virtual ~CollectWorkerBase() = default;

  GameProject::GameDef::MergeItemType mType() const { return m_Type; }

 protected:
  GameProject::GameDef::MergeItemType m_Type;
};

}  // namespace CollectLogic
