#include "mining/scene_config.h"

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

struct Buffs {
  float moveSpeed = 0;
  float workTime = 0;
  float transports = 0;
  float outPutValue = 0;
  float treasure = 0;
};

Parts gParts;
Buffs gBuffs;
int gRunEffectLevel = 1;

void CalculateMoveSpeedBuff() {
  gBuffs.moveSpeed = (gParts.bonus1MoveSpeed + 1.0f) + gParts.bonus2MoveSpeed;
}
void CalculateWorkTimeBuff() {
  gBuffs.workTime = (gParts.bonus1WorkTime + 1.0f) + gParts.bonus3WorkTime;
}
void CalculateTransportsBuff() {
  gBuffs.transports = (gParts.bonus1Transports + 1.0f) + gParts.bonus4Transports;
}
void CalulateOutPutValue() { gBuffs.outPutValue = gParts.bonus6OutPutValue + 1.0f; }
void CalculateTreasureBuff() { gBuffs.treasure = gParts.bonus8Treasure + 1.0f; }

float Percent(int value) { return static_cast<float>(value) / 100.0f; }

}  // namespace

void MatchBuffWithData() {
  using GameProject::GameDef::BonusType;
  const GameProject::MergeGlobalData& data = GameProject::MergeGlobalData::GetInstance();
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

float SubBuff_Bonus_1_ForMoveSpeed() { return gParts.bonus1MoveSpeed; }
void SetSubBuff_Bonus_1_ForMoveSpeed(float value) {
  gParts.bonus1MoveSpeed = value;
  CalculateMoveSpeedBuff();
}
float SubBuff_Bonus_2_ForMoveSpeed() { return gParts.bonus2MoveSpeed; }
void SetSubBuff_Bonus_2_ForMoveSpeed(float value) {
  gParts.bonus2MoveSpeed = value;
  CalculateMoveSpeedBuff();
}
float SubBuff_Bonus_1_ForWorkTime() { return gParts.bonus1WorkTime; }
void SetSubBuff_Bonus_1_ForWorkTime(float value) {
  gParts.bonus1WorkTime = value;
  CalculateWorkTimeBuff();
}
float SubBuff_Bonus_3_ForWorkTime() { return gParts.bonus3WorkTime; }
void SetSubBuff_Bonus_3_ForWorkTime(float value) {
  gParts.bonus3WorkTime = value;
  CalculateWorkTimeBuff();
}
float SubBuff_Bonus_1_ForTransports() { return gParts.bonus1Transports; }
void SetSubBuff_Bonus_1_ForTransports(float value) {
  gParts.bonus1Transports = value;
  CalculateTransportsBuff();
}
float SubBuff_Bonus_4_ForTransports() { return gParts.bonus4Transports; }
void SetSubBuff_Bonus_4_ForTransports(float value) {
  gParts.bonus4Transports = value;
  CalculateTransportsBuff();
}
float SubBuff_Bonus_6_ForOutPutValue() { return gParts.bonus6OutPutValue; }
void SetSubBuff_Bonus_6_ForOutPutValue(float value) {
  gParts.bonus6OutPutValue = value;
  CalulateOutPutValue();
}
float SubBuff_Bonus_8_ForTreasure() { return gParts.bonus8Treasure; }
void SetSubBuff_Bonus_8_ForTreasure(float value) {
  gParts.bonus8Treasure = value;
  CalculateTreasureBuff();
}

float BuffForMoveSpeed() { return gBuffs.moveSpeed; }
float BuffForWorkTime() { return gBuffs.workTime; }
float BuffForTransports() { return gBuffs.transports; }
float BuffForOutPutValue() { return gBuffs.outPutValue; }
float BuffForTreasure() { return gBuffs.treasure; }

int GetRunnEffect() { return gRunEffectLevel; }

void SetRunEffect(int level) {
  if (level == gRunEffectLevel) return;
  gRunEffectLevel = level;
  using GameFrameWork::Single;
  if (Single<MergeLogicManager>::m_Instance().scene()) {
    Single<WorkerManager>::m_Instance().ChangeRunEffect(level);
  }
}

void ResetForNewRun() {
  gParts = {};
  gBuffs = {};
  gRunEffectLevel = 1;
}

}  // namespace CollectLogic::SceneConfig
