/*
 * Carries one item through its life on a cell: a box falls, lands, shakes and is tapped open, and
 * the item then stands, is dragged, or is called back from work. The pointer handlers read the
 * cell's ItemState to decide which gesture applies and write the next state, while Messenger
 * broadcasts tell the rest of the game. Update polls the animators and particles for the ends of
 * falls, appearances and effects. Boxes and effects are borrowed from pools, and _boxType selects
 * the pool they return to.
 */
#include "merge/board/merge_base_item.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "framework/messenger.h"
#include "framework/scene_object_pool_manager.h"
#include "framework/shared_random.h"
#include "merge/board/board_services.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"

namespace GameProject {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;

// IDLE_SHOW counts as idle, so an item can be picked up before its appearing animation has ended.
bool IsIdleLike(State s) { return s == State::IDLE || s == State::IDLE_SHOW; }
// The falling and waiting box states are left out, so a tap opens a box only after StepBox has
// found it landed.
bool IsClosedBox(State s) { return s == State::BOX_IDLE || s == State::BOX_IDLE_SHOP; }

// On a screen 1440 pixels wide with a VisibleWidth of 1080, a drag of 200 pixels becomes 150
// units. Without a world, a screen of 1080 by 1920 is assumed.
engine::Vec2 ToReferenceUnits(engine::Vec2 pixels) {
  const engine::World* world = engine::World::Current();
  const engine::Vec2 screen = world ? world->screen_size() : engine::Vec2{1080, 1920};
  return {pixels.x * MergeDef::GetInstance().VisibleWidth / screen.x,
          pixels.y * MergeDef::ResolutionHeight / screen.y};
}

// Gives 0 outside the tutorial; the gesture rules list no such step, so their default allows
// everything.
int TutorialStep() {
  const MergeGlobalData& state = MergeGlobalData::GetInstance();
  return state.IfNewPlayerGuide ? state.GetNewPlayerGuide() : 0;
}

bool OnGuideCell(const MergeMapTile& tile) {
  const MergeGlobalData& state = MergeGlobalData::GetInstance();
  return tile.MapIndex_x == state.GuideMustDragX && tile.MapIndex_y == state.GuideMustDragY;
}

// Takes a node from a pool, or makes one from the template; shown under `parent`.
engine::Node* FromPoolOrTemplate(std::string_view pool, std::string_view bundle,
                                 std::string_view name, engine::Node* parent) {
  engine::Node* node =
      GameFrameWork::SceneObjectPoolManager::GetInstance().GetPool(pool).New().get();
  if (node == nullptr) return BoardServices::GetInstance().Templates().Make(bundle, name, parent);
  node->SetParent(parent, false);
  node->SetActive(true);
  return node;
}

void PlayAll(engine::Node& effect) {
  std::vector<engine::ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems);
  for (engine::ParticleSystem* system : systems) system->Play(false);
}

}  // namespace

// An item without a role child keeps empty references, which later code tests. The random starting
// values keep neighbouring items from idling and shaking in unison.
void MergeBaseItem::Awake() {
  if (engine::Node* role = node().FindChild(MergeDef::RoleItemName)) {
    RoleObj_ = role;
    _roleAnimator = role->GetComponent<engine::Animator>();
  }
  engine::Random& random = GameFrameWork::SharedRandom();
  _TargetPlayIdle_1 = random.Int(10, 15);
  _boxShakeTime = random.Int(5, 11);
}

// The listed steps block dragging, step 25 allows it on the tutorial's own cell, and other steps
// leave it free. _curTile must be set, as OnBeginDrag checks beforehand.
bool MergeBaseItem::TutorialAllowsDrag() const {
  switch (TutorialStep()) {
    case 1:
    case 2:
    case 7:
    case 12:
    case 14:
    case 16:
    case 18:
    case 22:
      return false;
    case 25:
      return OnGuideCell(*_curTile);
    default:
      return true;
  }
}

// Looser than the drag rule: steps 1 and 2 block a drag but let a release act, and step 7 lets it
// act on a level-2 item.
bool MergeBaseItem::TutorialAllowsUp() const {
  switch (TutorialStep()) {
    case 12:
    case 14:
    case 16:
    case 18:
    case 22:
      return false;
    case 7:
      return _BaseItemType == GameDef::LV_2;
    case 25:
      return OnGuideCell(*_curTile);
    default:
      return true;
  }
}

