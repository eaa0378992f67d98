#pragma once
// The names of the messages between the board, the mining scene, the screens and the tutorial,
// each with the types of its arguments, so that a listener or a broadcast of the wrong shape does
// not compile. The text is the constant's name unless it says otherwise.
#include <vector>

#include "engine/core/math.h"
#include "framework/messenger.h"
#include "merge/state/game_def.h"
#include "merge/state/level_up_info.h"
#include "merge/state/merge_coin.h"
#include "merge/state/merge_map_tile.h"

namespace engine {
struct PointerEvent;
}

namespace GameProject {

class MergeBaseItem;  // a worker item on the board

namespace MergeMsg {

using GameDef::MergeItemType;
using GameFrameWork::Message;

// Board items and the board. Items travel as pointers, valid while the message is delivered.
inline constexpr Message<MergeBaseItem*> MSG_MERGR_PLAY_ITEM_BEGINDRAG{"MERGR_PLAY_ITEM_BEGINDRAG"};
// The drag's last pointer event, or nullptr.
inline constexpr Message<MergeBaseItem*, const engine::PointerEvent*> MSG_MERGR_PLAY_ITEM_ENDDRAG{
    "MERGR_PLAY_ITEM_ENDDRAG"};
inline constexpr Message<MergeItemType, int> MSG_DRAG_ITEMTOWORK{
    "MSG_DRAG_ITEMTOWORK"};                                        // level, cell
inline constexpr Message<int> MSG_CANCEL_WORK{"MSG_CANCEL_WORK"};  // logic index of the cell
inline constexpr Message<MergeBaseItem*> MSG_ITEM_WORK_TO_IDLE{"MSG_ITEM_WORK_TO_IDLE"};
inline constexpr Message<MergeItemType> MSG_ADD_NEW_ITEM{"MSG_ADD_NEW_ITEM"};
inline constexpr Message<> MSG_MERGE_SHOP_BACK{"MSG_MERGE_SHOP_BACK"};
inline constexpr Message<> MSG_MERGE_SAVE_DATA{"MSG_MERGE_SAVE_DATA"};
inline constexpr Message<MergeMapTile*, MergeItemType> MSG_BOX_SHOW_ROLE{"MSG_BOX_SHOW_ROLE"};
inline constexpr Message<> MSG_QUICK_BUY_ITEM{"MSG_QUICK_BUY_ITEM"};

// Bonuses and the boost.
inline constexpr Message<> MSG_BONUS_UNLOCK_TILE_LOGIC{"MSG_BONUS_UNLOCK_TILE_LOGIC"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_1{"MSG_BONUS_UNLOCK_TYPE_1"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_2{"MSG_BONUS_UNLOCK_TYPE_2"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_3{"MSG_BONUS_UNLOCK_TYPE_3"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_4{"MSG_BONUS_UNLOCK_TYPE_4"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_7{"MSG_BONUS_UNLOCK_TYPE_7"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_8{"MSG_BONUS_UNLOCK_TYPE_8"};
inline constexpr Message<> MSG_BONUS_CANCEL_TYPE_1{"MSG_BONUS_CANCEL_TYPE_1"};
inline constexpr Message<> MSG_BONUS_UNLOCK_TYPE_1_EFFECT{"MSG_BONUS_UNLOCK_TYPE_1_EFFECT"};
inline constexpr Message<int> MSG_BONUS_UNLOCK_TILE_ANIM{"MSG_BONUS_UNLOCK_TILE_ANIM"};  // cells
inline constexpr Message<int, int> MSG_BONUS_GROUND_LEVELUP{
    "MSG_BONUS_GROUND_LEVELUP"};  // from, to

// Chest rewards and their shows on the HUD.
inline constexpr Message<engine::Vec3> MSG_GAMEBOX_GETCOIN_AINM{"MSG_GAMEBOX_GETCOIN_AINM"};
inline constexpr Message<engine::Vec3, float> MSG_GAMEBOX_DAIMOND{"MSG_GAMEBOX_DAIMOND"};
inline constexpr Message<MergeItemType> MSG_GAMEBOX_ROLE{"MSG_GAMEBOX_ROLE"};
inline constexpr Message<> MSG_MERGE_GAEMBOX_BACK{"MSG_MERGE_GAEMBOX_BACK"};
// Coins before, coins added, gems added.
inline constexpr Message<MergeCoin, MergeCoin, int> MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK{
    "MSG_MERGE_GAEMBOX_ALL_DAIMOND_BACK"};
inline constexpr Message<> MSG_MERGE_UNLOCKTILE_ANIM{"MSG_MERGE_UNLOCKTILE_ANIM"};
inline constexpr Message<MergeItemType, int, int> MSG_SHOW_SAME_ITEM{"MSG_SHOW_SAME_ITEM"};
inline constexpr Message<LevelUpInfo> MSG_EXP_UP{"MSG_EXP_UP"};
inline constexpr Message<> MSG_REFRESH_COINS{"MSG_REFRESH_COINS"};
inline constexpr Message<> MSG_REFRESH_QUICKBUY{"MSG_REFRESH_QUICKBUY"};
inline constexpr Message<MergeBaseItem*> MSG_REMOVE_MERGE_ITEM{"MSG_REMOVE_MERGE_ITEM"};
inline constexpr Message<MergeBaseItem*> MSG_REMOVE_MERGE_ITEM_CANCEL{
    "MSG_REMOVE_MERGE_ITEM_CANCEL"};

// Work and output.
inline constexpr Message<double> MSG_WORK_EARN_COINS{"MSG_WORK_EARN_COINS"};
// The levels and the logic indices of the items saved as away at work, in one order.
inline constexpr Message<std::vector<MergeItemType>, std::vector<int>> MSG_GAMGSTART_CHECK_WORKER{
    "MSG_GAMGSTART_CHECK_WORKER"};
inline constexpr Message<double> MSG_GAMECOLLECT_OUTPUT{"MSG_GAMECOLLECT_OUTPUT"};
inline constexpr Message<> MSG_REFRESH_BONUS_TO_OUTPUT{"MSG_REFRESH_BONUS_TO_OUTPUT"};
inline constexpr Message<MergeItemType> MSG_SUB_OUTPUT{"MSG_SUB_OUTPUT"};

// Tips of the bottom bar.
inline constexpr Message<> MSG_NO_MORE_COINS{"MSG_NO_MORE_COINS"};
inline constexpr Message<> MSG_NO_MORE_SPACE{"MSG_NO_MORE_SPACE"};
inline constexpr Message<> MSG_NO_VIDEO_TIP{"MSG_NO_VIDEO_TIP"};
inline constexpr Message<int> MSG_NO_MORE_LV_UNLOCK{"MSG_NO_MORE_LV_UNLOCK"};  // level needed

// Chests in the scene.
inline constexpr Message<int, int> MSG_SHOW_GAME_CHEST{"MSG_SHOW_GAME_CHEST"};  // type, slot
inline constexpr Message<int> MSG_HIDE_GAME_CHEST{"MSG_HIDE_GAME_CHEST"};       // slot
inline constexpr Message<int> MSG_CANCEL_GAME_CHEST{"MSG_CANCEL_GAME_CHEST"};   // slot

inline constexpr Message<int> MSG_RESUME_SHOW_OFFLINE_REWARD{"MSG_RESUME_SHOW_OFFLINE_REWARD"};
inline constexpr Message<> MSG_OFFLINE_REWARD_BACK{"MSG_OFFLINE_REWARD_BACK"};
inline constexpr Message<> MSG_RESET_SCENE_CAMERA{"MSG_RESET_SCENE_CAMERA"};

// The tutorial.
inline constexpr Message<int> MSG_GUIDE_2{"MSG_GUIDE_2"};  // step
inline constexpr Message<> MSG_GUIDE_4{"MSG_GUIDE_4"};
inline constexpr Message<> MSG_GUIDE_5{"MSG_GUIDE_5"};
inline constexpr Message<int> MSG_GUIDE_6{"MSG_GUIDE_6"};  // step
inline constexpr Message<> MSG_GUIDE_9{"MSG_GUIDE_9"};
inline constexpr Message<int> MSG_GUIDE_SHOWUI{"MSG_GUIDE_SHOWUI"};  // which group, 1 to 6
inline constexpr Message<int> MSG_GUIDE_24{"MSG_GUIDE_24"};          // not read

// Offers and purchases.
inline constexpr Message<> MSG_SHOW_STARTER_PACK{"MSG_SHOW_STARTER_PACK"};
inline constexpr Message<> MSG_SHOW_ADVANCE_PACK{"MSG_SHOW_ADVANCE_PACK"};
inline constexpr Message<engine::Vec3, int> MSG_GETMUCH_DIAMOND_ANIM_MAIN{
    "MSG_GETMUCH_DIAMOND_ANIM_MAIN"};
inline constexpr Message<> MSG_HIDE_STARTER_PACK{"MSG_HIDE_STARTER_PACK"};
inline constexpr Message<> MSG_HIDE_ADVANCE_PACK{"MSG_HIDE_ADVANCE_PACK"};
inline constexpr Message<> MSG_MOBILIZE_FOREVER{"MSG_MOBILIZE_FOREVER"};

}  // namespace MergeMsg
}  // namespace GameProject
