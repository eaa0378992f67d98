#pragma once
// The hints of the tutorial's steps: the spotlight form "CircleMask" with its hole on what to
// touch, the hint hand, the tip panel and the overlay forms. Each builder makes the hint of one
// step; the step machine takes the pieces down again when the step is done. Main thread only.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace engine {
class Node;
}

namespace GameProject {

class CircleMask;
class MergePlay;
// The screens' hint hand, held through a pointer so that this header needs no screen.
namespace ScreenKit {
class HintHand;
}

class GuideHints {
 public:
  explicit GuideHints(MergePlay& board);
  ~GuideHints();

  void CreateQuickBuyGuideHand();
  // The second quick buy: the hole narrows onto the button from above.
  void AimAtQuickBuy();
  void CreateGuideMerge();
  void CreateGuideWork();
  void CreateGuideCoinTip();
  void CreateGuideWorkBack();
  void CreateGuideClickAgain();
  void CreateGuideMergeAgain2();
  void CreateGuideSwipeScene();
  void CreateGuideRotateScene();
  void CreateGuideFixScene();
  void CreateGuideShop();
  void CreateGuideBouns();
  void CreateGuideRemove();
  void CreatGuideTip(int type);
  // The idle hint: a hand on a pair to merge, else on the quick buy, else on a worker to send to
  // the mine. Nothing while a popup is in front.
  void CreateNoClickGuide();
  void RemoveNoClickGuide();
  // 1 while the idle hint shows a merge, 2 the quick buy, 0 when there is none.
  int ExtraGuideIndex() const { return _extraGuideIndex; }

  void DropHand();
  void DestroyTip();
  static void CloseMask();
  static void CloseForm(std::string_view form);

  engine::Node* Hand() const;
  engine::Node* Tip() const { return _guideTip.get(); }
  CircleMask* Mask() const;

 private:
  void CreateGuideMergeNow();
  void PointAtIdleItem(bool freshMask);
  void CreateGuideWorkBackNow();
  void CreateGuideClickAgainNow();
  void CreateGuideMergeAgain2Now();
  void CreateGuideRemoveNow();
  void Later(std::function<void()> fn);
  // Shows "CircleMask" when it is not up; true when it had to be shown now.
  bool EnsureMask();
  // The mask darkens only the board part and leaves the mining scene clear.
  void LowerPartMask();
  // The hint's hand under `parent`, pressing at `from` and sliding to `to`, again and again.
  void DragHand(engine::Node& parent, engine::Vec3 from, engine::Vec3 to);
  engine::Vec2 InMaskSpace(const engine::Node& node) const;
  engine::Node* FormNode(std::string_view form) const;

  MergePlay& _board;
  std::unique_ptr<ScreenKit::HintHand> _guideHand;
  std::unique_ptr<ScreenKit::HintHand> _extraGuideHand;
  int _extraGuideIndex = 0;
  engine::Ref<engine::Node> _guideTip;
  engine::Ref<engine::Node> _circleMaskObj;
};

}  // namespace GameProject