void MergeBaseItem::OnPointerDown(const engine::PointerEvent& e) {
  // Cleared ahead of the tests below, so that a press on a closed box, which they turn away, also
  // ends the void left by EndPress.
  _pressVoid = false;
  if (ifActive || _curTile == nullptr || !IsIdleLike(_curTile->ItemState)) return;
  ifActive = true;
  // Taken before the lift: a plain release puts the item back here, and OnDrag adds its own lift
  // to this point.
  lastPos = node().local_position();
  if (_curTile->ItemState == State::IDLE) {
    node().set_local_position(lastPos + engine::Vec3{0, kLiftY, 0});
  }
}

void MergeBaseItem::OnBeginDrag(const engine::PointerEvent& e) {
  if (GestureVoid() || _curTile == nullptr || !TutorialAllowsDrag()) return;
  if (!IsIdleLike(_curTile->ItemState)) return;
  // Hands the press over to the drag. Were it still set, OnPointerUp would take the release for a
  // plain press and skip EndDrag.
  ifActive = false;
  ifdrag = true;
  if (engine::Node* shadow = _curTile->ItemShadow.get()) {
    shadow->SetActive(true);
    shadow->SetAsFirstSibling();
  }
  SetPosZ(kFrontZ);
  _curTile->ItemState = State::DRAG;
  _startTouchPos = e.position;
  MoveDis = {0, 0};
  Messenger::Broadcast(MergeMsg::MSG_MERGR_PLAY_ITEM_BEGINDRAG, this);
  Messenger::Broadcast(MergeMsg::MSG_SHOW_SAME_ITEM, _BaseItemType, _curTile->MapIndex_x,
                       _curTile->MapIndex_y);
}

void MergeBaseItem::OnDrag(const engine::PointerEvent& e) {
  if (!ifdrag || _curTile == nullptr) return;
  _curTile->ItemState = State::DRAG;
  // Measured from where the drag began and added to lastPos, so small errors do not pile up from
  // event to event.
  MoveDis = ToReferenceUnits(e.position - _startTouchPos);
  node().set_local_position({lastPos.x + MoveDis.x, lastPos.y + MoveDis.y + kLiftY, kFrontZ});
}

// The outcomes are tested in order: a press without a drag puts the item back, a landed box opens,
// a working item returns to idle, and anything else goes to EndDrag.
void MergeBaseItem::OnPointerUp(const engine::PointerEvent& e) {
  if (_curTile == nullptr) return;
  // Comes before the tutorial test, so an item lifted at a step that blocks releases is still put
  // down.
  if (ifActive && !IsClosedBox(_curTile->ItemState)) {
    ifActive = false;
    node().set_local_position(lastPos);
    return;
  }
  if (GestureVoid() || !TutorialAllowsUp()) return;
  // Read once before the broadcasts, so a step that a handler moves on to does not set off a
  // second guide message here.
  const int step = TutorialStep();
  if (IsClosedBox(_curTile->ItemState) && ifPointerEnter) {
    ifBoxIdle = false;
    if (RoleObj_) RoleObj_->SetActive(true);
    // Also clears _boxAnimator. With ifBoxIdle now false, an animator still in place would make
    // StepBox take the box for landed and return the cell to a box state.
    StoreBoxItem();
    _curTile->ItemState = State::IDLE_SHOW;
    SetPosZ(kMidZ);
    if (_roleAnimator) _roleAnimator->SetTrigger("mergeborn");
    PlayBoxBoomEffect();
    Messenger::Broadcast(MergeMsg::MSG_BOX_SHOW_ROLE, _curTile, _BaseItemType);
    BoardServices::GetInstance().PlaySound(GameDef::Audio_UI_Open_Character_box_01);
    if (step == 7) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 8);
    return;
  }
  if (_curTile->ItemState == State::WORK && ifPointerEnter) {
    if (RoleObj_) RoleObj_->SetActive(true);
    if (engine::Node* shadow = _curTile->ItemShadow.get()) {
      if (engine::Node* icon = shadow->FindDescendant("backicon")) icon->SetActive(false);
      shadow->SetActive(false);
    }
    if (_roleAnimator) _roleAnimator->SetTrigger("stand");
    _curTile->ItemState = State::IDLE;
    // Copied first, so the cancel message names this cell whatever the handlers of the message
    // before it do.
    const int logicIndex = _curTile->LogicIndex;
    Messenger::Broadcast(MergeMsg::MSG_ITEM_WORK_TO_IDLE, this);
    Messenger::Broadcast(MergeMsg::MSG_CANCEL_WORK, logicIndex);
    Messenger::Broadcast(MergeMsg::MSG_SUB_OUTPUT, _BaseItemType);
    if (step == 8) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 8);
    if (step == 6) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 7);
    BoardServices::GetInstance().PlaySound(GameDef::Audio_UI_Scene_Recovery_01);
    return;
  }
  EndDrag(&e);
}

