#pragma once
// The bar under the board: the shop, the quick buy (one level-1 worker for coins, straight onto
// the board) and the gem store, and the short rising tips that say why an action was refused.
// Opened once after the HUD and the board and kept for the whole run.
#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

#include "framework/base_ui_form.h"
#include "framework/msg_callback.h"
#include "screens/kit/hint_hand.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace GameProject {

class GameBottomLayer : public GameFrameWork::BaseUIForm {
 public:
  // Tip types, each with its text.
  static constexpr int kTipNoCoins = 1;
  static constexpr int kTipNoSpace = 2;
  static constexpr int kTipNoGems = 3;
  static constexpr int kTipLevelTooLow = 4;
  static constexpr int kTipNoVideo = 5;

  void ShopFunc(engine::Node& button);
  void QuickBuyFunc(engine::Node& button);
  void StoreFunc(engine::Node& button);
  void RefreshQuickPrice();
  // Shows a rising tip; the same type does not stack while it rises, another type may.
  void NomoreTipAnim(int type, int number);
  void MsgNoCoinsTip() { NomoreTipAnim(kTipNoCoins, 0); }
  void MsgNoSpaceTip() { NomoreTipAnim(kTipNoSpace, 0); }
  void MsgNoGemsTip() { NomoreTipAnim(kTipNoGems, 0); }
  void MsgNoLvUnlockRoleTip(int level) { NomoreTipAnim(kTipLevelTooLow, level); }
  void MsgNoVideoTip() { NomoreTipAnim(kTipNoVideo, 0); }
  void MsgGuideShowUI(int which);

  int TipIndex() const { return tipIndex; }
  // The hint hand on the shop button, while it is shown.
  engine::Node* GuideToShopHand() const { return _guideToShopHand.Hand(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  void Listeners(bool add);
  void PlayPressEffect();
  void ShowChild(const char* name, bool shown);
  // After the tutorial, at most twice in the game's life: every 30 s with no popup in front and
  // room on the board, a hand points at the shop when it sells an affordable, cheaper item than
  // the quick buy.
  void CkeckGuideToShopBuyItem(float dt);
  void CreateGuideToShopBuyItem();
  void RemoveGuideToShopHand();

  std::vector<engine::ParticleSystem*> quickBtParticle;
  engine::Text* _quickPriceStr = nullptr;
  int tipIndex = 0;
  ScreenKit::HintHand _guideToShopHand;
  float _guideToShopUpdateTime = 0;
};

}  // namespace GameProject
