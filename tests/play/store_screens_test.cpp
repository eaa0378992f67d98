// The gem store, the pack offers, the not-enough-gems dialog and the worker list in the real
// game: what a purchase grants and how often, which screen is in front and whether the scene is
// paused after each of them closes, and the worker list's rows while it scrolls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene_node_helper.h"
#include "framework/scroll_content.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "screens/kit/popup_front.h"
#include "screens/miner_list_layer.h"
#include "screens/screen_services.h"
#include "screens/store_scroll_main.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameFrameWork::UIManager;
using GameProject::MergeGlobalData;
using IAP = GameProject::MergeDef::IAP_ITEM_ID;
namespace UI = GameProject::GameUIDef;

// Drives the purchase screens and the worker list in a running game, partly by taps and partly by
// calling the form manager and the shared game data directly. A purchase arrives as a product
// pushed as the current success item; an open screen takes it a little later, grants the gems and
// clears it, so tests wait before they check. Two more things are followed as screens open and
// close: CurLayerIndex, which tells the screen in front, and the pause and resume calls, which the
// fixture records. Every test starts from the same save with 100 gems.
constexpr double kClock = 1700000000;

class StoreScreens : public ::testing::Test {
 protected:
  // A player past the tutorial at level 12 with 100 gems and the starter offer running.
  void SetUp() override {
    // The first game is there only to write the save through; it is then closed and a second one
    // started, so that the values are in place from its start-up on.
    Start();
    auto& save = Save();
    save.SetIntForKey("id_14", testing_support::kTutorialDone);
    save.SetIntForKey("id_2_0", 12);
    save.SetIntForKey("id_10", 100);
    save.SetIntForKey("id_8_0", 3);
    save.SetIntForKey("id_21", 1);
    save.SetIntForKey("id_23", static_cast<int>(kClock));
    game_.reset();
    Start();
  }
  void Start() {
    testing_support::StartInGame(game_, testing_support::PlayOptions(folder_.path(), kClock + 60));
    // The fixture's own callbacks record the scene's pausing. paused_ keeps only the latest state;
    // the counters also show a resume that a pause followed at once. The bool is not looked at.
    GameProject::ScreenServices::GetInstance().SetSceneControl(
        [this](bool) {
          paused_ = true;
          ++pauses_;
        },
        [this] {
          paused_ = false;
          ++resumes_;
        });
  }
  static GameFrameWork::UserFileData& Save() { return GameFrameWork::UserFileData::GetInstance(); }
  static MergeGlobalData& Data() { return MergeGlobalData::GetInstance(); }
  static int Gems() { return Data().GetPlayDiamond(); }
  // Shown beside the others or on top of the form stack.
  static bool Shown(std::string_view form) {
    // A form lower in the stack does not count unless IsShown reports it. The empty check has to
    // come before back(), which is undefined on an empty vector.
    const UIManager& forms = UIManager::GetInstance();
    const std::vector<std::string> stack = forms.StackNames();
    return forms.IsShown(form) || (!stack.empty() && stack.back() == form);
  }
  engine::Node* Open(std::string_view form) {
    engine::Node* node = UIManager::GetInstance().ShowUIForms(form, UI::UILAYER_PATH_HOME);
    EXPECT_NE(node, nullptr) << form;
    game_->Wait(0.5);
    return node;
  }
  void Tap(const std::string& path) { testing_support::TapFirst(*game_, path); }
  static std::string TextOf(const engine::Node& root, std::string_view child) {
    // A missing child and a child without a Text both give "(none)", so a check fails with a
    // readable value instead of a null access.
    const engine::Node* node = GameFrameWork::SceneNodeHelper::FindTheChildNode(root, child);
    return node && node->GetComponent<engine::Text>() ? node->GetComponent<engine::Text>()->text
                                                      : "(none)";
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
  bool paused_ = false;
  int pauses_ = 0;
  int resumes_ = 0;
};

TEST_F(StoreScreens, EachGemPackIsGrantedOnceWithItsGems) {
  struct Case {
    IAP product;
    int gems;
  };
  const Case cases[] = {{IAP::IAP_250, 250},
                        {IAP::IAP_400, 400},
                        {IAP::IAP_700, 700},
                        {IAP::IAP_1500, 1500},
                        {IAP::IAP_3300, 3300}};
  Tap("Gamemainlayer/add");
  game_->Wait(0.5);
  ASSERT_TRUE(Shown(UI::MERGE_STORE_LAYER));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.product));
    // Gems carry over from pack to pack: 100 becomes 350, 750, 1450, 2950 and 6250. The 2 s wait
    // leaves room for a second grant, which would break the sum.
    const int before = Gems();
    Data().PushIapSuccessItem(c.product);
    game_->Wait(2);
    EXPECT_EQ(Gems(), before + c.gems);
    EXPECT_EQ(Data().CurIapSuccessItem(), IAP::NONE);
  }
}

