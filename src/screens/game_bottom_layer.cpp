/*
 * Turns presses on the bar into opened forms or a purchase, and refusals into rising tips. Awake
 * binds the buttons and registers the message handlers, Start looks up the price label and the
 * press particles, and OnDestroy takes the handlers off again. Coins, prices, free board space and
 * the tutorial step come from MergeGlobalData, and the step decides which presses are ignored.
 * Other code asks for a tip by broadcasting a message, which ends in NomoreTipAnim. Update runs
 * the timer of the hand that points at the shop.
 */
#include "screens/game_bottom_layer.h"

#include <cstdio>
#include <string>

#include "engine/effects/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/board/board_services.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/kit/popup_front.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;

constexpr float kTallScreenScale = 0.8f;
const engine::Vec3 kTallScreenPlace{0, 17, 0};
const engine::Vec3 kTipStart{0, 1000, -1500};
constexpr float kTipTopHeight = 1200;
constexpr float kTipRiseSeconds = 1;
constexpr float kNoVideoTipBackScale = 2;
constexpr float kShopHintSeconds = 30;
constexpr int kShopHintTimes = 2;
const engine::Vec3 kHandPlace{-130, 82, -1000};
constexpr float kHandTurnDegrees = 212;
// The one scene of the board.
constexpr int kScene = 0;

// Tutorial steps at which the bar's buttons do nothing (the tutorial points elsewhere).
bool IsAnyOf(int step, std::initializer_list<int> steps) {
  for (int s : steps) {
    if (s == step) return true;
  }
  return false;
}

// The number is used by the level tip alone; an unknown type gives an empty text.
std::string TipText(int type, int number) {
  GameFrameWork::LauguageMgr& texts = GameFrameWork::LauguageMgr::GetInstance();
  switch (type) {
    case GameBottomLayer::kTipNoCoins:
      return texts.ShowText("tip_nocoins");
    case GameBottomLayer::kTipNoSpace:
      return texts.ShowText("tip_nospace");
    case GameBottomLayer::kTipNoGems:
      return texts.ShowText("tip_nogem");
    case GameBottomLayer::kTipLevelTooLow: {
      // The text holds one placeholder, "{0}", for the level needed.
      std::string text = texts.ShowText("tip_unlock_role_lv");
      const std::size_t at = text.find("{0}");
      // Replaces the three characters of the placeholder, so with number 12 "{0}" becomes "12". A
      // translation without the placeholder is shown as it stands.
      if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
      return text;
    }
    case GameBottomLayer::kTipNoVideo:
      return texts.ShowText("tip_novideo");
    default:
      return {};
  }
}

void Bind(GameBottomLayer& bar, std::string_view name,
          void (GameBottomLayer::*handler)(engine::Node&)) {
  bar.RigisterButtonObjectEvent(
      name, [&bar, handler](engine::Node& bt) { (bar.*handler)(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
}

}  // namespace

void GameBottomLayer::Awake() {
  ScreenDisplay::Apply(*this);
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (engine::Node* root = FindTheChildNode(node(), "root")) {
      root->set_local_scale(engine::Vec3(kTallScreenScale));
    }
  }
  Bind(*this, "shopbt", &GameBottomLayer::ShopFunc);
  Bind(*this, "quickbuy", &GameBottomLayer::QuickBuyFunc);
  Bind(*this, "storebt", &GameBottomLayer::StoreFunc);
  Listeners(true);
}

void GameBottomLayer::Start() {
  if (engine::Node* price = FindTheChildNode(node(), "price")) {
    _quickPriceStr = price->GetComponent<engine::Text>();
  }
  // Has to follow the lookup above, because RefreshQuickPrice does nothing while the label is
  // null. That same test covers a refresh message that arrives between Awake and Start.
  RefreshQuickPrice();
  if (engine::Node* effect = FindTheChildNode(node(), "merge_dianjifankui")) {
    effect->GetComponentsInChildren<engine::ParticleSystem>(quickBtParticle);
  }
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  // Up to step 10 both buttons are hidden, from 11 to 17 only the store is. MsgGuideShowUI brings
  // them back when the tutorial gets there.
  if (data.IfNewPlayerGuide) {
    const int step = data.GetNewPlayerGuide();
    if (step <= 10) ShowChild("shopbt", false);
    if (step <= 17) ShowChild("storebt", false);
  }
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (engine::Node* root = FindTheChildNode(node(), "root")) {
      root->set_local_position(kTallScreenPlace);
    }
  }
}

void GameBottomLayer::OnDestroy() { Listeners(false); }

