#pragma once
// The shop popup: the worker items bought for coins and the bonus upgrades bought for gems, on
// two tabs, with the player's coin and gem counters. The one form that is hidden and kept rather
// than destroyed: built on its first open, refreshed on every later one. What was bought takes
// effect when it closes: the board shows the bought items, unlocks the bought cells with their
// animation, and the scene grows the bought ground levels.
//
// The bottom bar's shop button pauses scene control and sets the screen-in-front index before it
// opens the shop; the shop's close puts both back as it found them.
#include "engine/scene/object.h"
#include "framework/base_ui_form.h"
#include "screens/kit/hint_hand.h"
#include "screens/kit/popup_front.h"

namespace engine {
class Text;
}
namespace GameFrameWork {
class ScrollContent;
}

namespace GameProject {

class ItemScrollMain;
class BounsScrollMain;

class ShopLayer : public GameFrameWork::BaseUIForm {
 public:
  void UpdateContent() override;
  void RedisplaySet() override;
  void Display() override;
  void BackMsg() override;

  void DelayScroll();
  void ItemBtFunc(engine::Node& button);
  void BounsBtFunc(engine::Node& button);
  void SetTabButtonState(bool ifWorker);
  void CreateGuideToClickBonus();
  void CloseFunc(engine::Node& button);
  void DelayClose();
  void MsgRefreshCoinsAndDiamond();
  void MsgRefreshWorkCoins(double coins);
  void MsgOfflineRefresh();

  // Shown and not closing: only then do the tabs and the lists' buttons act.
  bool TakesPresses() const { return _front.Open() && node().active_in_hierarchy(); }
  ItemScrollMain* WorkerList() const;
  BounsScrollMain* BonusList() const;
  bool BonusListExists() const { return _isInitBounsScroll; }
  bool HasBonusTabHand() const { return _guideHand.Exists(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listeners(bool add);
  void BeginVisit();

  engine::Ref<engine::Node> _itemScroll;
  engine::Ref<engine::Node> _bounsScroll;
  engine::Ref<GameFrameWork::ScrollContent> _workerScroll;
  engine::Ref<GameFrameWork::ScrollContent> _bonusScroll;
  engine::Ref<ItemScrollMain> _workerMain;
  engine::Ref<BounsScrollMain> _bonusMain;
  engine::Ref<engine::Node> _workerTab;
  engine::Ref<engine::Node> _bonusTab;
  engine::Ref<engine::Text> _curCoinsStr;
  engine::Ref<engine::Text> _diamondStr;
  ScreenKit::HintHand _guideHand;
  bool _isInitBounsScroll = false;
  bool _started = false;
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