void MergeBaseItem::EndDrag(const engine::PointerEvent* e) {
  // The drag is fully closed before the broadcast, so handlers find the cell IDLE and can merge or
  // move the item. Without a drag the flags are cleared and nothing is sent.
  if (ifdrag) {
    ifdrag = false;
    if (_curTile != nullptr) {
      if (engine::Node* shadow = _curTile->ItemShadow.get()) shadow->SetActive(false);
      _curTile->ItemState = State::IDLE;
    }
    SetPosZ(kDefaultZ);
    ifPointerEnter = false;
    ifActive = false;
    Messenger::Broadcast(MergeMsg::MSG_MERGR_PLAY_ITEM_ENDDRAG, this, e);
    return;
  }
  ifPointerEnter = false;
  ifActive = false;
}

// Drops the gesture without a message. The cell's state and the node's position stay as they are,
// so a caller that interrupts a drag has to settle both. The rest of that gesture is void until
// the next press.
void MergeBaseItem::EndPress() {
  if (ifActive || ifdrag) _pressVoid = true;
  ifActive = false;
  ifdrag = false;
  ifPointerEnter = false;
  MoveDis = {0, 0};
}

void MergeBaseItem::ResetLastPos() {
  // The cell's Pos is preferred to lastPos, because growing the board can move the cell after the
  // press.
  node().set_local_position(_curTile ? _curTile->Pos : lastPos);
}

void MergeBaseItem::SetPosZ(float z) {
  engine::Vec3 p = node().local_position();
  p.z = z;
  node().set_local_position(p);
}

void MergeBaseItem::SetItemPosZDefault() {
  // A dragged item keeps its front depth; otherwise it would drop back among the others under the
  // finger.
  if (_curTile != nullptr && _curTile->ItemState == State::DRAG) return;
  SetPosZ(kDefaultZ);
}

// Expects no box to be held, since _BoxObj is overwritten without going back to its pool. A type
// other than 0 or 1 is recorded and makes no box.
void MergeBaseItem::SetItemBoxType(int type, bool ifShow) {
  _boxType = type;
  if (type != 0 && type != 1) return;
  const std::string_view name = type == 0 ? MergeDef::BoxItem_Normal : MergeDef::BoxItem_Shop;
  engine::Node* box = FromPoolOrTemplate(name, kBoardBundle, name, &node());
  _BoxObj = box;
  _boxAnimator = nullptr;
  if (box == nullptr) return;
  if (const engine::Node* root = node().FindChild("boxroot")) {
    box->set_position(root->position());
    box->set_rotation(root->rotation());
    box->set_local_scale(root->local_scale());
  }
  _boxAnimator = box->GetComponentInChildren<engine::Animator>();
  // A pooled box comes out active, so this hides one that has to wait. While it is hidden its
  // animator is not active, which keeps StepBox from taking it for landed.
  box->SetActive(ifShow);
}

void MergeBaseItem::PlayBoxFall() {
  // Makes StepBox watch for a landing again; it sets the flag once the fall has ended.
  ifBoxIdle = false;
  if (engine::Node* box = _BoxObj.get()) {
    box->SetActive(true);
    if (_boxAnimator) _boxAnimator->SetTrigger("fall");
  }
  if (_curTile) _curTile->ItemState = _boxType == 1 ? State::BOX_SHOW_SHOP : State::BOX_SHOW_NORMAL;
  SetPosZ(kFrontZ);
}

// The references are cleared before the box is stored, so a second call does nothing. _boxType
// must still be the type the box was made with, or it would land in the other pool.
void MergeBaseItem::StoreBoxItem() {
  engine::Node* box = _BoxObj.get();
  _BoxObj = nullptr;
  _boxAnimator = nullptr;
  if (box == nullptr) return;
  box->SetActive(false);
  if (_boxType == 0 || _boxType == 1) {
    const std::string_view pool = _boxType == 0 ? MergeDef::BoxItem_Normal : MergeDef::BoxItem_Shop;
    GameFrameWork::SceneObjectPoolManager::GetInstance().GetPool(pool).Store(box);
  }
}

