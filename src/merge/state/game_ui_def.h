#pragma once
// The form names of every screen, and which popup is in front.
#include <cstdint>
#include <string_view>

namespace GameProject::GameUIDef {

// The bundle that holds every screen template.
inline constexpr std::string_view UILAYER_PATH_HOME = "merge_ui_1";

inline constexpr std::string_view MERGE_PLAY = "mergeroot";
inline constexpr std::string_view MERGE_MAIN_LAYER = "Gamemainlayer";
inline constexpr std::string_view MERGE_SHOP_LAYER = "ShopLayer";
inline constexpr std::string_view MERGE_STORE_LAYER = "StoreLayer";
inline constexpr std::string_view MERGE_GAMEBOX_LAYER = "GameboxLayer";
inline constexpr std::string_view MERGE_ROLEDETIAL_LAYER = "RoleDetialLayer";
inline constexpr std::string_view MERGE_LEVELUP_LAYER = "LevelUpLayer";
inline constexpr std::string_view MERGE_SET_LAYER = "SetLayer";
inline constexpr std::string_view MERGE_BOTTOM_LAYER = "GameBottomLayer";
inline constexpr std::string_view MERGE_REMOVE_ITEM_TIP_LAYER = "RemoveItemTipLayer";
inline constexpr std::string_view MERGE_OFFLINE_REWARD_LAYER = "OffLineRewardLayer";
inline constexpr std::string_view MERGE_MINER_LIST_LAYER = "MinerListLayer";
inline constexpr std::string_view MERGE_ASK_CHEST_OPEN_LAYER = "AskChestOpenLayer";
inline constexpr std::string_view MERGE_HIGHT_LIGHT_MASK_LAYER = "HighlightMaskLayer";
inline constexpr std::string_view MERGE_HIGHT_LIGHT_MASK_FOR_SHOP_LAYER =
    "HighlightMaskForshopLayer";
inline constexpr std::string_view MERGE_GUIDE_COIN_TIP_LAYER = "GuidecoinTip";
inline constexpr std::string_view MERGE_GUIDE_SWIPE_SCENE_LAYER = "GuideSwipeScene";
inline constexpr std::string_view MERGE_GUIDE_ROTATE_SCENE_LAYER = "GuideRotateScene";
inline constexpr std::string_view MERGE_STARTER_PACK_LAYER = "StarterPackLayer";
inline constexpr std::string_view MERGE_ADVANCE_PACK_LAYER = "AdvancePackLayer";
inline constexpr std::string_view MERGE_CIRCLE_MASK_LAYER = "CircleMask";
inline constexpr std::string_view MERGE_CIRCLE_MASK_FORSHOP_LAYER = "CircleMaskForShop";
inline constexpr std::string_view MERGE_BOOST_LAYER = "BoostLayer";
inline constexpr std::string_view MERGE_NOMOREGEMS_LAYER = "NomoreGemsLayer";
inline constexpr std::string_view MERGE_EXIT_LAYER = "ExitLayer";

// The popup that owns the player's attention, kept in MergeGlobalData::CurLayerIndex. One value,
// not a stack: a popup opened over another overwrites it, and the first to close sets MAIN.
enum UILAYERINDEX : std::uint8_t {
  MAIN = 0,
  BOXLAYER = 1,
  OFFLINE = 2,
  REMOVETIP = 3,
  STORE = 4,
  SHOP = 5,
  SET = 6,
  LEVELUP = 7,
  NEWMINER = 8,
  BOOST = 9,
};

}  // namespace GameProject::GameUIDef
