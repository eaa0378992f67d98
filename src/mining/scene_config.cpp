/*
 * Keeps one run's parts and multipliers and holds each multiplier in step with its parts. A setter
 * stores a fraction and at once recomputes the one multiplier it feeds, so the getters are plain
 * reads of a stored sum. MatchBuffWithData pushes the saved player state through those same
 * setters. The run effect travels separately, from here to the worker manager.
 */
#include "mining/scene_config.h"

#include "framework/run_scope.h"
#include "merge/state/merge_global_data.h"
#include "mining/merge_logic_manager.h"
#include "workers/worker_manager.h"

namespace CollectLogic::SceneConfig {
namespace {

struct Parts {
  float bonus1MoveSpeed = 0;
  float bonus2MoveSpeed = 0;
  float bonus1WorkTime = 0;
  float bonus3WorkTime = 0;
  float bonus1Transports = 0;
  float bonus4Transports = 0;
  float bonus6OutPutValue = 0;
  float bonus8Treasure = 0;
};

// Sums ready for reading. They start at 0, not 1, so a delivery or step scaled before the parts
// are matched comes to nothing, and BuffForWorkTime(), a divisor, must not be used that early.
struct Buffs {
  float moveSpeed = 0;
  float workTime = 0;
  float transports = 0;
  float outPutValue = 0;
  float treasure = 0;
};

// One run's tuning state; a new run starts from nothing.
struct State {
  Parts parts;
  Buffs buffs;
  int runEffectLevel = 1;
};

State& S() { return GameFrameWork::RunInstance<State>(); }

// Parts add up and do not compound: a boost of 0.25 with a bonus of 0.5 gives 1.75, not 1.875.
void CalculateMoveSpeedBuff() {
  S().buffs.moveSpeed = (S().parts.bonus1MoveSpeed + 1.0f) + S().parts.bonus2MoveSpeed;
}
void CalculateWorkTimeBuff() {
  S().buffs.workTime = (S().parts.bonus1WorkTime + 1.0f) + S().parts.bonus3WorkTime;
}
void CalculateTransportsBuff() {
  S().buffs.transports = (S().parts.bonus1Transports + 1.0f) + S().parts.bonus4Transports;
}
void CalulateOutPutValue() { S().buffs.outPutValue = S().parts.bonus6OutPutValue + 1.0f; }
void CalculateTreasureBuff() { S().buffs.treasure = S().parts.bonus8Treasure + 1.0f; }

// Converts before dividing, since whole-number division would turn 25 into 0 instead of 0.25.
float Percent(int value) { return static_cast<float>(value) / 100.0f; }

}  // namespace

void MatchBuffWithData() {
  using GameProject::GameDef::BonusType;
  const GameProject::MergeGlobalData& data = GameProject::MergeGlobalData::GetInstance();
  // The one boost value goes into three multipliers; bonuses 2, 3 and 4 then join it there, while
  // 6 and 8 stand alone.
  const float boost = Percent(data.GetVideoBonus());
  SetSubBuff_Bonus_1_ForMoveSpeed(boost);
  SetSubBuff_Bonus_1_ForWorkTime(boost);
  SetSubBuff_Bonus_1_ForTransports(boost);
  SetSubBuff_Bonus_2_ForMoveSpeed(Percent(data.GetBonusCur(BonusType::Bonus_2)));
  SetSubBuff_Bonus_3_ForWorkTime(Percent(data.GetBonusCur(BonusType::Bonus_3)));
  SetSubBuff_Bonus_4_ForTransports(Percent(data.GetBonusCur(BonusType::Bonus_4)));
  SetSubBuff_Bonus_6_ForOutPutValue(Percent(data.GetBonusCur(BonusType::Bonus_6)));
  SetSubBuff_Bonus_8_ForTreasure(Percent(data.GetBonusCur(BonusType::Bonus_8)));
}

float SubBuff_Bonus_1_ForMoveSpeed() { return S().parts.bonus1MoveSpeed; }
void SetSubBuff_Bonus_1_ForMoveSpeed(float value) {
  S().parts.bonus1MoveSpeed = value;
  CalculateMoveSpeedBuff();
}
float SubBuff_Bonus_2_ForMoveSpeed() { return S().parts.bonus2MoveSpeed; }
void SetSubBuff_Bonus_2_ForMoveSpeed(float value) {
  S().parts.bonus2MoveSpeed = value;
  CalculateMoveSpeedBuff();
}
float SubBuff_Bonus_1_ForWorkTime() { return S().parts.bonus1WorkTime; }
void SetSubBuff_Bonus_1_ForWorkTime(float value) {
  S().parts.bonus1WorkTime = value;
  CalculateWorkTimeBuff();
}
float SubBuff_Bonus_3_ForWorkTime() { return S().parts.bonus3WorkTime; }
void SetSubBuff_Bonus_3_ForWorkTime(float value) {
  S().parts.bonus3WorkTime = value;
  CalculateWorkTimeBuff();
}
float SubBuff_Bonus_1_ForTransports() { return S().parts.bonus1Transports; }
void SetSubBuff_Bonus_1_ForTransports(float value) {
  S().parts.bonus1Transports = value;
  CalculateTransportsBuff();
}
float SubBuff_Bonus_4_ForTransports() { return S().parts.bonus4Transports; }
void SetSubBuff_Bonus_4_ForTransports(float value) {
  S().parts.bonus4Transports = value;
  CalculateTransportsBuff();
}
float SubBuff_Bonus_6_ForOutPutValue() { return S().parts.bonus6OutPutValue; }
void SetSubBuff_Bonus_6_ForOutPutValue(float value) {
  S().parts.bonus6OutPutValue = value;
  CalulateOutPutValue();
}
float SubBuff_Bonus_8_ForTreasure() { return S().parts.bonus8Treasure; }
void SetSubBuff_Bonus_8_ForTreasure(float value) {
  S().parts.bonus8Treasure = value;
  CalculateTreasureBuff();
}

float BuffForMoveSpeed() { return S().buffs.moveSpeed; }
float BuffForWorkTime() { return S().buffs.workTime; }
float BuffForTransports() { return S().buffs.transports; }
float BuffForOutPutValue() { return S().buffs.outPutValue; }
float BuffForTreasure() { return S().buffs.treasure; }

int GetRunnEffect() { return S().runEffectLevel; }

void SetRunEffect(int level) {
  // Repeating the current level ends here, so workers are told only of a change.
  if (level == S().runEffectLevel) return;
  // Stored before the scene check, so a level set before the scene exists is kept for
  // GetRunnEffect() though the worker manager is not called.
  S().runEffectLevel = level;
  using GameFrameWork::Single;
  if (Single<MergeLogicManager>::m_Instance().scene()) {
    Single<WorkerManager>::m_Instance().ChangeRunEffect(level);
  }
}

void ResetForNewRun() {
  // Looks the state up without demanding one; a run that has none yet has nothing to reset. The
  // worker manager is not told of the run effect's return to 1.
  if (State* state = GameFrameWork::FindRunInstance<State>()) *state = State{};
}

}  // namespace CollectLogic::SceneConfig
