/*
 * Drives the bottom bar on a hand-built node tree and checks quick buy, its refusal tips, the
 * tutorial gates and the hint that points to the shop. Open starts the player state, hooks up the
 * recorders, builds the named nodes and only then adds the layer. Presses go through the click
 * listeners, and their results are read from the saved state, the labels, the tips under the bar
 * and the broadcast messages. Time moves only when a test calls Run.
 */
#include "screens/game_bottom_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/event_trigger_listener.h"
#include "framework/messenger.h"
#include "framework/msg_callback.h"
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
  // Ignores which template is asked for and builds the same small tree each time. The Text sits on
  // the "str" child because Tips reads it there.
  engine::Node* Make(std::string_view, std::string_view name, engine::Node* parent) override {
    engine::World& world = *engine::World::Current();
    engine::Node& node = world.NewNode(std::string(name), parent);
    world.NewNode("str", &node).AddComponent<engine::Text>();
    world.NewNode("bg", &node);
    return &node;
  }
};

// Shares one bar per test. It counts the quick-buy message instead of running a board, so "placed"
// means that an item was requested.
class BottomBar : public merge_test::PlayerStateTest {
 protected:
  // The table is filled before Open starts the state. The {0} in the last text is the place for
  // the level number.
  BottomBar() {
    tables_["JsonConfig/LauguageJSONConfig_En"] =
        R"({"ConfigInfo": [{"Key": "tip_nocoins", "Value": "No coins"},
                           {"Key": "tip_nospace", "Value": "No space"},
                           {"Key": "tip_unlock_role_lv", "Value": "Reach level {0}"}]})";
  }

  // The order matters: saved values go in before the state starts, and the coins are saved before
  // the layer exists, so the bar's first frame sees both. The message listener is added once here
  // and removed once by the destructor, so call it once per test.
  template <class Before>
  GameBottomLayer& Open(MergeCoin coins, Before before) {
    MergeGlobalData& state = Start(before);
    state.SavePlayerCoins(coins);
    GameProject::BoardServices::GetInstance().SetTemplates(std::make_unique<TipTemplates>());
    GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
    services.SetSoundPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    // Accepts and drops the analytics events, which these tests don't look at.
    services.SetEventSender([](auto&&...) {});
    Messenger::AddListener(MergeMsg::MSG_QUICK_BUY_ITEM, {this, &BottomBar::OnQuickBuy});

    engine::Node& bar = world_.NewNode("GameBottomLayer");
    engine::Node& root = world_.NewNode("root", &bar);
    // The named children are made before the layer is added, so that it can find and bind them
    // when it starts.
    for (const char* name : {"shopbt", "quickbuy", "storebt"}) world_.NewNode(name, &root);
    world_.NewNode("price", &root).AddComponent<engine::Text>();
    GameBottomLayer& layer = bar.AddComponent<GameBottomLayer>();
    // One short step lets the new layer start and fill in its price before the caller gets it.
    world_.Step(0.01f);
    return layer;
  }
  GameBottomLayer& Open(MergeCoin coins) {
    return Open(coins, [](GameFrameWork::UserFileData&) {});
  }
  ~BottomBar() override {
    // A callback made from an object and a member function can be built again to match the
    // registered one, so no copy has to be stored.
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
    // Collects direct children of the bar named no_more_tip, in child order. A node already marked
    // destroyed can still be in the list, so it is skipped.
    std::vector<std::string> texts;
    for (engine::Node* child : bar.node().children()) {
      if (child->name() != "no_more_tip" || child->destroyed()) continue;
      texts.push_back(child->FindChild("str")->GetComponent<engine::Text>()->text);
    }
    return texts;
  }
  // Steps in hundredths of a second. Run(0.03f) takes three steps, at t = 0, 0.01 and 0.02; the
  // tolerance keeps a rounded sum just under 0.03 from adding a fourth.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) world_.Step(0.01f);
  }
  // Saves a map of 3 rows of 4 default cells. After it a quick buy is refused with the "No space"
  // text, even with enough coins.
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
  // Read before the press, because a purchase raises the count that the price depends on. The
  // later check asks the state for the price again.
  const MergeCoin first = state.GetShopItemPrice(GameProject::GameDef::LV_1, 0);
  EXPECT_EQ(Price(bar), first.GetShowPrice());

  QuickBuy(bar);
  EXPECT_EQ(placed, 1);
  // Balances are compared as display texts, so the check is as exact as what the player sees.
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), (MergeCoin(1e6) - first).GetShowPrice());
  EXPECT_EQ(Price(bar), state.GetShopItemPrice(GameProject::GameDef::LV_1, 0).GetShowPrice());
  EXPECT_EQ(sounds, std::vector<std::string>{"audio_ui_buy_01"});
  EXPECT_TRUE(Tips(bar).empty());
}

