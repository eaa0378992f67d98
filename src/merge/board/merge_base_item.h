#pragma once
// A worker item on the board. It turns a finger's press, drag and release into a lift, a drag
// that follows the finger and a drop that it reports to the board; it opens its box when tapped
// and recalls its worker when its shadow is tapped. The board places, merges and pools items and
// decides what every drop does; the item only reports. Main thread only.
#include <string>

#include "engine/core/math.h"
#include "engine/motion/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_map_tile.h"

namespace GameProject {

class MergeBaseItem : public engine::Component,
                      public engine::IPointerEnter,
                      public engine::IPointerExit,
                      public engine::IPointerDown,
                      public engine::IPointerUp,
                      public engine::IPointerClick,
                      public engine::IBeginDrag,
                      public engine::IDrag,
                      public engine::IDrop,
                      public engine::ICancel {
 public:
  GameDef::MergeItemType BaseItemType() const { return _BaseItemType; }
  void SetBaseItemType(GameDef::MergeItemType level) { _BaseItemType = level; }
  MergeMapTile* CurTile() const { return _curTile; }
  void SetCurTile(MergeMapTile* tile) { _curTile = tile; }
  bool IfInitWithData() const { return _ifInitWithData; }
  void SetIfInitWithData(bool fromSave) { _ifInitWithData = fromSave; }
  engine::Node* RoleObj() const { return RoleObj_.get(); }

  void OnPointerEnter(const engine::PointerEvent& e) override { ifPointerEnter = true; }
  void OnPointerExit(const engine::PointerEvent& e) override { ifPointerEnter = false; }
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override {}
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnDrop(const engine::PointerEvent& e) override { EndDrag(nullptr); }
  // Ends a drag still under way, without a pointer.
  void OnCancel() override { EndDrag(nullptr); }

  // Type 0 a spawn box, 1 a shop box; any other keeps the current box.
  void SetItemBoxType(int type, bool ifShow);
  void PlayBoxFall();
  void PlayRoleIdleShow(bool ifQuickBuy);
  // Back to where the press began (a refused drop).
  void ResetLastPos();
  void StoreBoxItem();
  void SetItemPosZFront() { SetPosZ(kFrontZ); }
  void SetItemPosZMid() { SetPosZ(kMidZ); }
  void SetItemPosZDefault();
  // The item leaves its place while a finger may still hold it (merged away, swapped, sent back
  // to a pool): that press or drag ends here, reports nothing, and the finger moves nothing
  // until it is lifted.
  void EndPress();
  // Clears what a merge or a pool must not carry over; an effect still playing goes back to its
  // pool.
  void ResetTransientState();
  // The appear animation has ended: an appearing item stands idle. A finger may already have
  // picked the item up, and then it stays dragged.
  void SettleAppear();

  engine::Vec2 MoveDis{0};
  bool ifPointerEnter = false;
  bool ifActive = false;
  bool ifdrag = false;
  bool ifBoxIdle = false;
  int _boxShakeTime = 10;
  float _curBoxTime = 0;
  int _boxType = 0;
  bool ifPlayBoxParticle = false;
  bool ifPlayRoleParticle = false;

  static constexpr float kLiftY = 20;
  static constexpr float kFrontZ = -250;
  static constexpr float kMidZ = -200;
  static constexpr float kDefaultZ = -100;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  // Ignores the rest of a gesture, from a tutorial gate or an ended press.
  bool GestureVoid() const { return _pressVoid; }
  bool TutorialAllowsDrag() const;
  bool TutorialAllowsUp() const;
  void EndDrag(const engine::PointerEvent* e);
  void SetPosZ(float z);
  void StepBox(float dt);
  void StepRole();
  void StepEffects();
  void PlayRoleShowEffect();
  void PlayBoxBoomEffect();
  void StoreEffect(engine::Ref<engine::Node>& effect, bool& playing, std::string_view pool);
  static bool EffectStopped(const engine::Node& effect);

  GameDef::MergeItemType _BaseItemType = GameDef::LV_1;
  MergeMapTile* _curTile = nullptr;
  bool _ifInitWithData = false;
  bool _pressVoid = false;
  engine::Ref<engine::Node> RoleObj_;
  engine::Ref<engine::Node> _BoxObj;
  engine::Ref<engine::Animator> _roleAnimator;
  engine::Ref<engine::Animator> _boxAnimator;
  engine::Ref<engine::Node> _boxBoomObj;
  engine::Ref<engine::Node> _roleShowParticleObj;
  engine::Vec3 lastPos{0};
  engine::Vec2 _startTouchPos{0};
  int _curPlayIdleTime_1 = 0;
  int _TargetPlayIdle_1 = 5;
};

}  // namespace GameProject