void MergeBaseItem::PlayRoleIdleShow(bool ifQuickBuy) {
  if (_roleAnimator) _roleAnimator->SetTrigger("mergeshow");
  // The current scale becomes the resting scale, so the item must not be in the middle of a scale
  // tween. From 1, quick buy pulses through 1.5, 0.7 and 1.2 back to 1; otherwise the item grows
  // from 0 to 1.2 and settles at 1.
  const engine::Vec3 s = node().local_scale();
  const engine::Vec3 b = MergeDef::GetInstance().ItemBgLvSc;
  engine::Node* badge = _curTile ? _curTile->ItemLv.get() : nullptr;
  engine::Sequence item = engine::Tween::Sequence(node());
  if (ifQuickBuy) {
    item.Append(engine::Tween::Scale(node(), s + engine::Vec3(0.5f), 0.1f))
        .Append(engine::Tween::Scale(node(), s - engine::Vec3(0.3f), 0.1f))
        .Append(engine::Tween::Scale(node(), s + engine::Vec3(0.2f), 0.1f))
        .Append(engine::Tween::Scale(node(), s, 0.1f));
  } else {
    PlayRoleShowEffect();
    node().set_local_scale(engine::Vec3(0));
    item.Append(engine::Tween::Scale(node(), s + engine::Vec3(0.2f), 0.15f))
        .Append(engine::Tween::Scale(node(), s, 0.25f));
    if (badge != nullptr) {
      if (engine::Node* shine = badge->FindDescendant("liuguang")) {
        shine->SetActive(true);
        if (auto* animator = shine->GetComponent<engine::Animator>()) {
          animator->SetTrigger("showliuguang");
        }
        // Held by Ref because the badge may be gone when the timer fires a second later.
        engine::Ref<engine::Node> held = shine;
        Invoke(1.0f, [held] {
          if (held) held->SetActive(false);
        });
      }
    }
  }
  engine::Ref<engine::Node> self = &node();
  item.OnComplete([self, s] {
    if (self) self->set_local_scale(s);
  });
  if (badge != nullptr) {
    engine::Ref<engine::Node> held = badge;
    engine::Sequence pop = engine::Tween::Sequence(*badge);
    // Scales from the fixed badge scale, not the current one, so a pop that starts during another
    // still ends at the right size. The whole pop lasts 0.5 s.
    pop.AppendInterval(0.1f)
        .Append(engine::Tween::Scale(*badge, b + engine::Vec3(0.3f), 0.1f))
        .Append(engine::Tween::Scale(*badge, b - engine::Vec3(0.2f), 0.15f))
        .Append(engine::Tween::Scale(*badge, b, 0.15f));
    pop.OnComplete([held, b] {
      if (held) held->set_local_scale(b);
    });
  }
}

void MergeBaseItem::PlayRoleShowEffect() {
  // The effect hangs beside the item, not under it, so the item's growth from scale 0 does not
  // shrink it.
  engine::Node* parent = node().parent();
  engine::Node* effect =
      FromPoolOrTemplate(MergeDef::RoleShowParticle, kBoardEffectBundle, "merge_hecheng", parent);
  if (effect == nullptr) return;
  const engine::Vec3 p = node().local_position();
  effect->set_local_position({p.x, p.y, 0});
  _roleShowParticleObj = effect;
  ifPlayRoleParticle = true;
  PlayAll(*effect);
}

// The box type picks both pool and template. It must not change while the effect plays, because
// storing the effect picks the pool by the type again.
void MergeBaseItem::PlayBoxBoomEffect() {
  const bool shop = _boxType == 1;
  engine::Node* effect = FromPoolOrTemplate(
      shop ? MergeDef::BoxboomParticleShop : MergeDef::BoxboomParticle, kBoardEffectBundle,
      shop ? "merge_boxboom_shop" : "merge_boxboom", node().parent());
  if (effect == nullptr) return;
  const engine::Vec3 p = node().local_position();
  effect->set_local_position({p.x, p.y, MergeDef::BoxBoomPosZ});
  _boxBoomObj = effect;
  ifPlayBoxParticle = true;
  PlayAll(*effect);
}

// An effect without any particle system counts as stopped, so it is stored at the next check.
bool MergeBaseItem::EffectStopped(const engine::Node& effect) {
  std::vector<engine::ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems);
  return std::none_of(systems.begin(), systems.end(),
                      [](const engine::ParticleSystem* s) { return s->IsAlive(false); });
}

// The flag and the reference are cleared even when the node is already gone, so StepEffects stops
// polling it and nothing is stored twice.
void MergeBaseItem::StoreEffect(engine::Ref<engine::Node>& effect, bool& playing,
                                std::string_view pool) {
  playing = false;
  engine::Node* node = effect.get();
  effect = nullptr;
  if (node == nullptr) return;
  node->SetActive(false);
  GameFrameWork::SceneObjectPoolManager::GetInstance().GetPool(pool).Store(node);
}