// Repeated refusals for the same reason share one tip while it is still rising. A second reason
// adds its own tip beside the first.
TEST_F(BottomBar, ARefusalShowsOneRisingTipPerReason) {
  GameBottomLayer& bar = Open(MergeCoin(0.0));
  QuickBuy(bar);
  QuickBuy(bar);
  EXPECT_EQ(Tips(bar), std::vector<std::string>{"No coins"});
  EXPECT_EQ(placed, 0);

  // With coins in hand the lack of money no longer applies, so the full board becomes the reason
  // for the refusal.
  MergeGlobalData::GetInstance().SavePlayerCoins(MergeCoin(1e6));
  FillBoard();
  QuickBuy(bar);
  EXPECT_EQ(Tips(bar), (std::vector<std::string>{"No coins", "No space"}));
  EXPECT_EQ(placed, 0);
  // The sound isn't merged as the tips are: two presses without coins and one without space make
  // three.
  EXPECT_EQ(sounds, std::vector<std::string>(3, "audio_ui_lack of props_01"));

  // After 1.05 s both tips are gone, and the tip index is back at 0 for the next one.
  Run(1.05f);
  EXPECT_TRUE(Tips(bar).empty());
  EXPECT_EQ(bar.TipIndex(), 0);
}

// The tips also answer broadcasts without a press. The int sent with the level message replaces
// {0}, so 7 gives "Reach level 7".
TEST_F(BottomBar, TipsComeFromMessagesAndNameTheLevelNeeded) {
  GameBottomLayer& bar = Open(MergeCoin(0.0));
  Messenger::Broadcast(MergeMsg::MSG_NO_MORE_LV_UNLOCK, 7);
  EXPECT_EQ(Tips(bar), std::vector<std::string>{"Reach level 7"});
  // Lets the first tip finish, so that the next check sees the coin tip alone.
  Run(1.05f);
  Messenger::Broadcast(MergeMsg::MSG_NO_MORE_COINS);
  EXPECT_EQ(Tips(bar), std::vector<std::string>{"No coins"});
}

// One tutorial step with what a quick buy does there: which step it announces, and whether the
// purchase goes through.
struct GuideCase {
  int step;
  int guideSent;  // the step announced, 0 for none
  bool bought;
};

// Steps 1 and 2 buy and announce the next step, 5 and 14 refuse in silence, and 11 and 26 buy
// without an announcement.
TEST_F(BottomBar, DuringTheTutorialQuickBuyLeadsOnOrWaits) {
  const GuideCase cases[] = {
      {.step = 1, .guideSent = 2, .bought = true},  {.step = 2, .guideSent = 3, .bought = true},
      {.step = 5, .guideSent = 0, .bought = false}, {.step = 14, .guideSent = 0, .bought = false},
      {.step = 11, .guideSent = 0, .bought = true}, {.step = 26, .guideSent = 0, .bought = true},
  };
  GameBottomLayer& bar = Open(MergeCoin(1e6));
  int sent = 0;
  const auto onGuide = [&sent](int step) { sent = step; };
  // The callback writes to a local of this test, so it has to be removed before the test returns.
  // The loop uses EXPECT, not ASSERT, so that a failing case doesn't skip the removal.
  GameFrameWork::MsgCallback<int> listen(onGuide);
  Messenger::AddListener(MergeMsg::MSG_GUIDE_2, listen);
  for (const GuideCase& c : cases) {
    SCOPED_TRACE(c.step);
    Store().SetIntForKey("id_14", c.step);
    // The bar is already running, so the state is made to look at the saved step again after each
    // change.
    MergeGlobalData::GetInstance().CheckNewPlayerGuide();
    sent = 0;
    placed = 0;
    QuickBuy(bar);
    EXPECT_EQ(sent, c.guideSent);
    EXPECT_EQ(placed, c.bought ? 1 : 0);
    if (c.step == 1) {
      // Going from step 1 also saves step 2. The other cases check only the message.
      EXPECT_EQ(Store().GetIntForKey("id_14", 0), 2);
    }
  }
  Messenger::RemoveListener(MergeMsg::MSG_GUIDE_2, listen);
}