TEST_F(StoreScreens, BuyingByTouchGrantsThePackAndTheCounterCountsUp) {
  Tap("GameBottomLayer/storebt");
  game_->Wait(0.5);
  Tap("StoreLayer/AddItem_0");  // the 3300 half of the first double row
  // The label counts up to the new total, so the wait has to outlast it: 100 + 3300 = 3400, both
  // in the game data and on the label.
  game_->Wait(3);
  EXPECT_EQ(Gems(), 3400);
  EXPECT_EQ(game_->Find("StoreLayer/diamondNum").at(0).text, "3400");
}

TEST_F(StoreScreens, AStoreRowThatMovedOnToAnotherCellStaysShown) {
  engine::Node* store = Open(UI::MERGE_STORE_LAYER);
  engine::Node* list = GameFrameWork::SceneNodeHelper::FindTheChildNode(*store, "storescroll");
  auto* scroll = list->GetComponent<GameFrameWork::ScrollContent>();
  auto* rows = list->GetComponent<GameProject::StoreScrollMain>();
  GameFrameWork::ScrollItem& a = *scroll->live_items().at(0).get();
  GameFrameWork::ScrollItem& b = *scroll->live_items().at(1).get();
  // With indexes 0 and 1, a takes row 1 while b still holds it, then b takes row 0. If b hid the
  // row it held before, the one now in a would vanish.
  const int first = a.Index();
  rows->onInitializeItem(a, b.Index());
  rows->onInitializeItem(b, first);
  EXPECT_TRUE(a.CurItem->active_in_hierarchy());
  EXPECT_TRUE(b.CurItem->active_in_hierarchy());
}

TEST_F(StoreScreens, AStarterPackWithoutItsRowIsGrantedAllTheSame) {
  Save().SetIntForKey("id_21", 2);  // the offer ended: the store shows no starter row
  Open(UI::MERGE_STORE_LAYER);
  Data().PushIapSuccessItem(IAP::IAP_NEWPLAYER_400_1500);
  game_->Wait(1);
  // The pack is worth 1900 gems: 100 + 1900 = 2000. Granting must not depend on finding the row to
  // update.
  EXPECT_EQ(Gems(), 2000);
  EXPECT_EQ(Data().CurIapSuccessItem(), IAP::NONE);
}

TEST_F(StoreScreens, APackResultWaitsWhileAnotherPopupIsInFrontOfTheStore) {
  Open(UI::MERGE_STORE_LAYER);
  // Only the index is changed, no popup is opened: the store goes by CurLayerIndex. The item stays
  // pending through the first second and is granted once STORE is in front again.
  Data().CurLayerIndex = UI::LEVELUP;
  Data().PushIapSuccessItem(IAP::IAP_NEWPLAYER_400_1500);
  game_->Wait(1);
  EXPECT_EQ(Gems(), 100);
  Data().CurLayerIndex = UI::STORE;
  game_->Wait(1);
  EXPECT_EQ(Gems(), 2000);
  EXPECT_EQ(Save().GetIntForKey("id_21", 0), 2);
}

TEST_F(StoreScreens, TheStoreFromTheHudClosesBackToTheBoard) {
  Tap("Gamemainlayer/add");
  game_->Wait(0.5);
  EXPECT_EQ(Data().CurLayerIndex, UI::STORE);
  game_->Back();
  game_->Wait(0.2);
  EXPECT_FALSE(Shown(UI::MERGE_STORE_LAYER));
  EXPECT_EQ(Data().CurLayerIndex, UI::MAIN);
  EXPECT_FALSE(paused_);
}