// Effects go back first, while _boxType still names their pool, and any gesture is voided. The
// next box waits 10 s for its first shake; later waits are drawn at random.
void MergeBaseItem::ResetTransientState() {
  StoreEffect(_boxBoomObj, ifPlayBoxParticle,
              _boxType == 1 ? MergeDef::BoxboomParticleShop : MergeDef::BoxboomParticle);
  StoreEffect(_roleShowParticleObj, ifPlayRoleParticle, MergeDef::RoleShowParticle);
  EndPress();
  ifBoxIdle = false;
  _boxShakeTime = 10;
  _curBoxTime = 0;
}

void MergeBaseItem::SettleAppear() {
  // An item picked up while still appearing is in DRAG and must stay there, so only IDLE_SHOW
  // settles.
  if (_curTile == nullptr || _curTile->ItemState != State::IDLE_SHOW) return;
  SetPosZ(kDefaultZ);
  _curTile->ItemState = State::IDLE;
}

void MergeBaseItem::Update(float dt) {
  StepBox(dt);
  StepRole();
  StepEffects();
}

void MergeBaseItem::StepBox(float dt) {
  engine::Animator* box = _boxAnimator.get();
  // A box lands when its fall ends, or when its animator left the fall without ending it: a
  // hidden board starts its animators over, and a box that waited for its fall would never open.
  if (box != nullptr && box->active_and_enabled() && !ifBoxIdle && _curTile != nullptr &&
      (!box->CurrentStateIs("fall") || box->normalized_time() > 1)) {
    _curTile->ItemState = _boxType == 1 ? State::BOX_IDLE_SHOP : State::BOX_IDLE;
    SetPosZ(kDefaultZ);
    ifBoxIdle = true;
  }
  if (!ifBoxIdle) return;
  // Time counts from the landing onwards, and a shake draws the wait for the one after it.
  _curBoxTime += dt;
  if (_curBoxTime >= _boxShakeTime) {
    _curBoxTime = 0;
    _boxShakeTime = GameFrameWork::SharedRandom().Int(5, 11);
    if (box != nullptr) box->SetTrigger("shake");
  }
}

void MergeBaseItem::StepRole() {
  engine::Animator* role = _roleAnimator.get();
  // A normalized time of 1 is one full pass, so nothing is chosen until the current animation has
  // played through.
  if (role == nullptr || !role->active_and_enabled() || role->normalized_time() < 1) return;
  if (_ifInitWithData && role->CurrentStateIs("null")) {
    _ifInitWithData = false;
    if (_curTile != nullptr && _curTile->ItemState == State::IDLE) {
      // Spreads the starts of idle items: a draw of 3 waits 0.3 s. An item in another state starts
      // at once.
      const int k = GameFrameWork::SharedRandom().Int(1, 7);
      engine::Ref<engine::Animator> held = role;
      Invoke(k / 10.0f, [held] {
        if (held) held->SetTrigger("active");
      });
    } else {
      role->SetTrigger("active");
    }
  }
  if (role->CurrentStateIs("mergeborn")) {
    SettleAppear();
  } else if (role->CurrentStateIs("stand")) {
    // With a target of 12, the first 12 passes replay the stand and the 13th goes on to pick an
    // idle animation.
    if (++_curPlayIdleTime_1 <= _TargetPlayIdle_1) {
      role->SetTrigger("stand");
      return;
    }
    engine::Random& random = GameFrameWork::SharedRandom();
    _curPlayIdleTime_1 = 0;
    _TargetPlayIdle_1 = random.Int(10, 15);
    if (random.Int(0, 9) % 3 == 0) {
      role->SetTrigger("idle_1");
    } else {
      // This is a fresh draw: 1, 4 or 7 gives idle_2 and other values give idle_3, so idle_3 comes
      // up more often.
      role->SetTrigger(random.Int(0, 9) % 3 == 1 ? "idle_2" : "idle_3");
    }
  }
}

// An effect returns to its pool once all its particle systems have died; storing it sooner would
// cut it off on screen.
void MergeBaseItem::StepEffects() {
  if (ifPlayBoxParticle && _boxBoomObj && EffectStopped(*_boxBoomObj)) {
    StoreEffect(_boxBoomObj, ifPlayBoxParticle,
                _boxType == 1 ? MergeDef::BoxboomParticleShop : MergeDef::BoxboomParticle);
  }
  if (ifPlayRoleParticle && _roleShowParticleObj && EffectStopped(*_roleShowParticleObj)) {
    StoreEffect(_roleShowParticleObj, ifPlayRoleParticle, MergeDef::RoleShowParticle);
  }
}

}  // namespace GameProject
