#pragma once
// The player's state: level and experience, open cells, the saved board, coins and gems, the
// shop's price book, the bonus levels, the highest item level, the boost and offer countdowns,
// the purchases waiting to be granted, and the flags that the frame, the board, the screens, the
// tutorial and the services manager share. One per run, made on first use; Init runs once at
// start-up, after the save store is ready. Every change goes to the save store at once. Main
// thread only.
//
// Coins, gems, the board text and the highest level are read from the save store on every call;
// level, experience, unlocked cells, the price book, the bonus levels and the logic grids are
// loaded by Init and kept in memory.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_data.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "framework/csv_table.h"
#include "merge/state/bonus_levels.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/level_up_info.h"
#include "merge/state/merge_coin.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_tables.h"
#include "merge/state/price_book.h"
#include "merge/state/purchase_queue.h"
#include "merge/state/saved_board.h"

namespace GameProject {

class MergeGlobalData {
 public:
  using LevelUpInfo = GameProject::LevelUpInfo;
  using ShopItemDataKV = GameProject::ShopItemDataKV;
  using MapDataKey = GameProject::MapDataKey;
  using IAP_ITEM_ID = MergeDef::IAP_ITEM_ID;
  using MergeItemType = GameDef::MergeItemType;
  using BonusType = GameDef::BonusType;

  static MergeGlobalData& GetInstance();

  // --- Start-up (the tutorial flag, the tables, the random seed, the saved state, the start-up
  // checks of the boost, the offers and the reminders, the days since the first start)
  void Init();
  void MergeConfigLoad();
  // Whole seconds from 1970 to now, both on the local clock.
  static int GetCurSec();
  // The tutorial runs while the saved step is 25 or less; item spawns wait until step 11.
  void CheckNewPlayerGuide();
  // The saved tutorial step while the tutorial runs, else 50.
  int GetNewPlayerGuide() const;
  int GetMergeScenePlayerLevel(int scene) const;
  // The item table at a level by column: 1 "MergeExp", 2 "OutPut", 3 "UpRatio", 4 "MoveRatio",
  // 5 "ProductionRatio", 6 "TransporRatio", 7 "EarnRatio", 8 "MoveDef", 9 "ProductionDef"; 1 for
  // any other column.
  double GetRoleProperty(int scene, MergeItemType level, int column) const;

  // --- The saved board
  // Rows from the top, each from the left; the default board when nothing is saved.
  MapData GetMapData(int scene) const;
  // Rows of the board's cells with the levels of the items on them.
  void SaveMapData(const std::vector<std::vector<SavedCell>>& rows, int scene);
  // Chooses each scene's logic grid and item scale by whether its board has grown.
  void SetMapTileLogicIndex();
  const LogicGrid& GetMapLogicIndex(int scene) const;
  float GetMapItemScale(int scene) const;
  bool IfMapIsMin(int scene) const;
  // Open empty cells of the saved board of CurSceneIndex.
  int GetNullItemTile() const;

  // --- The highest item level reached
  MergeItemType GetCurMaxItem(int scene) const;
  int GetNewItenIndex(int scene) const;
  // Records a level above the highest reached and answers true; false otherwise.
  bool IfShowNewItem(int scene, MergeItemType level);

  // --- Currencies. Callers read, change and save the balance themselves.
  MergeCoin GetPlayerCoins() const;
  void SavePlayerCoins(const MergeCoin& coins);
  void SavePlayerCoins(float num, char16_t unit);
  int GetPlayDiamond() const;
  // Also tells analytics the new gem count.
  void SavePlayDiamond(int num);

  // --- Shop price book and bonuses
  int GetShopItemBuyCount(MergeItemType level, int scene) const;
  // The bonus table row a kind stands on; its default before it was ever bought.
  std::string GetBonusLeveld(BonusType kind) const;
  int GetBonusCur(BonusType kind) const;
  int GetBonusPrice(BonusType kind) const;
  int GetBonusLevel(BonusType kind) const;
  // With "null": one step up (false at the top); with a row id: that row. Saves the bonuses.
  bool SaveBonus(BonusType kind, std::string_view id);

  // --- Texts and pictures
  std::string GetItemShowName(int index, bool ifNewRole) const;
  // The shop picture of a worker level: the sprite "shop_role_" and the level, from the loaded
  // bundle kShopRoleBundle; nullptr when it is not there.
  static const engine::SpriteData* GetShopRoleItem(float level);
  static std::string GetShopRoleItemName(float level);
  static constexpr std::string_view kShopRoleBundle = "merge_worker_tex";
  static constexpr std::string_view kShopRoleAtlas = "shop_role_item";
  // Writes now as the last-seen time when CanSaveEndTime or `save` is set.
  void SaveEndGameTime(bool save);