// The dialog that lacked the gems stays in front with the scene paused, whichever way the store
// was left.
TEST_F(StoreScreens, TheStoreFromTheNotEnoughGemsDialogLeavesTheDialogBelowInFront) {
  // Sets up what a paused dialog of layer BOOST would leave, without opening one. Closing the
  // store must bring back BOOST, not MAIN.
  GameProject::ScreenServices::GetInstance().PauseSceneCtrl(true);
  Data().CurLayerIndex = UI::BOOST;
  Open(UI::MERGE_NOMOREGEMS_LAYER);
  Tap("NomoreGemsLayer/yesbt");
  game_->Wait(0.5);
  EXPECT_FALSE(Shown(UI::MERGE_NOMOREGEMS_LAYER));
  ASSERT_TRUE(Shown(UI::MERGE_STORE_LAYER));
  EXPECT_EQ(Data().CurLayerIndex, UI::STORE);
  Tap("StoreLayer/closebt");
  game_->Wait(0.2);
  EXPECT_FALSE(Shown(UI::MERGE_STORE_LAYER));
  EXPECT_EQ(Data().CurLayerIndex, UI::BOOST);
  EXPECT_TRUE(paused_);
  // Checked apart from paused_, since a resume undone by a new pause would leave paused_ true.
  EXPECT_EQ(resumes_, 0);
}

TEST_F(StoreScreens, TheNotEnoughGemsDialogTakesNoPressOnceItCloses) {
  Open(UI::MERGE_NOMOREGEMS_LAYER);
  // The three inputs come with no wait between them, so the last two meet a dialog already
  // closing; a yes that still counted would open the store.
  Tap("NomoreGemsLayer/nobt");
  game_->Back();
  Tap("NomoreGemsLayer/yesbt");
  game_->Wait(0.5);
  EXPECT_FALSE(Shown(UI::MERGE_NOMOREGEMS_LAYER));
  EXPECT_FALSE(Shown(UI::MERGE_STORE_LAYER));
  EXPECT_EQ(Data().CurLayerIndex, UI::MAIN);
}

TEST_F(StoreScreens, TheStarterPackFromTheHudGrantsItselfAndWakesTheScene) {
  Tap("Gamemainlayer/pack1bt");
  game_->Wait(0.5);
  ASSERT_TRUE(Shown(UI::MERGE_STARTER_PACK_LAYER));
  EXPECT_TRUE(paused_);
  EXPECT_EQ(game_->Find("StarterPackLayer/diamondNum").at(0).text, "+1900");
  Tap("StarterPackLayer/yesbt");  // the stand-in store answers with a success
  game_->Wait(2);
  EXPECT_FALSE(Shown(UI::MERGE_STARTER_PACK_LAYER));
  // 100 + 1900, the amount on the label. Here the pack screen grants the item itself, no store
  // being open.
  EXPECT_EQ(Gems(), 2000);
  EXPECT_EQ(Save().GetIntForKey("id_19", 0), 2);
  EXPECT_EQ(Save().GetIntForKey("id_21", 0), 2);
  EXPECT_FALSE(paused_);
  EXPECT_TRUE(game_->Find("Gamemainlayer/pack1bt").empty()) << "the HUD's pack button goes";
}

TEST_F(StoreScreens, TheStarterPackOverTheStoreLeavesTheStoreToGrantIt) {
  Tap("Gamemainlayer/add");
  game_->Wait(0.5);
  Tap("StoreLayer/storeitem_0/AddItem");
  game_->Wait(0.5);
  ASSERT_TRUE(Shown(UI::MERGE_STARTER_PACK_LAYER));
  Tap("StarterPackLayer/yesbt");
  game_->Wait(2);
  EXPECT_FALSE(Shown(UI::MERGE_STARTER_PACK_LAYER));
  EXPECT_TRUE(Shown(UI::MERGE_STORE_LAYER));
  EXPECT_TRUE(paused_) << "the store is still open over the scene";
  // Both screens are open when the result arrives; a grant by each would make 3900.
  EXPECT_EQ(Gems(), 2000);
  EXPECT_EQ(Data().CurLayerIndex, UI::STORE);
  EXPECT_FALSE(game_->Find("StoreLayer/storeitem_0/store_done").empty());
}