TEST_F(BottomBar, EarlyInTheTutorialTheShopAndStoreWaitTheirTurn) {
  // Step 5 is saved before the state starts, so the bar hides these buttons as it starts and not
  // through a later message.
  GameBottomLayer& bar = Open(
      MergeCoin(0.0), [](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_14", 5); });
  const auto shown = [&bar](const char* name) {
    return GameFrameWork::SceneNodeHelper::FindTheChildNode(bar.node(), name)->active_self();
  };
  EXPECT_FALSE(shown("shopbt"));
  EXPECT_FALSE(shown("storebt"));
  EXPECT_TRUE(shown("quickbuy"));
  // Group 1 brings back the shop and leaves the store hidden; the store waits for group 3.
  Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 1);
  EXPECT_TRUE(shown("shopbt"));
  EXPECT_FALSE(shown("storebt"));
  Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 3);
  EXPECT_TRUE(shown("storebt"));
}

// The conditions for the hint: the layer in front, how often the hint was shown before (saved in
// id_31), and whether the board is full.
struct HintCase {
  const char* name;
  std::uint8_t inFront;
  int shownBefore;
  bool boardFull;
  bool handShown;
};

class ShopHint : public BottomBar, public ::testing::WithParamInterface<HintCase> {};

// After the tutorial a hand points to a cheaper shop item, at most twice in the game's life.
TEST_P(ShopHint, PointsToACheaperItemOnlyWhenNothingIsInTheWay) {
  const HintCase& c = GetParam();
  // The coins, the finished tutorial and the player level are the same for all cases, so that the
  // case's own fields decide the outcome.
  GameBottomLayer& bar = Open(MergeCoin(1e12), [&c](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_14", 26);
    save.SetIntForKey("id_2_0", 5);
    save.SetIntForKey("id_31", c.shownBefore);
  });
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  using GameProject::GameDef::LV_1;
  using GameProject::GameDef::LV_2;
  // Level-1 workers bought often enough cost more than level-2 ones.
  for (int i = 0; i < 1000 && state.GetShopItemPrice(LV_1, 0) <= state.GetShopItemPrice(LV_2, 0);
       ++i) {
    // Each recorded purchase raises the level-1 price until it passes the level-2 price. The loop
    // stops at 1000 rounds even if that doesn't happen, and the assertion below then reports it.
    state.SaveShopItemBuyCount(LV_1, 0);
  }
  ASSERT_GT(state.GetShopItemPrice(LV_1, 0), state.GetShopItemPrice(LV_2, 0));
  // Set after Open, once the bar has had its first step, and before the waiting time runs.
  state.CurLayerIndex = c.inFront;
  if (c.boardFull) FillBoard();

  // Brackets the 30 s wait: no hand at 29.9 s, and the decision made by 30.1 s. The gap also
  // leaves room for rounding over thousands of small float steps.
  Run(29.9f);
  EXPECT_EQ(bar.GuideToShopHand(), nullptr);
  Run(0.2f);
  EXPECT_EQ(bar.GuideToShopHand() != nullptr, c.handShown);
  // Showing the hand is counted in the save: 1 before becomes 2, while a case that starts at 2
  // gets no hand and stays at 2.
  EXPECT_EQ(Store().GetIntForKey("id_31", 0), c.shownBefore + (c.handShown ? 1 : 0));
  // The rest needs a hand on the screen, so the cases without one end here.
  if (!c.handShown) return;

  // Pressing the shop takes the hand away and puts the shop in front.
  engine::Node* shop = GameFrameWork::SceneNodeHelper::FindTheChildNode(bar.node(), "shopbt");
  shop->GetComponent<GameFrameWork::EventTriggerListener>()->OnPointerClick({});
  log_.TakeErrors();  // no shop template here
  EXPECT_EQ(bar.GuideToShopHand(), nullptr);
  EXPECT_EQ(state.CurLayerIndex, GameProject::GameUIDef::SHOP);
  EXPECT_EQ(sounds, std::vector<std::string>{"audio_ui_button_01"});
}

// Each later case changes one condition of the first, so a failure names the condition at fault.
// The names become part of the test names, which must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BottomBar, ShopHint,
    ::testing::Values(HintCase{"NothingInTheWay", GameProject::GameUIDef::MAIN, 0, false, true},
                      HintCase{"ShownOnceBefore", GameProject::GameUIDef::MAIN, 1, false, true},
                      HintCase{"ShownTwiceBefore", GameProject::GameUIDef::MAIN, 2, false, false},
                      HintCase{"APopupInFront", GameProject::GameUIDef::SHOP, 0, false, false},
                      HintCase{"TheBoardFull", GameProject::GameUIDef::MAIN, 0, true, false}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screens_test