  // --- Economy rules
  // The experience of merging two items of `level` (the merge passes the new level minus one).
  LevelUpInfo PlayerLevelUp(MergeItemType level, int scene);
  double GetCurExp() const;
  double GetLevelExp() const;
  struct UnlockTileResult {
    int logicIndex = -1;       // the cell just opened, or -1 when none may open
    bool ifGetMaxMap = false;  // the board must grow to 4 by 5 before that cell opens
  };
  UnlockTileResult UnlockTile(int scene);
  // Cells unlocked by player levels plus the extra-cell bonus.
  int GetMergeSceneTileCount(int scene) const;
  // Coins per second of one worker of `level` with every bonus and the boost.
  double GetItemBonusOutPut(int scene, MergeItemType level) const;
  // The boost percentage: that of the boost row while the permanent boost is owned.
  int GetVideoBonus() const;
  // The table output / 15 of every item on the saved board that stands, works or is dragged.
  double GetMapAllItemOutput(int scene) const;
  double GetVideoBounsDragonOutPut(int scene, MergeItemType level) const;
  double GetVideoBounsDragonPrice(int scene) const;
  // The current price; a level not yet in the book gets its first price, which is recorded.
  MergeCoin GetShopItemPrice(MergeItemType level, int scene);
  // The price after one more purchase.
  MergeCoin CalcShopItemPrice(MergeItemType level, int scene) const;
  // Records a purchase: the next price and the count, saved; reported to analytics.
  void SaveShopItemBuyCount(MergeItemType level, int scene);
  // The highest worker level the shop sells at the current player level.
  int CanBuyItem() const;
  // The lowest player level whose shop sells exactly `level` as its highest; 100 when none.
  int GetRoleLvToUnlockPlayLv(int level) const;
  // Recomputes the highest level of spawned items from the highest level reached.
  void GetRandItemLevel(int scene);
  MergeItemType RandItem(int scene);
  MergeItemType RandItemByChest(int scene);
  // Seconds between two spawned boxes.
  float GetRandItemTime(int scene) const;

  // --- Frame update and start-up checks
  // Each frame, first: boost countdown, offer countdowns, one restored purchase, click gate.
  void Update(float dt);
  void CheckGameState();
  void CheckVideoBonus();
  void SetVideoBonus();
  void ResumeCheck(int seconds);
  void CheckPurchasePack(int checkIndex);
  // -1 opens the click gate at once; 0 or more closes it until 5 s of frames have passed.
  void DelayUnlockCanClick(float t);
  void CheckUnlockCanClick(float dt);
  void CheckRestore();
  std::string GetVideoBonusTimeStr() const;
  std::string GetPurchasePackTimeStr(int index) const;
  void CheckPushnotifytion();

  // --- Purchases. The services manager pushes what the store reports; a screen that sells a
  // product takes it and grants it. Successes wait in the save until taken, so none is lost
  // or granted twice; restores are applied one a frame.
  void PushIapSuccessItem(IAP_ITEM_ID product);
  // The oldest purchase waiting to be granted, or NONE.
  IAP_ITEM_ID CurIapSuccessItem() const { return _iapSuccess.Front(); }
  // True, and the purchase is gone from the queue, when `product` was waiting.
  bool TakeIapSuccessItem(IAP_ITEM_ID product);
  // The oldest waiting purchase among the products a screen sells, taken; NONE when none waits.
  IAP_ITEM_ID TakeIapSuccessItem(std::span<const IAP_ITEM_ID> sold);
  void PushIapRestoreItem(IAP_ITEM_ID product);
  IAP_ITEM_ID CurIapRestoreItem() const { return _iapRestore.Front(); }

  // --- Shared flags
  int CurSceneIndex = 0;  // always 0
  int CurStartSecond = 0;
  bool CanSaveEndTime = false;
  bool IfLoadingSuc = false;
  bool IfInGame = false;
  engine::Ref<engine::Node> LoadingLayerObj;
  int PauseTime = 0;
  std::uint8_t CurLayerIndex = GameUIDef::MAIN;
  int VideoBonusResTime = 0;
  float CkeckVideoBonus = 0;
  bool IfClickPhoneHomeBt = false;
  bool CanRandItem = true;
  bool IfNewPlayerGuide = false;
  int GuideMustDragX = 0;
  int GuideMustDragY = 0;
  int StartPackResTime = 0;
  int AdvancePackResTime = 0;
  bool CanClick = true;
  int GameDay = 1;
  float _CheckCanClickTime = -1;

  // The bonus table "BonusInfo_0" and the game table, as read; the shop reads its texts here.
  const GameFrameWork::CSVTable& bonusInfoConfig() const { return _tables.bonusInfoConfig; }
  const GameFrameWork::CSVTable& GameConfig() const { return _tables.GameConfig; }
  const MergeTables& Tables() const { return _tables; }

 private:
  int Level() const { return _curPlayerLevel; }
  std::string BonusRowOf(BonusType kind) const;
  const BonusRow* CurrentBonusRow(BonusType kind) const;
  double BonusOutput(MergeItemType level, float boost) const;
  MergeCoin FirstShopPrice(MergeItemType level) const;
  void SaveBook(int scene);
  void SaveBonusLevels();
  void SaveIapSuccess();
  void EndVideoBonus(bool announce);
  void CountDownOffer(int& seconds, float& accumulator, float dt, std::string_view key,
                      bool starter);
  void CheckOneOffer(int checkIndex, int myIndex, std::string_view stateKey,
                     std::string_view startKey, int& seconds);

  int _curPlayerLevel = 1;
  int _curTileLevelUnlockCount = MergeDef::MinTileCount;
  double _curAllExp = 0;
  MergeTables _tables;
  int _randItemMaxLv = 1;
  PriceBook _curAllItemCount;
  BonusLevels _curBonusLevel;
  const LogicGrid* _mapIndex_1 = &SmallLogicGrid();
  const LogicGrid* _mapIndex_2 = &SmallLogicGrid();
  float _mapItemScale[2] = {1.25f, 1.25f};
  float _starterPackUpdateTime = 0;
  float _advancePackUpdateTime = 0;
  PurchaseQueue _iapSuccess;
  PurchaseQueue _iapRestore;
  // GetNullItemTile's last count and what it was counted from.
  struct EmptyCellCount {
    std::string text;
    std::string reading;  // the saved text read now, kept for its storage
    int scene = -1;
    const LogicGrid* grid = nullptr;
    int openCells = -1;
    int count = 0;
  };
  mutable EmptyCellCount _emptyCells;
};

}  // namespace GameProject