TEST_F(StoreScreens, TheAdvancePackClosesOnTheBackKeyAndWakesTheScene) {
  // As the HUD's second pack button opens it.
  GameProject::ScreenKit::OpenWithFront(UI::MERGE_ADVANCE_PACK_LAYER, std::nullopt, true);
  game_->Wait(0.5);
  game_->Back();
  game_->Wait(0.2);
  EXPECT_FALSE(Shown(UI::MERGE_ADVANCE_PACK_LAYER));
  EXPECT_FALSE(paused_);

  // The second round closes by purchase instead of the back key: gems go from 100 to 1600, and the
  // scene must wake this way too.
  GameProject::ScreenKit::OpenWithFront(UI::MERGE_ADVANCE_PACK_LAYER, std::nullopt, true);
  game_->Wait(0.5);
  Data().PushIapSuccessItem(IAP::IAP_ADVANCED_700_1500);
  game_->Wait(1);
  EXPECT_FALSE(Shown(UI::MERGE_ADVANCE_PACK_LAYER));
  EXPECT_EQ(Gems(), 1600);
  EXPECT_TRUE(Save().GetBoolForKey("id_20", false));
  EXPECT_EQ(Save().GetIntForKey("id_22", 0), 2);
  EXPECT_FALSE(paused_);
}

// Rows keep the look of their level, and no cell goes blank when rows move between cells.
TEST_F(StoreScreens, TheWorkerListShowsReachedLevelsAndKeepsEveryRowWhileScrolling) {
  engine::Node* list = Open(UI::MERGE_MINER_LIST_LAYER);
  ASSERT_NE(list, nullptr);
  auto* scroll = GameFrameWork::SceneNodeHelper::FindTheChildNode(*list, "minerscroll")
                     ->GetComponent<GameFrameWork::ScrollContent>();
  const auto rowsShown = [&] {
    for (const auto& cell : scroll->live_items()) {
      const engine::Node* row = cell->CurItem.get();
      if (row == nullptr || !row->active_in_hierarchy()) return false;
    }
    return true;
  };
  // The jumps go up and down by 6 to 16 rows, so cells take over rows in both directions.
  for (int to : {0, 14, 3, 9, 0, 16, 2}) {
    scroll->GotoItem(to);
    game_->Wait(0.1);
    EXPECT_TRUE(rowsShown()) << "after scrolling to " << to;
  }
  // A row that moved on to another cell stays shown when the cell it left takes another row.
  scroll->GotoItem(0);
  game_->Wait(0.1);
  auto* rows = GameFrameWork::SceneNodeHelper::FindTheChildNode(*list, "minerscroll")
                   ->GetComponent<GameProject::MinerScrollMain>();
  GameFrameWork::ScrollItem& a = *scroll->live_items().at(0).get();
  GameFrameWork::ScrollItem& b = *scroll->live_items().at(1).get();
  const int first = a.Index();
  const int second = b.Index();
  rows->onInitializeItem(a, second);  // the second row moves from b to a
  rows->onInitializeItem(b, first);   // b, still remembering it, takes the first row
  EXPECT_TRUE(a.CurItem->active_in_hierarchy());
  EXPECT_TRUE(b.CurItem->active_in_hierarchy());
  scroll->GotoItem(0);
  game_->Wait(0.1);
  // SetUp saved 3 for id_8_0, and the border lies right there: item_3 shows its name, item_4 only
  // question marks.
  const engine::Node* reached = GameFrameWork::SceneNodeHelper::FindTheChildNode(*list, "item_3");
  const engine::Node* locked = GameFrameWork::SceneNodeHelper::FindTheChildNode(*list, "item_4");
  ASSERT_TRUE(reached && locked);
  EXPECT_EQ(TextOf(*reached, "name"), "Miner");
  EXPECT_EQ(TextOf(*locked, "name"), "???");
  // active_self asks for the node's own flag, so a hidden parent cannot make this pass.
  EXPECT_FALSE(locked->FindDescendant("speedprog")->FindChild("cur1")->active_self());
  game_->Back();
  game_->Wait(0.2);
  EXPECT_FALSE(Shown(UI::MERGE_MINER_LIST_LAYER));
}

}  // namespace
