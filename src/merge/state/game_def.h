#pragma once
// The item levels, the bonus kinds and the names of the sound clips that the board, the scene
// and the screens share.
#include <string_view>

namespace GameProject::GameDef {

// The level of a board item, and the kind of the worker it becomes.
enum MergeItemType : int {
  LV_1 = 1,
  LV_2,
  LV_3,
  LV_4,
  LV_5,
  LV_6,
  LV_7,
  LV_8,
  LV_9,
  LV_10,
  LV_11,
  LV_12,
  LV_13,
  LV_14,
  LV_15,
  LV_16,
  LV_17,
  LV_18,
  LV_19,
  LV_20,
  LV_END = 21,              // no item: the level of a locked cell
  LV_Bonus_Dragon = 10000,  // the bonus dragon of the mining scene
};

inline constexpr int kMinItemLevel = LV_1;
inline constexpr int kMaxItemLevel = LV_20;
constexpr bool IsItemLevel(int level) { return level >= kMinItemLevel && level <= kMaxItemLevel; }

// The bonus kinds of the shop; each stands on one row of the bonus table.
enum BonusType : int {
  Bonus_1 = 1,  // the timed boost: move speed, work speed and carried amount together
  Bonus_2,      // move speed
  Bonus_3,      // work time
  Bonus_4,      // carried amount
  Bonus_5,      // extra board cells (a count, not a percentage)
  Bonus_6,      // output value
  Bonus_7,      // item spawn rate
  Bonus_8,      // chest chance
  Bonus_END,
};

// Sound clips, by the names the audio manager plays them under.
inline constexpr std::string_view Audio_BGM_01 = "audio_bgm_01";
inline constexpr std::string_view Audio_BGM_Bonus = "audio_scene_video_bgm";
inline constexpr std::string_view Audio_UI_Button_01 = "audio_ui_button_01";
inline constexpr std::string_view Audio_UI_Buy_01 = "audio_ui_buy_01";
inline constexpr std::string_view Audio_UI_Character_Synthesis_01 =
    "audio_ui_character synthesis_01";
inline constexpr std::string_view Audio_UI_Collecting_diamonds_01 =
    "audio_ui_collecting diamonds_01";
inline constexpr std::string_view Audio_UI_Collecting_gold_coins_01 =
    "audio_ui_collecting gold coins_01";
inline constexpr std::string_view Audio_UI_Delete_Character_01 = "audio_ui_delete character_01";
inline constexpr std::string_view Audio_UI_Gold_bag_01 = "audio_ui_gold_bag_01";
inline constexpr std::string_view Audio_UI_Open_Character_box_01 = "audio_ui_open character box_01";
inline constexpr std::string_view Audio_UI_Open_Treasure_chest_01 =
    "audio_ui_open treasure chest_01";
inline constexpr std::string_view Audio_UI_Treasure_box_card_01 = "audio_ui_treasure box card_01";
inline constexpr std::string_view audio_ui_level_up_02 = "audio_ui_level up_02";
inline constexpr std::string_view Audio_Scene_Collecting_gold_coins_01 =
    "audio_mining_collecting gold coins_01";
inline constexpr std::string_view Audio_Scene_Collecting_ore_01 = "audio_mining_collecting ore_01";
inline constexpr std::string_view Audio_Scene_Collecting_ore_02 = "audio_mining_collecting ore_02";
inline constexpr std::string_view Audio_Scene_Collecting_ore_03 = "audio_mining_collecting ore_03";
inline constexpr std::string_view Audio_Scene_Housing_upgrade_01 =
    "audio_mining_housing upgrade_01";
inline constexpr std::string_view Audio_Scene_Run_01 = "audio_mining_run_01";
inline constexpr std::string_view Audio_Scene_Running_water_01 = "audio_mining_running water_01";
inline constexpr std::string_view audio_scene_video_show = "audio_scene_video_show";
inline constexpr std::string_view audio_scene_video_over = "audio_scene_video_over";
inline constexpr std::string_view Audio_UI_Character_Upgrade_01 = "audio_ui_character upgrade_01";
inline constexpr std::string_view Audio_UI_Player_Upgrade_01 = "audio_ui_player upgrade_01";
inline constexpr std::string_view Audio_UI_Lack_of_props_01 = "audio_ui_lack of props_01";
inline constexpr std::string_view Audio_UI_Unlock_01 = "audio_ui_unlock_01";
inline constexpr std::string_view Audio_UI_Drag_into_scene_01 = "audio_ui_drag into scene_01";
inline constexpr std::string_view Audio_UI_Scene_Recovery_01 = "audio_ui_scene recovery_01";
inline constexpr std::string_view Audio_UI_Tree_growth_01 = "audio_ui_tree growth_01";
inline constexpr std::string_view Audio_UI_Chest_show_01 = "audio_ui_chest show_01";
// Keys of the sound groups with a cap on simultaneous plays.
inline constexpr std::string_view Limit_Audio_work = "workSound";
inline constexpr std::string_view Limit_Audio_Get_Coins = "getCoins";

}  // namespace GameProject::GameDef
