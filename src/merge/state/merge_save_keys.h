#pragma once
// The keys under which the player's progress is saved. Values of one merge scene add "_" and the
// scene index (SceneKey); coins are two keys, PLAYER_COINS with "_1" (mantissa) and "_2" (unit).
#include <string>
#include <string_view>

namespace GameProject {

struct MergeSaveKeys {
  static constexpr std::string_view IF_FIRST_IN = "id_1";
  static constexpr std::string_view PLAYER_LEVEL = "id_2";         // per scene
  static constexpr std::string_view MAP_DATA = "id_3";             // per scene
  static constexpr std::string_view CUR_EXP = "id_4";              // per scene
  static constexpr std::string_view SHOP_ITEM_BUY_COUNT = "id_5";  // per scene
  static constexpr std::string_view BONUS_ITEM_INF = "id_6";
  static constexpr std::string_view IF_GET_MAX_MAP = "id_7";       // per scene
  static constexpr std::string_view CUR_SHOW_ROLE_INDEX = "id_8";  // per scene
  static constexpr std::string_view PLAYER_COINS = "id_9";
  static constexpr std::string_view PLAYER_COINS_NUM = "id_9_1";
  static constexpr std::string_view PLAYER_COINS_UNIT = "id_9_2";
  static constexpr std::string_view PLAYER_DAIMONDS = "id_10";
  static constexpr std::string_view IF_HAVE_SOUND = "id_11";
  static constexpr std::string_view OFFLINE_START_TIME = "id_12";
  static constexpr std::string_view VIDEO_BONUS_SEC_TIME = "id_13";
  static constexpr std::string_view NEW_PLAYER_GUIDE = "id_14";
  static constexpr std::string_view GUIDE_OPEN_DAIMON_BOX = "id_16";
  static constexpr std::string_view GUIDE_OPEN_GOLD_BOX = "id_17";
  static constexpr std::string_view GUIDE_OPEN_SILVER_BOX = "id_18";
  static constexpr std::string_view IAP_NOADS = "id_19";
  static constexpr std::string_view IAP_MOBILIZE = "id_20";
  static constexpr std::string_view IAP_STARTER_PACK = "id_21";
  static constexpr std::string_view IAP_ADVANCE_PACK = "id_22";
  static constexpr std::string_view STARTER_PACK_SEC_TIME = "id_23";
  static constexpr std::string_view ADVANCE_PACK_SEC_TIME = "id_24";
  static constexpr std::string_view GUIDE_EVENT_INDEX_START = "id_25";
  static constexpr std::string_view GUIDE_EVENT_INDEX_END = "id_26";
  static constexpr std::string_view FIRST_LOGIN_TIME_SEC = "id_27";
  static constexpr std::string_view FIRST_LOGIN_TIME_DATE = "id_28";
  static constexpr std::string_view GUIDE_EVENT_CHEST_GUIDE_START = "id_29";
  static constexpr std::string_view GUIDE_EVENT_CHEST_GUIDE_END = "id_30";
  static constexpr std::string_view GUIDE_SHOP_TIP = "id_31";
  static constexpr std::string_view TGA_PROP_FIRST = "id_32";
  static constexpr std::string_view IF_HAVE_MUSIC = "id_33";
  static constexpr std::string_view IF_HAVE_GET_FREE_ISLAND = "id_34";
  static constexpr std::string_view ADS_COV_VIDEO_SHOULD_TAG = "id_35";
  static constexpr std::string_view ADS_COV_VIDEO_SHOW_TAG = "id_36";
  // Purchases the store reported as made that no screen has granted yet, oldest first.
  static constexpr std::string_view IAP_PENDING_PURCHASES = "id_37";

  // "id_2" and scene 0 give "id_2_0".
  static std::string SceneKey(std::string_view stem, int scene) {
    return std::string(stem) + "_" + std::to_string(scene);
  }
};

}  // namespace GameProject
