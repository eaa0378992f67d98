/*
 * Runs the shop form, with a worker list and a bonus list behind two tabs. The form is hidden on
 * closing and used again, so the first visit goes through Awake and Start and later ones through
 * UpdateContent; both begin a new visit of the popup front. The tutorial step decides which tabs
 * work, whether the worker list scrolls and whether the shop may close. Messages keep the coin and
 * diamond counters and the worker rows current. What the bonus list gathered during a visit is
 * broadcast in DelayClose, after the exit has played.
 */
#include "screens/shop_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/msg_callback.h"
#include "framework/scroll_content.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/bouns_scroll_main.h"
#include "screens/in_out_show_anim.h"
#include "screens/item_scroll_main.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/shop_rows.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using ShopRows::Child;

constexpr float kScrollDelay = 0.3f;
// Steps of the new player guide. At 18 the worker list stays locked and the shop cannot be closed.
// From 20 on the bonus tab takes presses. At 22 the worker tab is refused and the shop again
// cannot be closed.
constexpr int kScrollLockedStep = 18;
constexpr int kNoWorkerTabStep = 22;
constexpr int kBonusTabStep = 20;
const engine::Vec3 kBonusHandPlace{-118, -137, -1000};

// Turns channels of 0 to 255 into the engine's 0 to 1 and makes the colour opaque: 75 becomes
// about 0.294.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
const engine::Color kTabActive = Rgb(75, 126, 175);
const engine::Color kTabInactive = Rgb(73, 107, 140);
const engine::Color kLabelActive = Rgb(33, 73, 111);
const engine::Color kLabelInactive = Rgb(151, 177, 203);

// Read afresh at each use, because the guide can move on while the shop is open.
int Step() { return MergeGlobalData::GetInstance().GetNewPlayerGuide(); }

// Paints a tab's background, label and icon for one state; label and icon share a colour. Each
// part is optional, and a missing one is skipped.
void Colour(engine::Node* tab, const char* label, const char* icon, bool active) {
  if (tab == nullptr) return;
  if (auto* image = tab->GetComponent<engine::Image>()) {
    image->color = active ? kTabActive : kTabInactive;
  }
  if (engine::Text* text = ShopRows::TextOf(*tab, label)) {
    text->color = active ? kLabelActive : kLabelInactive;
  }
  if (engine::Image* image = ShopRows::ImageOf(*tab, icon)) {
    image->color = active ? kLabelActive : kLabelInactive;
  }
}

}  // namespace

// Null if Awake found no such list, so callers have to check.
ItemScrollMain* ShopLayer::WorkerList() const { return _workerMain.get(); }
BounsScrollMain* ShopLayer::BonusList() const { return _bonusMain.get(); }

