#include "screens/game_bottom_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/event_trigger_listener.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "merge/board/board_services.h"
#include "merge/state/merge_msg.h"
#include "merge/state/player_state_fixture.h"
#include "screens/screen_services.h"

namespace screens_test {
namespace {

using GameProject::GameBottomLayer;
using GameProject::MergeCoin;
using GameProject::MergeGlobalData;
namespace Messenger = GameFrameWork::Messenger;
namespace MergeMsg = GameProject::MergeMsg;

// The rising tip's template, built from nodes.
class TipTemplates final : public GameProject::BoardTemplates {
 public:
  engine::Node* Make(std::string_view, std::string_view name, engine::Node* parent) override {
    engine::World& world = *engine::World::Current();
    engine::Node& node = world.NewNode(std::string(name), parent);
    world.NewNode("str", &node).AddComponent<engine::Text>();
    world.NewNode("bg", &node);
    return &node;
  }
};

class BottomBar : public merge_test::PlayerStateTest {
 protected:
  BottomBar() {
    tables_["JsonConfig/LauguageJSONConfig_En"] =
        R"({"ConfigInfo": [{"Key": "tip_nocoins", "Value": "No coins"},
                           {"Key": "tip_nospace", "Value": "No space"},
                           {"Key": "tip_unlock_role_lv", "Value": "Reach level {0}"}]})";
  }

  GameBottomLayer& Open(MergeCoin coins) {
    MergeGlobalData& state = Start();
    state.SavePlayerCoins(coins);
    GameProject::BoardServices::GetInstance().SetTemplates(std::make_unique<TipTemplates>());
    GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
    services.SetSoundPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    services.SetEventSender([](auto&&...) {});
    Messenger::AddListener(MergeMsg::MSG_QUICK_BUY_ITEM, {this, &BottomBar::OnQuickBuy});

    engine::Node& bar = world_.NewNode("GameBottomLayer");
    engine::Node& root = world_.NewNode("root", &bar);
    for (const char* name : {"shopbt", "quickbuy", "storebt"}) world_.NewNode(name, &root);
    world_.NewNode("price", &root).AddComponent<engine::Text>();
    GameBottomLayer& layer = bar.AddComponent<GameBottomLayer>();
    world_.Step(0.01f);
    return layer;
  }
  ~BottomBar() override {
    Messenger::RemoveListener(MergeMsg::MSG_QUICK_BUY_ITEM, {this, &BottomBar::OnQuickBuy});
  }

  void OnQuickBuy() { ++placed; }
  void QuickBuy(GameBottomLayer& bar) {
    engine::Node* bt = GameFrameWork::SceneNodeHelper::FindTheChildNode(bar.node(), "quickbuy");
    bt->GetComponent<GameFrameWork::EventTriggerListener>()->OnPointerClick({});
  }
  std::string Price(GameBottomLayer& bar) {
    return GameFrameWork::SceneNodeHelper::FindTheChildNode(bar.node(), "price")
        ->GetComponent<engine::Text>()
        ->text;
  }
  // The texts of the tips rising now.
  std::vector<std::string> Tips(GameBottomLayer& bar) {
    std::vector<std::string> texts;
    for (engine::Node* child : bar.node().children()) {
      if (child->name() != "no_more_tip" || child->destroyed()) continue;
      texts.push_back(child->FindChild("str")->GetComponent<engine::Text>()->text);
    }
    return texts;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) world_.Step(0.01f);
  }
  void FillBoard() {
    MergeGlobalData::GetInstance().SaveMapData(
        std::vector<std::vector<GameProject::SavedCell>>(3, std::vector<GameProject::SavedCell>(4)),
        0);
  }

  std::vector<std::string> sounds;
  int placed = 0;
};

TEST_F(BottomBar, QuickBuyPaysPlacesAnItemAndShowsTheNextPrice) {
  GameBottomLayer& bar = Open(MergeCoin(1e6));
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  const MergeCoin first = state.GetShopItemPrice(GameProject::GameDef::LV_1, 0);
  EXPECT_EQ(Price(bar), first.GetShowPrice());

  QuickBuy(bar);
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), (MergeCoin(1e6) - first).GetShowPrice());
  EXPECT_EQ(Price(bar), state.GetShopItemPrice(GameProject::GameDef::LV_1, 0).GetShowPrice());
  EXPECT_EQ(sounds, std::vector<std::string>{"audio_ui_buy_01"});
  EXPECT_TRUE(Tips(bar).empty());
}

TEST_F(BottomBar, ARefusalShowsOneRisingTipPerReason) {
  GameBottomLayer& bar = Open(MergeCoin(0.0));
  QuickBuy(bar);
  QuickBuy(bar);
  EXPECT_EQ(Tips(bar), std::vector<std::string>{"No coins"});
  EXPECT_EQ(placed, 0);

  MergeGlobalData::GetInstance().SavePlayerCoins(MergeCoin(1e6));
  FillBoard();
  QuickBuy(bar);
  EXPECT_EQ(Tips(bar), (std::vector<std::string>{"No coins", "No space"}));
  EXPECT_EQ(placed, 0);
  EXPECT_EQ(sounds, std::vector<std::string>(3, "audio_ui_lack of props_01"));

  Run(1.05f);
  EXPECT_TRUE(Tips(bar).empty());
  EXPECT_EQ(bar.TipIndex(), 0);
}

TEST_F(BottomBar, TipsComeFromMessagesAndNameTheLevelNeeded) {
  GameBottomLayer& bar = Open(MergeCoin(0.0));
  Messenger::Broadcast(MergeMsg::MSG_NO_MORE_LV_UNLOCK, 7);
  EXPECT_EQ(Tips(bar), std::vector<std::string>{"Reach level 7"});
  Run(1.05f);
  Messenger::Broadcast(MergeMsg::MSG_NO_MORE_COINS);
  EXPECT_EQ(Tips(bar), std::vector<std::string>{"No coins"});
}

}  // namespace
}  // namespace screens_test
