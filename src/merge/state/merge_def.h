#pragma once
// The board's definitions: the reference screen and the adaptation of the board to tall screens,
// cell and item sizes, depth layers and limits, the store's products with their default prices,
// and the names of the save keys, configuration tables and analytics properties. One per run,
// made on first use; Init runs once at start-up, and nothing changes after it except the store's
// price texts, which the services manager fills in.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "merge/state/merge_map_tile.h"
#include "merge/state/merge_save_keys.h"

namespace GameProject {

class MergeDef : public MergeSaveKeys {
 public:
  using MergeMapTile = GameProject::MergeMapTile;
  using MergeItemState = GameProject::MergeItemState;
  using MergePlayState = GameProject::MergePlayState;

  // The store's products. 10 and 11 are price texts only: the full value of the two packs.
  enum class IAP_ITEM_ID : std::uint8_t {
    NONE = 0,
    IAP_NEWPLAYER_400_1500 = 1,  // starter pack
    IAP_ADVANCED_700_1500 = 2,   // advance pack
    IAP_NOADS = 3,
    IAP_MOBILIZE_FOREVER = 4,  // permanent boost
    IAP_250 = 5,               // gem packs
    IAP_400 = 6,
    IAP_700 = 7,
    IAP_1500 = 8,
    IAP_3300 = 9,
    IAP_NEWPLAYER_400_1500_DEF = 10,
    IAP_ADVANCED_700_1500_DEF = 11,
  };
  static constexpr int kLastProduct = 11;

  static MergeDef& GetInstance();
  MergeDef();

  // Adapts sizes and the view line to the screen of the running world (1080 by 1920 without
  // one) and adds the cell colours. Once per run; a second call is logged and does nothing.
  void Init();
  // The cell colour: the chequer flips once the board has grown to 4 by 5 (maxMap).
  engine::Color GetTileBg(int x, int y, bool maxMap) const;
  // The application's package identifier, a setting: it prefixes every store product id.
  void SetPackageIdentifier(std::string_view identifier);

  // The word after the package identifier in a product's store id ("start", "2hgems"), or empty
  // for a product the store does not sell.
  static std::string_view ProductWord(IAP_ITEM_ID product);

  // Product -> store product id, for 1, 5, 6, 7, 8 and 9 in this order.
  std::map<IAP_ITEM_ID, std::string> IapPurchaseId;
  // Product -> price in US dollars, shown until the store reports its prices.
  std::map<IAP_ITEM_ID, float> IapPurchaseDefPrice;
  // Product -> the store's price text; empty until the services manager fills it.
  std::map<IAP_ITEM_ID, std::string> IapPurchasePrice;

  // The screen width in reference units (the height always maps to 1920).
  float VisibleWidth = kResolutionWidth;
  engine::Vec2 TileItemSize{205, 212};
  engine::Vec2 BaseItemSize{205, 212};  // hit size of an item when a drop looks for its cell
  float ShowGameViewPortY = 0.58f;      // fraction of the screen height above which a drop works
  engine::Vec3 StageBgScale{1, 1, 1};
  engine::Vec3 ItemScale{1, 1, 1};
  std::vector<engine::Color> _tileBgColor;
  engine::Vec3 GuideHandStartPos{100, -100, -1000};
  engine::Vec3 ItemBgLvSc{0.7f, 0.7f, 0.7f};
  bool IsFuLLScreen = false;
  engine::Vec3 FullScreenScale{0.82f, 0.82f, 0.82f};

  static constexpr float ResolutionWidth = 1080;
  static constexpr float ResolutionHeight = 1920;
  static constexpr engine::Vec2 TileDis{6, 6};
  static constexpr engine::Vec2 MergeMapSize{1080, 890};

  static constexpr float TitlePosZ = 0;
  static constexpr float ItemPosZ = -100;
  static constexpr float BoxShowPosZ = -200;
  static constexpr float DragItemPosZ = -250;
  static constexpr float BoxBoomPosZ = -300;
  static constexpr int MaxTileCount = 20;
  static constexpr int MinTileCount = 4;
  static constexpr int MaxPlayerLevel = 100;
  static constexpr int MaxMergeScene = 1;
  static constexpr int MinMapRow = 3;
  static constexpr int MaxMapRow = 4;
  static constexpr int MinMapCol = 4;
  static constexpr int MaxMapCol = 5;
  static constexpr int MinPlayIdle_1 = 10;  // upper bounds excluded
  static constexpr int MaxPlayIdle_1 = 15;
  static constexpr int MinBoxIdle = 5;
  static constexpr int MaxBoxIdle = 11;
  static constexpr int VideoBonusMaxTime = 120;
  static constexpr int PackMaxTime = 86400;
  static constexpr int Output_Ratio = 15;  // table output / 15 = coins per second
  static constexpr std::string_view ItemShadow = "_shadow";
  static constexpr std::string_view RoleItemName = "role";
  static constexpr std::string_view BoxboomParticle = "BoxboomParticle";
  static constexpr std::string_view BoxboomParticleShop = "BoxboomParticleShop";
  static constexpr std::string_view RoleShowParticle = "RoleShowParticle";
  static constexpr std::string_view BoxItem_Normal = "merge_box_normal";
  static constexpr std::string_view BoxItem_Shop = "merge_box_shop";

