#pragma once
// The mining scene's tuning: fixed numbers read by the scene, the chests, the camera and the
// workers, and the five buff multipliers through which the boost and the bought bonuses act.
// Each multiplier is recomputed as soon as one of its parts is set; read them at each use.
// Main thread only. The state belongs to the run; nothing here is saved: start-up rebuilds the
// parts from the player state.
namespace CollectLogic::SceneConfig {

// Chests.
inline constexpr float LakeChestExistTime = 60;       // s, the diamond chest's life
inline constexpr float NormalChestExistTime = 60;     // s, every other chest's life
inline constexpr float LakeChestCreateMinTime = 120;  // s, shortest wait for a lake chest
inline constexpr float LakeChestCreateMaxTime = 300;  // s, longest wait for a lake chest
inline constexpr int ChestCreateLevel = 7;            // player level from which chests come

// The orbit camera.
inline constexpr float Camera_Default_RotateX = -28.3f;      // degrees, pitch
inline constexpr float Camera_Default_RotateY = -41.13653f;  // degrees, yaw
inline constexpr float Camera_Default_Distance = 231.7f;
inline constexpr float Camera_Resume_Time = 0.6f;                 // s, glide back to the default
inline constexpr float Camera_OffsetY_RotateLimitLine = -23.15f;  // degrees
inline constexpr float Camera_Rotate_Sensitivity = 1;

// Workers.
inline constexpr int WorkerTeamNum = 1;                // workers per team; divides each delivery
inline constexpr float WorkerTeamCoolTime = 0.4f;      // s between two workers of one team
inline constexpr float Tutorial_Worker_Speed = 2;      // worker time multiplier in tutorial mode
inline constexpr int Tutorial_Worker_Path = 1;         // route key in tutorial mode
inline constexpr float Tutorial_Input_Idle_Time = 10;  // s without touches before a hint
inline constexpr float AI_HandCart_Back_LastHide_Rate = 0.03f;

// The rush gate.
inline constexpr float Sound_WorkerBegin_Rush = 4;  // s the gate stays closed
inline constexpr int Sound_WorkerRush_Rate = 50;    // per cent chance of an open gate

// Every part from the player's saved boost and bonuses; run once at scene start-up, before any
// worker exists. Until then every multiplier reads 0.
void MatchBuffWithData();

// The parts: fractions, 0.25 for 25 per cent more. Each setter recomputes its multiplier.
float SubBuff_Bonus_1_ForMoveSpeed();
void SetSubBuff_Bonus_1_ForMoveSpeed(float value);
float SubBuff_Bonus_2_ForMoveSpeed();
void SetSubBuff_Bonus_2_ForMoveSpeed(float value);
float SubBuff_Bonus_1_ForWorkTime();
void SetSubBuff_Bonus_1_ForWorkTime(float value);
float SubBuff_Bonus_3_ForWorkTime();
void SetSubBuff_Bonus_3_ForWorkTime(float value);
float SubBuff_Bonus_1_ForTransports();
void SetSubBuff_Bonus_1_ForTransports(float value);
float SubBuff_Bonus_4_ForTransports();
void SetSubBuff_Bonus_4_ForTransports(float value);
float SubBuff_Bonus_6_ForOutPutValue();
void SetSubBuff_Bonus_6_ForOutPutValue(float value);
float SubBuff_Bonus_8_ForTreasure();
void SetSubBuff_Bonus_8_ForTreasure(float value);

// The multipliers: 1 without boost or bonus once the parts are matched.
float BuffForMoveSpeed();    // walking time step x this
float BuffForWorkTime();     // time at the mine / this
float BuffForTransports();   // each delivery x this; time at the mine x this
float BuffForOutPutValue();  // each delivery x this
float BuffForTreasure();     // chest chance x this

// How many times further than their own ranges the island's distance sounds carry (the ore
// knocks at the mine, the coin flicks over the store house). The camera watches the island from
// about 200 units away, and from 34 to 250 as it is pinched; their own ranges (ore: full to 13,
// silent from 35; coins: 30 and 45) would leave both silent at every view but the nearest.
constexpr float IslandSoundReach() { return 10; }

// The workers' run effect: 1 normal, 2 boosted. Setting a new level hands it to every worker
// once the bridge holds a scene.
int GetRunnEffect();
void SetRunEffect(int level);

// Back to the values of a fresh run (parts and multipliers 0, run effect 1); a new run starts so
// by itself.
void ResetForNewRun();

}  // namespace CollectLogic::SceneConfig
