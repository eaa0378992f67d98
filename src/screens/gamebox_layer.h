#pragma once
// The chest reward screen, form "GameboxLayer": it draws the chest's cards, plays the chest
// model's opening, deals the cards one at a time (a tap hurries the next), lays them out
// together and, on claim, credits coins and gems, sends the won workers to the board and lets
// the scene remove the chest. Opened only by the chest dialog, which calls InitChest before the
// form starts; made per chest and never reused.
#include <vector>

#include "engine/scene/object.h"
#include "framework/base_ui_form.h"
#include "screens/gamebox_cards.h"
#include "screens/kit/popup_front.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace GameProject {

class GameboxLayer : public GameFrameWork::BaseUIForm {
 public:
  // Stages of `_boxType`.
  static constexpr int kNotFilled = 0;
  static constexpr int kOpening = 1;
  static constexpr int kDealing = 2;
  static constexpr int kLaidOut = 3;
  static constexpr int kClaimShown = 4;

  // Draws the cards of a chest of `type` for scene slot `logicIndexTmp` and builds the chest
  // and the card objects.
  void InitChest(int type, int logicIndexTmp);
  void ClickChestFunc(engine::Node& node);
  void GetBtFunc(engine::Node& button);
  void BackMsg() override;

  int Stage() const { return _boxType; }
  const std::vector<CarType>& Cards() const { return _cardList; }
  int DealtCards() const { return _curShowCard; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void ShowCard();
  void CardAllShow();
  void ShowBt();
  void CloseFunc();
  engine::Node* MakeCard(const CarType& card, engine::Node* parent);

  int _boxType = kNotFilled;
  engine::Ref<engine::Animator> _chestAnimator;
  engine::Ref<engine::Animator> _cardRootAnimator;
  engine::Ref<engine::Node> _chestObj;
  engine::Ref<engine::Node> _chestLightObj;
  std::vector<CarType> _cardList;
  std::vector<engine::Ref<engine::Node>> _cardObjList;
  engine::Ref<engine::Node> boxroot;
  engine::Ref<engine::Node> cardbottom;
  engine::Ref<engine::Node> getbt;
  int _curShowCard = 0;
  float _showCarTime = 1;
  bool canClick = true;
  float _targetTime = 0.7f;
  int logicIndex = 0;
  // The claim closes it: every reward and closing message goes out once.
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