  // Configuration tables: "PlayerLevel_" and "ItemInfo_" take the scene index.
  static constexpr std::string_view MergeConfig = "Merge/";
  static constexpr std::string_view PlayerLevelConfigName = "PlayerLevel_";
  static constexpr std::string_view ItemInfoConfigName = "ItemInfo_";
  static constexpr std::string_view BonusInfoConfigName = "BonusInfo_0";
  static constexpr std::string_view GameConfigName = "GameConfig";
  static constexpr std::string_view PlayerLevelConfig_TileCount = "TileCount";
  static constexpr std::string_view PlayerLevelConfig_Exp = "Exp";
  static constexpr std::string_view PlayerLevelConfig_CanBuyItem = "CanBuyItem";
  static constexpr std::string_view PlayerLevelConfig_CanUnlockItem = "CanUnlockItem";
  static constexpr std::string_view PlayerLevelConfig_LevelUpCoins = "LevelUpCoins";
  static constexpr std::string_view ItemInfoConfig_MergeExp = "MergeExp";
  static constexpr std::string_view ItemInfoConfig_OutPut = "OutPut";
  static constexpr std::string_view ItemInfoConfig_UpRatio = "UpRatio";
  static constexpr std::string_view ItemInfoConfig_MoveRatio = "MoveRatio";
  static constexpr std::string_view ItemInfoConfig_ProductionRatio = "ProductionRatio";
  static constexpr std::string_view ItemInfoConfig_TransporRatio = "TransporRatio";
  static constexpr std::string_view ItemInfoConfig_EarnRatio = "EarnRatio";
  static constexpr std::string_view ItemInfoConfig_MoveDef = "MoveDef";
  static constexpr std::string_view ItemInfoConfig_ProductionDef = "ProductionDef";
  static constexpr std::string_view BonusInfoConfig_NextLevel = "NextLevel";
  static constexpr std::string_view BonusInfoConfig_Price = "Price";
  static constexpr std::string_view BonusInfoConfig_Cur = "Cur";
  static constexpr std::string_view BonusInfoConfig_Name = "Name";
  static constexpr std::string_view BonusInfoConfig_Level = "Level";
  static constexpr std::string_view BonusInfoConfig_Des = "Des";
  static constexpr std::string_view BonusInfoConfig_Next = "Next";
  static constexpr std::string_view GameConfig_GameVersion = "GameVersion";

  // Analytics user properties.
  static constexpr std::string_view TAG_PROPERTY_Purchase = "Purchase";
  static constexpr std::string_view TAG_PROPERTY_Gem = "Gem";
  static constexpr std::string_view TAG_PROPERTY_PurchaseTimes = "PurchaseTimes";
  static constexpr std::string_view TAG_PROPERTY_MaxMiner = "MaxMiner";
  static constexpr std::string_view TAG_PROPERTY_PlayerLV = "PlayerLV";
  static constexpr std::string_view TAG_PROPERTY_BOOST_Video = "Video_Boost";
  static constexpr std::string_view TAG_PROPERTY_OFFLINE_Video = "Video_Offline";
  static constexpr std::string_view TAG_PROPERTY_BOOST_Diamond = "Boost_Diamond";
  static constexpr std::string_view TAG_PROPERTY_BOX_Wooden = "Box_Wooden";
  static constexpr std::string_view TAG_PROPERTY_BOX_Silver = "BOX_Silver";
  static constexpr std::string_view TAG_PROPERTY_BOX_Gold = "BOX_Gold";
  static constexpr std::string_view TAG_PROPERTY_BOX_Diamond = "BOX_Diamond";
  static constexpr std::string_view TAG_PROPERTY_Max_MinerDay = "Max_miner_16";
  static constexpr std::string_view TAG_PROPERTY_Buy_MinerCount = "Buy_minner_";

 private:
  static constexpr float kResolutionWidth = 1080;
  bool initialised_ = false;
};

}  // namespace GameProject