// One list serves both directions, so a message added here is also taken off in OnDestroy and no
// handler is left pointing at a destroyed bar.
void GameBottomLayer::Listeners(bool add) {
  using GameFrameWork::MsgCallback;
  const auto each = [add](const auto& message, auto callback) {
    Messenger::Listen(add, message, std::move(callback));
  };
  each(MergeMsg::MSG_REFRESH_QUICKBUY, MsgCallback<>(this, &GameBottomLayer::RefreshQuickPrice));
  each(MergeMsg::MSG_NO_MORE_COINS, MsgCallback<>(this, &GameBottomLayer::MsgNoCoinsTip));
  each(MergeMsg::MSG_NO_MORE_SPACE, MsgCallback<>(this, &GameBottomLayer::MsgNoSpaceTip));
  each(MergeMsg::MSG_NO_MORE_LV_UNLOCK,
       MsgCallback<int>(this, &GameBottomLayer::MsgNoLvUnlockRoleTip));
  each(MergeMsg::MSG_NO_VIDEO_TIP, MsgCallback<>(this, &GameBottomLayer::MsgNoVideoTip));
  each(MergeMsg::MSG_GUIDE_SHOWUI, MsgCallback<int>(this, &GameBottomLayer::MsgGuideShowUI));
}

void GameBottomLayer::ShopFunc(engine::Node&) {
  const int step = MergeGlobalData::GetInstance().GetNewPlayerGuide();
  // The step is tested without asking IfNewPlayerGuide, so the press is ignored whenever the step
  // has one of these values. Step 18 is the one that waits for this press, and it moves on to 19.
  if (IsAnyOf(step, {14, 16, 22, 25})) return;
  if (step == 18) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 19);
  if (_guideToShopHand.Exists()) {
    RemoveGuideToShopHand();
    _guideToShopUpdateTime = 0;
  }
  const ScreenServices& services = ScreenServices::GetInstance();
  ScreenKit::OpenWithFront(GameUIDef::MERGE_SHOP_LAYER, GameUIDef::SHOP, true);
  services.PlaySound(GameDef::Audio_UI_Button_01);
  services.Event("gga_button", {"Button"}, {"Main_Shop"});
}

void GameBottomLayer::StoreFunc(engine::Node&) {
  const int step = MergeGlobalData::GetInstance().GetNewPlayerGuide();
  if (IsAnyOf(step, {18, 22, 25})) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  ScreenKit::OpenWithFront(GameUIDef::MERGE_STORE_LAYER, std::nullopt, true);
  services.PlaySound(GameDef::Audio_UI_Button_01);
  services.Event("gga_button", {"Button"}, {"Main_Store"});
}

void GameBottomLayer::QuickBuyFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (data.IfNewPlayerGuide) {
    const int step = data.GetNewPlayerGuide();
    // Steps 1 and 2 wait for this press: they advance the tutorial and then fall through to a
    // normal purchase. The step was read once before the broadcast, so one press cannot run
    // through both branches. Steps 3 to 10 and the listed ones swallow the press without sound or
    // effect.
    if (step == 1) {
      Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 2);
      GameFrameWork::UserFileData::GetInstance().SetIntForKey(MergeDef::NEW_PLAYER_GUIDE, 2);
    } else if (step == 2) {
      Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 3);
    } else if ((step >= 3 && step <= 10) || IsAnyOf(step, {14, 16, 18, 22, 25})) {
      return;
    }
  }
  const ScreenServices& services = ScreenServices::GetInstance();
  // Price and coins are taken before the buy count is saved, so this purchase is charged at the
  // price from before it was counted. RefreshQuickPrice asks for the next price afterwards.
  const MergeCoin price = data.GetShopItemPrice(GameDef::LV_1, kScene);
  const MergeCoin coins = data.GetPlayerCoins();
  // Coins equal to the price are enough. Coins are tested before space, so a player short of both
  // sees the coin tip.
  if (coins < price) {
    NomoreTipAnim(kTipNoCoins, 0);
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
  } else if (data.GetNullItemTile() != 0) {
    data.SaveShopItemBuyCount(GameDef::LV_1, kScene);
    data.SavePlayerCoins(coins - price);
    Messenger::Broadcast(MergeMsg::MSG_QUICK_BUY_ITEM);
    RefreshQuickPrice();
    Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
    services.PlaySound(GameDef::Audio_UI_Buy_01);
  } else {
    NomoreTipAnim(kTipNoSpace, 0);
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
  }
  // Plays for a refused purchase too; only the tutorial's early return skips it.
  PlayPressEffect();
}

void GameBottomLayer::RefreshQuickPrice() {
  if (_quickPriceStr == nullptr) return;
  _quickPriceStr->text =
      MergeGlobalData::GetInstance().GetShopItemPrice(GameDef::LV_1, kScene).GetShowPrice();
}