void ShopLayer::Awake() {
  ScreenDisplay::Apply(*this);
  RigisterButtonObjectEvent(
      "closebt", [this](engine::Node& bt) { CloseFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "itembt", [this](engine::Node& bt) { ItemBtFunc(bt); }, false, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "bonusbt", [this](engine::Node& bt) { BounsBtFunc(bt); }, false, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  _itemScroll = Child(node(), "itemscroll");
  _bounsScroll = Child(node(), "bounsscroll");
  if (engine::Node* list = _itemScroll.get()) {
    _workerScroll = list->GetComponent<GameFrameWork::ScrollContent>();
    _workerMain = list->GetComponent<ItemScrollMain>();
  }
  if (engine::Node* list = _bounsScroll.get()) {
    _bonusScroll = list->GetComponent<GameFrameWork::ScrollContent>();
    _bonusMain = list->GetComponent<BounsScrollMain>();
  }
  _workerTab = Child(node(), "itembt");
  _bonusTab = Child(node(), "bonusbt");
  _curCoinsStr = ShopRows::TextOf(node(), "coinNum");
  _diamondStr = ShopRows::TextOf(node(), "diamondNum");
  // Comes last, so that a message arriving from now on finds the widgets and lists above already
  // looked up. The listeners stay through hiding and go in OnDestroy.
  Listeners(true);
}

void ShopLayer::OnDestroy() { Listeners(false); }

// Adding and removing run through the same list of messages, so a message added here is also
// removed when the form is destroyed.
void ShopLayer::Listeners(bool add) {
  using GameFrameWork::MsgCallback;
  const auto each = [add](const auto& message, auto callback) {
    Messenger::Listen(add, message, std::move(callback));
  };
  each(MergeMsg::MSG_REFRESH_COINS, MsgCallback<>(this, &ShopLayer::MsgRefreshCoinsAndDiamond));
  each(MergeMsg::MSG_WORK_EARN_COINS, MsgCallback<double>(this, &ShopLayer::MsgRefreshWorkCoins));
  each(MergeMsg::MSG_OFFLINE_REWARD_BACK, MsgCallback<>(this, &ShopLayer::MsgOfflineRefresh));
}

// Called for each visit, by Start or by UpdateContent, because closing uses up the front's state:
// CloseFunc gets past StartClosing once per visit.
void ShopLayer::BeginVisit() {
  _front.Begin(*this, ScreenKit::FrontRules{
                          .index = GameUIDef::SHOP, .pausesScene = false, .restoresScene = true});
}

void ShopLayer::Start() {
  _started = true;
  BeginVisit();
  // The worker list is held still while the shop comes in; DelayScroll frees it 0.3 s later unless
  // the guide forbids it.
  if (GameFrameWork::ScrollContent* list = _workerScroll.get()) list->CanScroll(false);
  Invoke(kScrollDelay, [this] { DelayScroll(); });
  MsgRefreshCoinsAndDiamond();
  ShopRows::SetText(node(), "title",
                    GameFrameWork::LauguageMgr::GetInstance().ShowText("shop_title"));
  ShopRows::SetText(node(), "workstr",
                    GameFrameWork::LauguageMgr::GetInstance().ShowText("shop_tab_miner"));
  ShopRows::SetText(node(), "bonusstr",
                    GameFrameWork::LauguageMgr::GetInstance().ShowText("shop_tab_bonus"));
  // Skipped once the bonus tab has been opened, since this would put the highlight back on the
  // worker tab.
  if (!_isInitBounsScroll) SetTabButtonState(true);
  CreateGuideToClickBonus();
}

// Prepares a later visit of the form that was hidden: it plays the entrance again, returns to the
// worker tab and refreshes rows and counters that may be out of date. DelayClose has already
// hidden the bonus list.
void ShopLayer::UpdateContent() {
  BeginVisit();
  if (auto* anim = node().GetComponent<InOutShowAnim>()) anim->InScene();
  if (engine::Node* list = _itemScroll.get()) list->SetActive(true);
  GameFrameWork::ScrollContent* workers = _workerScroll.get();
  if (workers != nullptr) workers->CanScroll(false);
  // At the locked step the list jumps to its first row and no unlocking is scheduled, so the row
  // the player sees cannot scroll away. At other steps the list keeps its position.
  if (Step() == kScrollLockedStep) {
    if (workers != nullptr) workers->GotoItem(0);
  } else {
    Invoke(kScrollDelay, [this] { DelayScroll(); });
  }
  if (ItemScrollMain* list = _workerMain.get()) list->CheckAllItem();
  if (_isInitBounsScroll) {
    if (GameFrameWork::ScrollContent* bonus = _bonusScroll.get()) bonus->GotoItem(0);
  }
  SetTabButtonState(true);
  MsgRefreshCoinsAndDiamond();
  CreateGuideToClickBonus();
}

void ShopLayer::Display() {
  BaseUIForm::Display();
  // The tutorial's spotlight is a form of its own: made only now that the shop is in front, it
  // lies over it. On the first open the list makes it when it starts.
  if (_started) {
    if (ItemScrollMain* list = _workerMain.get()) list->ShowGuideIfDue();
  }
}

void ShopLayer::RedisplaySet() {
  // The bonus list is left alone until its tab has been pressed for the first time.
  if (_isInitBounsScroll) {
    if (BounsScrollMain* bonus = _bonusMain.get()) bonus->CheckState();
  }
}

void ShopLayer::DelayScroll() {
  // Asked again here, because the guide may have reached the locked step during the delay.
  if (Step() == kScrollLockedStep) return;
  if (GameFrameWork::ScrollContent* list = _workerScroll.get()) list->CanScroll(true);
}

void ShopLayer::ItemBtFunc(engine::Node&) {
  // A refused press returns before the event and the sound, so it leaves no trace.
  if (Step() == kNoWorkerTabStep || !TakesPresses()) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  services.Event("gga_button", {"Button"}, {"Shop_Miner"});
  services.PlaySound(GameDef::Audio_UI_Button_01);
  if (_isInitBounsScroll) {
    if (engine::Node* bonus = _bounsScroll.get()) bonus->SetActive(false);
  }
  if (engine::Node* list = _itemScroll.get()) list->SetActive(true);
  SetTabButtonState(true);
}

void ShopLayer::BounsBtFunc(engine::Node&) {
  if (Step() < kBonusTabStep || !TakesPresses()) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  services.Event("gga_button", {"Button"}, {"Shop_Bonus"});
  services.PlaySound(GameDef::Audio_UI_Button_01);
  // The first press just marks the list as opened, the flag other methods test before they touch
  // it; CheckState runs from the second press on.
  if (_isInitBounsScroll) {
    if (BounsScrollMain* bonus = _bonusMain.get()) bonus->CheckState();
  } else {
    _isInitBounsScroll = true;
  }
  if (engine::Node* bonus = _bounsScroll.get()) bonus->SetActive(true);
  if (engine::Node* list = _itemScroll.get()) list->SetActive(false);
  SetTabButtonState(false);
  // The hand has done its work once the tab is pressed. It can come back on a later visit, until
  // the free island is saved as taken.
  _guideHand.Remove();
}

// One flag drives both tabs in opposite ways, so exactly one of them looks active.
void ShopLayer::SetTabButtonState(bool ifWorker) {
  Colour(_workerTab.get(), "workstr", "workericon", ifWorker);
  Colour(_bonusTab.get(), "bonusstr", "bonusicon", !ifWorker);
}

// Shows the helping hand on the bonus tab from step 20 on, unless one is already there or the free
// island has been taken. Start and UpdateContent both call it, and the check for an existing hand
// keeps a second one from being made.
void ShopLayer::CreateGuideToClickBonus() {
  if (Step() < kBonusTabStep || _guideHand.Exists()) return;
  if (GameFrameWork::UserFileData::GetInstance().GetBoolForKey(MergeDef::IF_HAVE_GET_FREE_ISLAND,
                                                               false)) {
    return;
  }
  if (engine::Node* tab = _bonusTab.get()) _guideHand.Show(*tab, "helphand", kBonusHandPlace, 1);
}

void ShopLayer::CloseFunc(engine::Node&) {
  const int step = Step();
  // The back key comes through here too, so it cannot leave the shop at these steps either.
  if (step == kScrollLockedStep || step == kNoWorkerTabStep) return;
  // A shop that has begun to close takes no more presses: its close runs once.
  if (!node().active_in_hierarchy() || !_front.StartClosing()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  auto* anim = node().GetComponent<InOutShowAnim>();
  if (anim == nullptr) {
    DelayClose();
    return;
  }
  // OutScene returns the time the exit needs; the form is hidden after that.
  Invoke(anim->OutScene(), [this] { DelayClose(); });
}

void ShopLayer::BackMsg() {
  engine::LogInfo("BackMsg_ShopBackMsg");
  CloseFunc(node());
}

void ShopLayer::DelayClose() {
  // This usually runs after a delay, so it first makes sure that the closing is still under way.
  if (!_front.Closing()) return;
  if (_isInitBounsScroll) {
    if (engine::Node* bonus = _bounsScroll.get()) bonus->SetActive(false);
    if (BounsScrollMain* bonus = _bonusMain.get()) {
      // Both amounts are copied out before ResetInfo, so the broadcasts below do not depend on
      // what it leaves behind.
      const int addTile = bonus->AddTile;
      const int groundLv = bonus->GroundLv;
      bonus->ResetInfo();
      if (addTile > 0) Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TILE_ANIM, addTile);
      if (groundLv > 0) {
        // The stored level already includes this visit's gain, so the old level is found by
        // subtracting: at level 5 with a gain of 2, the message carries 3 and 5.
        const int level = MergeGlobalData::GetInstance().GetBonusLevel(GameDef::Bonus_6);
        Messenger::Broadcast(MergeMsg::MSG_BONUS_GROUND_LEVELUP, level - groundLv, level);
        ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Tree_growth_01);
      }
    }
  }
  // The shop-back message goes out after the form has been hidden; if the front declines to close
  // it, neither the message nor the restoring happens.
  if (!_front.CloseForm(*this, ScreenKit::PopupFront::CloseHow::Hide)) return;
  Messenger::Broadcast(MergeMsg::MSG_MERGE_SHOP_BACK);
  _front.RestoreFront();
}

void ShopLayer::MsgRefreshCoinsAndDiamond() {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (engine::Text* coins = _curCoinsStr.get()) coins->text = data.GetPlayerCoins().GetShowPrice();
  if (engine::Text* gems = _diamondStr.get()) gems->text = std::to_string(data.GetPlayDiamond());
}

// The amount in the message is ignored and the total is read from the game data, so a missed
// message leaves no lasting error. A hidden shop skips the work, since UpdateContent refreshes
// everything on the next visit.
void ShopLayer::MsgRefreshWorkCoins(double) {
  if (!node().active_in_hierarchy()) return;
  if (engine::Text* coins = _curCoinsStr.get()) {
    coins->text = MergeGlobalData::GetInstance().GetPlayerCoins().GetShowPrice();
  }
  if (ItemScrollMain* list = _workerMain.get()) list->CheckAllItem();
}

// Unlike the handler above, this one also updates a hidden shop. The rows are checked along with
// the counters because the coin total may have changed.
void ShopLayer::MsgOfflineRefresh() {
  MsgRefreshCoinsAndDiamond();
  if (ItemScrollMain* list = _workerMain.get()) list->CheckAllItem();
}

}  // namespace GameProject