void GameBottomLayer::NomoreTipAnim(int type, int number) {
  // tipIndex holds the type started last and 0 when none is marked. The number is not compared, so
  // a level tip for 15 is dropped while the one for 12 is still marked.
  if (type == tipIndex) return;
  tipIndex = type;
  engine::Node* tip = BoardServices::GetInstance().Templates().Make(GameUIDef::UILAYER_PATH_HOME,
                                                                    "no_more_tip", &node());
  if (tip == nullptr) {
    // Clears the mark again, or this type would be refused from now on, as no tween would ever
    // reset it.
    tipIndex = 0;
    return;
  }
  if (engine::Node* str = FindTheChildNode(*tip, "str")) {
    if (auto* text = str->GetComponent<engine::Text>()) text->text = TipText(type, number);
  }
  if (type == kTipNoVideo) {
    if (engine::Node* bg = FindTheChildNode(*tip, "bg")) {
      bg->set_local_scale(engine::Vec3(kNoVideoTipBackScale));
    }
  }
  tip->set_local_position(kTipStart);
  tip->set_local_scale(engine::Vec3(1));
  engine::Vec3 top = kTipStart;
  top.y = kTipTopHeight;
  // The callback carries its own Ref, so two tips of different types rising together each destroy
  // their own node.
  const engine::Ref<engine::Node> rising(tip);
  engine::Tween::LocalMove(*tip, top, kTipRiseSeconds).OnComplete([this, rising] {
    world().Destroy(rising);
    tipIndex = 0;
  });
}

void GameBottomLayer::Update(float dt) { CkeckGuideToShopBuyItem(dt); }

void GameBottomLayer::CkeckGuideToShopBuyItem(float dt) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  // These conditions halt the timer but do not reset it: 20 seconds on the main screen, a popup,
  // and a little over 10 seconds more bring the next look at the prices.
  if (data.IfNewPlayerGuide || _guideToShopHand.Exists() || data.CurLayerIndex != GameUIDef::MAIN ||
      data.GetNullItemTile() == 0) {
    return;
  }
  const int shown = save.GetIntForKey(MergeDef::GUIDE_SHOP_TIP, 0);
  if (shown >= kShopHintTimes) return;
  _guideToShopUpdateTime += dt;
  if (_guideToShopUpdateTime <= kShopHintSeconds) return;
  // Reset whether or not an offer is found, so after a fruitless look the prices are compared
  // again only after another full wait.
  _guideToShopUpdateTime = 0;
  const MergeCoin quick = data.GetShopItemPrice(GameDef::LV_1, kScene);
  const MergeCoin coins = data.GetPlayerCoins();
  // The quick buy sells level 1, so the search starts one above it and includes the level
  // CanBuyItem returns. With the quick buy at 500, level 2 at 400 and 450 coins, the hand appears;
  // with exactly 400 coins it does not, since both comparisons are strict. The first match ends
  // the search, because the hand points at the shop button and not at an item.
  for (int level = GameDef::LV_1 + 1; level <= data.CanBuyItem(); ++level) {
    const MergeCoin price =
        data.GetShopItemPrice(static_cast<GameDef::MergeItemType>(level), kScene);
    if (quick > price && coins > price) {
      CreateGuideToShopBuyItem();
      save.SetIntForKey(MergeDef::GUIDE_SHOP_TIP, shown + 1);
      return;
    }
  }
}

void GameBottomLayer::CreateGuideToShopBuyItem() {
  engine::Node* shop = FindTheChildNode(node(), "shopbt");
  // When Show fails there is no hand to turn, so the rotation below must stay behind this test.
  if (shop == nullptr || !_guideToShopHand.Show(*shop, "helphand", kHandPlace, 1)) return;
  _guideToShopHand.Hand()->set_local_euler_angles(engine::Vec3(0, 0, kHandTurnDegrees));
}

void GameBottomLayer::RemoveGuideToShopHand() { _guideToShopHand.Remove(); }

// The same message also drives GameMainLayer, which answers other numbers as well; a number not
// listed here leaves the bar unchanged.
void GameBottomLayer::MsgGuideShowUI(int which) {
  if (which == 1) ShowChild("shopbt", true);
  if (which == 3) ShowChild("storebt", true);
}

void GameBottomLayer::PlayPressEffect() {
  for (engine::ParticleSystem* effect : quickBtParticle) effect->Play();
}

void GameBottomLayer::ShowChild(const char* name, bool shown) {
  if (engine::Node* child = FindTheChildNode(node(), name)) child->SetActive(shown);
}

}  // namespace GameProject
