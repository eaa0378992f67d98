/*
 * Builds the tutorial's hints over the board: a step's builder typically reports its start, brings
 * up the mask, finds a tile or button, brings the hole onto it and puts the hand there. Step
 * builders that search the board do so through Later, a moment after the call. What EnsureMask
 * returns decides how the hole arrives on a tile: placed at once on a new mask, animated on one
 * kept from an earlier step. The mask and the tip are held through Refs, so they can vanish
 * between calls and are checked before use. The idle hint has a hand of its own and leaves the
 * step's hand alone.
 */
#include "tutorial/guide_hints.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/single.h"
#include "framework/ui_manager.h"
#include "merge/board/board_grid.h"
#include "merge/board/merge_base_item.h"
#include "merge/board/merge_play.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "mining/scene_process_manager.h"
#include "screens/kit/hint_hand.h"
#include "tutorial/circle_mask.h"
#include "tutorial/new_player_guide.h"

namespace GameProject {
namespace {

constexpr std::string_view kMaskForm = "CircleMask";
constexpr std::string_view kUiBundle = "merge_ui_1";
constexpr float kLayoutHeight = 1920;
// The cell hints look at the board once the message that started them is fully handled.
constexpr float kCellHintDelay = 0.1f;
// The idle hint looks for pairs up to this level.
constexpr int kIdleHintTopLevel = 16;

GameFrameWork::UIManager& Forms() { return GameFrameWork::UIManager::GetInstance(); }

CollectLogic::SceneProcessManager& SceneCtrl() {
  return GameFrameWork::Single<CollectLogic::SceneProcessManager>::m_Instance();
}

bool IsIdle(const MergeMapTile& tile) {
  return tile.ItemState == MergeItemState::IDLE || tile.ItemState == MergeItemState::IDLE_SHOW;
}

// A range test: it holds as long as the box states stay next to each other in MergeItemState, with
// these two as the first and the last. A state added between them counts as a box here.
bool IsBox(const MergeMapTile& tile) {
  return tile.ItemState >= MergeItemState::BOX_SHOW_NORMAL &&
         tile.ItemState <= MergeItemState::BOX_IDLE_SHOP;
}

// The item's type serves as its level, compared with the GameDef::LV_ constants; a tile without an
// item gives 0.
int LevelOf(const MergeMapTile& tile) {
  const MergeBaseItem* item = BoardGrid::ItemOf(tile);
  return item == nullptr ? 0 : static_cast<int>(item->BaseItemType());
}

}  // namespace

GuideHints::GuideHints(MergePlay& board)
    : _board(board),
      _guideHand(std::make_unique<ScreenKit::HintHand>()),
      _extraGuideHand(std::make_unique<ScreenKit::HintHand>()) {}

// Defined here, where HintHand is a complete type: the header just declares it, and unique_ptr
// needs the full type to delete it.
GuideHints::~GuideHints() = default;

engine::Node* GuideHints::Hand() const { return _guideHand->Hand(); }

// Looked up on each call and null when the form is gone or has no CircleMask on it, so builders
// test the result before they move the hole.
CircleMask* GuideHints::Mask() const {
  engine::Node* node = _circleMaskObj.get();
  return node == nullptr ? nullptr : node->GetComponent<CircleMask>();
}

// True means that the form was asked for now, not that it came up: callers still have to check
// Mask(). The answer is good for one call, since the next one finds the mask up and returns false.
bool GuideHints::EnsureMask() {
  if (_circleMaskObj.get() != nullptr) return false;
  _circleMaskObj = Forms().ShowUIForms(kMaskForm, kUiBundle);
  return true;
}

void GuideHints::DropHand() { _guideHand->Remove(); }

// The points are in the space of `parent`, so the hand's path is given relative to the tile it
// hangs on. The old hand is removed first, whatever it was pointing at.
void GuideHints::DragHand(engine::Node& parent, engine::Vec3 from, engine::Vec3 to) {
  _guideHand->Remove();
  _guideHand->ShowDrag(parent, "helphand", from, to);
}

// The callbacks passed in capture `this`, so this object has to be alive when the delay ends. They
// look up the mask and the tiles again, because both can change in the meantime.
void GuideHints::Later(std::function<void()> fn) {
  engine::Tween::Sequence(_board.node())
      .AppendInterval(kCellHintDelay)
      .AppendCallback(std::move(fn));
}

// Works by the form's name and does not touch _circleMaskObj; the next EnsureMask shows a new mask
// once that Ref reads null.
void GuideHints::CloseMask() { Forms().CloseUIFormsAndClearCatch(kMaskForm); }

void GuideHints::CloseForm(std::string_view form) { Forms().CloseUIFormsAndClearCatch(form); }

// The Ref is cleared even when there is no current world, so Tip() returns null straight after
// this call.
void GuideHints::DestroyTip() {
  if (engine::World* world = engine::World::Current()) world->Destroy(_guideTip);
  _guideTip = {};
}

// The forms are looked for below the board's parent, by name; null when the board has no parent or
// the form is not there.
engine::Node* GuideHints::FormNode(std::string_view form) const {
  engine::Node* parent = _board.node().parent();
  return parent == nullptr ? nullptr : parent->FindDescendant(form);
}

// Takes the node's world position into the mask's own space, where the hole is measured, and drops
// z. Without a mask it returns (0, 0), so EnsureMask has to come before it.
engine::Vec2 GuideHints::InMaskSpace(const engine::Node& node) const {
  engine::Node* mask = _circleMaskObj.get();
  if (mask == nullptr) return {0, 0};
  const engine::Vec3 p = mask->InverseTransformPoint(node.position());
  return {p.x, p.y};
}

// A radius of 0 closes the hole, so the rectangle is dark throughout. Its top edge is lowered by
// the share of the height left over by ShowGameViewPortY: at 0.75 that is (1 - 0.75) * 1920 = 480
// units.
void GuideHints::LowerPartMask() {
  EnsureMask();
  CircleMask* mask = Mask();
  if (mask == nullptr) return;
  _circleMaskObj->set_local_position({0, 0, -1000});
  mask->SetPosAndSize({0, 0}, 0, false);
  mask->SetBgSize({0, (1 - MergeDef::GetInstance().ShowGameViewPortY) * kLayoutHeight});
}

void GuideHints::CreateQuickBuyGuideHand() {
  NewPlayerGuide::SendStartEvent(1);
  engine::Node* bar = FormNode("GameBottomLayer");
  engine::Node* button = bar == nullptr ? nullptr : bar->FindDescendant("quickbuy");
  if (button == nullptr) return;
  EnsureMask();
  // The hole closes in place from radius 800 to 219, with x at the form's middle and the centre 40
  // above the button. The hand below does not depend on the mask and is shown without it too.
  if (CircleMask* mask = Mask()) {
    const float y = InMaskSpace(*button).y;
    mask->SetPosAndSizeAnim({0, y + 40}, 800, {0, y + 40}, 219, 0.5f);
    _circleMaskObj->set_local_position({0, 0, -1000});
  }
  if (_guideHand->Show(*button, "helphand", {250, 0, -1000}, 1)) {
    _guideHand->Hand()->set_local_euler_angles({0, 0, 38});
  }
}

// Works on a mask that is already up and does nothing without one. In one second the centre comes
// down 460 units, from 500 to 40 above the button, while the radius shrinks from 800 to 219.
void GuideHints::AimAtQuickBuy() {
  engine::Node* bar = FormNode("GameBottomLayer");
  engine::Node* button = bar == nullptr ? nullptr : bar->FindDescendant("quickbuy");
  CircleMask* mask = Mask();
  if (button == nullptr || mask == nullptr) return;
  const float y = InMaskSpace(*button).y;
  mask->SetPosAndSizeAnim({0, y + 500}, 800, {0, y + 40}, 219, 1);
}

// The start event is sent when the delay is over, in CreateGuideMergeNow; the other delayed steps
// send theirs before the delay.
void GuideHints::CreateGuideMerge() {
  Later([this] { CreateGuideMergeNow(); });
}

void GuideHints::CreateGuideMergeNow() {
  NewPlayerGuide::SendStartEvent(2);
  const bool fresh = EnsureMask();
  CircleMask* mask = Mask();
  // The pair is not searched for: the step counts on the second and third tiles of the first row,
  // hence the test for at least three columns.
  const auto& rows = _board.Grid().mapRowAndCol;
  if (mask == nullptr || rows.empty() || rows[0].size() < 3) return;
  const float w = _board.Grid()._tileItemSize.x;
  engine::Node* second = rows[0][1]->TileBg.get();
  if (second == nullptr) return;
  // Half a tile to the right of the second tile is the border between the two. With tiles 200 wide
  // the centre moves by 100 and the radius is 240, so the hole is 480 across and takes in both
  // tiles, 400 together.
  const engine::Vec2 at = InMaskSpace(*second) + engine::Vec2{w / 2, 0};
  if (fresh) {
    mask->SetPosAndSize(at, 1.2f * w, true);
  } else {
    mask->SetPosAndSizeAnimTo(at, 1.2f * w, 0.5f);
  }
  _circleMaskObj->set_local_position({0, 0, 0});
  if (engine::Node* third = rows[0][2]->TileBg.get()) {
    // The hand hangs on the third tile, so its end is measured from there: with w = 200 the x is
    // 100 - 200 = -100, to the left, towards the second tile.
    const engine::Vec3 start = MergeDef::GetInstance().GuideHandStartPos;
    DragHand(*third, start, {100 - w, start.y, start.z});
  }
}

void GuideHints::CreateGuideWork() {
  NewPlayerGuide::SendStartEvent(3);
  // The answer is kept for the delayed half: by then the mask is up, and asking again would say
  // that it is an old one.
  const bool fresh = EnsureMask();
  CircleMask* mask = Mask();
  if (mask == nullptr) return;
  _circleMaskObj->set_local_position({0, 0, 0});
  Later([this, fresh] { PointAtIdleItem(fresh); });
}

void GuideHints::PointAtIdleItem(bool fresh) {
  CircleMask* mask = Mask();
  if (mask == nullptr) return;
  const MergeDef& def = MergeDef::GetInstance();
  const float w = _board.Grid()._tileItemSize.x;
  MergeMapTile* target = nullptr;
  // The walk goes on over the whole grid; the null test keeps the first idle tile it met.
  _board.Grid().ForEachTile([&](MergeMapTile& tile) {
    if (target == nullptr && IsIdle(tile)) target = &tile;
  });
  if (target == nullptr || target->TileBg.get() == nullptr) return;
  // The hole is raised and made larger than a tile to show the way up as well. On the full-screen
  // layout with w = 200 the radius is 320 and the lift 200, so the hole reaches from 120 below the
  // tile's centre to 520 above it. The hand's slide ends at y 300, inside that span.
  const engine::Vec2 lift = def.IsFuLLScreen ? engine::Vec2{0, 200} : engine::Vec2{0, 220};
  const float radius = (def.IsFuLLScreen ? 1.6f : 1.4f) * w;
  const engine::Vec2 at = InMaskSpace(*target->TileBg) + lift;
  if (fresh) {
    mask->SetPosAndSize(at, radius, true);
  } else {
    mask->SetPosAndSizeAnimTo(at, radius, 1);
  }
  const engine::Vec3 start = def.GuideHandStartPos;
  DragHand(*target->TileBg, start, {start.x, 300, start.z});
}

void GuideHints::CreateGuideCoinTip() {
  NewPlayerGuide::SendStartEvent(4);
  EnsureMask();
  CircleMask* mask = Mask();
  if (mask != nullptr) {
    _circleMaskObj->set_local_position({0, 0, 0});
    // The running animation is killed here, since a tween left from the step before would open the
    // hole again. With radius 0 and the lowered top edge, the board part is dark and the scene
    // above it clear.
    mask->SetPosAndSize({0, 0}, 0, true);
    mask->SetBgSize({0, (1 - MergeDef::GetInstance().ShowGameViewPortY) * kLayoutHeight});
  }
  Forms().ShowUIForms(GameUIDef::MERGE_GUIDE_COIN_TIP_LAYER, kUiBundle);
}

void GuideHints::CreateGuideWorkBack() {
  NewPlayerGuide::SendStartEvent(5);
  Later([this] { CreateGuideWorkBackNow(); });
}

void GuideHints::CreateGuideWorkBackNow() {
  const bool fresh = EnsureMask();
  CircleMask* mask = Mask();
  if (mask == nullptr) return;
  // A kept mask may still have the lowered top edge of the coin step, so it is stretched over the
  // whole screen again before the hole moves.
  if (!fresh) mask->SetBgSize({0, 0});
  _circleMaskObj->set_local_position({0, 0, 0});
  MergeMapTile* target = nullptr;
  _board.Grid().ForEachTile([&](MergeMapTile& tile) {
    if (target == nullptr && tile.ItemState == MergeItemState::WORK) target = &tile;
  });
  if (target == nullptr || target->TileBg.get() == nullptr) return;
  const float w = _board.Grid()._tileItemSize.x;
  // For a square tile 200 wide the radius is 160, more than the 141 from its centre to a corner,
  // so the whole tile shows.
  const engine::Vec2 at = InMaskSpace(*target->TileBg);
  if (fresh) {
    mask->SetPosAndSize(at, 0.8f * w, true);
  } else {
    // The coin step leaves the hole at radius 0, and a tween from there would grow out of nothing.
    // So it jumps to 800 at the form's middle and closes in on the tile.
    mask->SetPosAndSizeAnim({0, 0}, 800, at, 0.8f * w, 0.5f);
  }
  _guideHand->Show(*target->TileBg, "helphand", MergeDef::GetInstance().GuideHandStartPos, 1);
}

void GuideHints::CreateGuideClickAgain() {
  NewPlayerGuide::SendStartEvent(6);
  Later([this] { CreateGuideClickAgainNow(); });
}

void GuideHints::CreateGuideClickAgainNow() {
  const bool fresh = EnsureMask();
  CircleMask* mask = Mask();
  if (mask == nullptr) return;
  _circleMaskObj->set_local_position({0, 0, -1000});
  MergeMapTile* target = nullptr;
  // Takes the first boxed item of level 2 in the grid's order; an idle item of that level does not
  // count. With none, the mask stays up but neither hole nor hand is moved.
  _board.Grid().ForEachTile([&](MergeMapTile& tile) {
    if (target == nullptr && IsBox(tile) && LevelOf(tile) == GameDef::LV_2) target = &tile;
  });
  if (target == nullptr || target->TileBg.get() == nullptr) return;
  const float w = _board.Grid()._tileItemSize.x;
  const engine::Vec2 at = InMaskSpace(*target->TileBg);
  if (fresh) {
    mask->SetPosAndSize(at, 0.8f * w, true);
  } else {
    mask->SetPosAndSizeAnimTo(at, 0.8f * w, 0.5f);
  }
  _guideHand->Show(*target->TileBg, "helphand", MergeDef::GetInstance().GuideHandStartPos, 1);
}

void GuideHints::CreateGuideMergeAgain2() {
  NewPlayerGuide::SendStartEvent(7);
  Later([this] { CreateGuideMergeAgain2Now(); });
}

void GuideHints::CreateGuideMergeAgain2Now() {
  MergeMapTile* first = nullptr;
  MergeMapTile* second = nullptr;
  MergeMapTile* working = nullptr;
  // One walk collects the first two idle items of level 2 and the first one at work. The pair is
  // preferred; with fewer than two idle, the hand is put on the working item instead and the mask
  // is left as it is.
  _board.Grid().ForEachTile([&](MergeMapTile& tile) {
    if (LevelOf(tile) != GameDef::LV_2) return;
    if (IsIdle(tile)) {
      if (first == nullptr) {
        first = &tile;
      } else if (second == nullptr) {
        second = &tile;
      }
    } else if (tile.ItemState == MergeItemState::WORK && working == nullptr) {
      working = &tile;
    }
  });
  if (first != nullptr && second != nullptr && first->TileBg.get() != nullptr) {
    const bool fresh = EnsureMask();
    CircleMask* mask = Mask();
    if (mask == nullptr) return;
    const float w = _board.Grid()._tileItemSize.x;
    const engine::Vec2 at = InMaskSpace(*first->TileBg) + engine::Vec2{w / 2, 0};
    if (fresh) {
      mask->SetPosAndSize(at, 1.2f * w, true);
    } else {
      mask->SetPosAndSizeAnimTo(at, 1.2f * w, 0.5f);
    }
    _circleMaskObj->set_local_position({0, 0, 0});
    const engine::Vec3 start = MergeDef::GetInstance().GuideHandStartPos;
    // Points from the second tile to the first, so it is subtracted to slide towards the second.
    // With the tiles at x 100 and 300 it is -200, and the hand ends 160 to the right of its start,
    // four fifths of the way.
    const engine::Vec3 apart = first->TileBg->local_position() - second->TileBg->local_position();
    DragHand(*first->TileBg, start, start - apart * 0.8f);
    return;
  }
  if (working != nullptr && working->TileBg.get() != nullptr) {
    _guideHand->Show(*working->TileBg, "helphand", MergeDef::GetInstance().GuideHandStartPos, 1);
  }
}

void GuideHints::CreateGuideSwipeScene() {
  NewPlayerGuide::SendStartEvent(8);
  LowerPartMask();
  Forms().ShowUIForms(GameUIDef::MERGE_GUIDE_SWIPE_SCENE_LAYER, kUiBundle);
}

// Sends no start event. A mask that is already up keeps its size and hole, such as the one the
// swipe step has set; LowerPartMask is for when there is none.
void GuideHints::CreateGuideRotateScene() {
  if (_circleMaskObj.get() == nullptr) LowerPartMask();
  Forms().ShowUIForms(GameUIDef::MERGE_GUIDE_ROTATE_SCENE_LAYER, kUiBundle);
}

void GuideHints::CreateGuideFixScene() {
  NewPlayerGuide::SendStartEvent(9);
  if (_circleMaskObj.get() == nullptr) LowerPartMask();
  engine::Node* hud = FormNode("Gamemainlayer");
  engine::Node* button = hud == nullptr ? nullptr : hud->FindDescendant("fixscenebt");
  // The camera button stands at the screen's right edge: the hand comes from its lower left,
  // tilted towards it, so that it stays on the screen.
  if (button != nullptr && _guideHand->Show(*button, "helphand", {-100, -107, -1000}, 1)) {
    _guideHand->Hand()->set_local_euler_angles({0, 0, -38});
  }
}

// The pause and the tip come before the button is looked up, so both stay in force even when it is
// not found. Nothing in this class resumes the scene.
void GuideHints::CreateGuideShop() {
  SceneCtrl().PauseSceneCtrl(true);
  NewPlayerGuide::SendStartEvent(10);
  CreatGuideTip(18);
  engine::Node* bar = FormNode("GameBottomLayer");
  engine::Node* button = bar == nullptr ? nullptr : bar->FindDescendant("shopbt");
  if (button == nullptr) return;
  EnsureMask();
  if (CircleMask* mask = Mask()) {
    // The centre stays on the button throughout; just the radius changes, from 800 to 175.
    const engine::Vec2 p = InMaskSpace(*button);
    mask->SetPosAndSizeAnim(p, 800, p, 175, 0.5f);
    _circleMaskObj->set_local_position({0, 0, -1000});
  }
  if (_guideHand->Show(*button, "helphand", {-130, 82, -1000}, 1)) {
    _guideHand->Hand()->set_local_euler_angles({0, 0, 212});
  }
}

// The hole is not aimed at this button: a mask made here stays closed over the board part, and the
// hand alone points at the target.
void GuideHints::CreateGuideBouns() {
  NewPlayerGuide::SendStartEvent(11);
  CreatGuideTip(22);
  if (_circleMaskObj.get() == nullptr) LowerPartMask();
  engine::Node* hud = FormNode("Gamemainlayer");
  engine::Node* button = hud == nullptr ? nullptr : hud->FindDescendant("videobonus");
  if (button != nullptr && _guideHand->Show(*button, "helphand", {-120, -100, -1000}, 1)) {
    _guideHand->Hand()->set_local_euler_angles({0, 0, -56});
  }
}

void GuideHints::CreateGuideRemove() {
  NewPlayerGuide::SendStartEvent(13);
  Later([this] { CreateGuideRemoveNow(); });
}

void GuideHints::CreateGuideRemoveNow() {
  GameFrameWork::Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 5);
  CreatGuideTip(25);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.CanRandItem = false;
  MergeMapTile* target = nullptr;
  MergeMapTile* tapFirst = nullptr;
  // Both candidates come from one walk: the first idle tile, and the first that is at work or
  // boxed, kept in reserve.
  _board.Grid().ForEachTile([&](MergeMapTile& tile) {
    if (target == nullptr && IsIdle(tile)) target = &tile;
    if (tapFirst == nullptr && (tile.ItemState == MergeItemState::WORK || IsBox(tile))) {
      tapFirst = &tile;
    }
  });
  // Only the chosen item reacts at this step and nothing else brings a new one: with no item
  // standing idle, the first one that a tap makes idle (called back from work, or a box opened)
  // is chosen, so that the step can always be done.
  if (target == nullptr) target = tapFirst;
  if (target == nullptr || target->TileBg.get() == nullptr) return;
  // Stored once a target is certain, so a board without one leaves the old values. The broadcast,
  // the tip and CanRandItem have already taken effect by then.
  state.GuideMustDragX = target->MapIndex_x;
  state.GuideMustDragY = target->MapIndex_y;
  SceneCtrl().PauseSceneCtrl(true);
  const engine::Vec3 start = MergeDef::GetInstance().GuideHandStartPos;
  // This end, 50 right of the start and 100 below it, serves when the button is not found.
  // Otherwise the button's position is taken into the tile's space, where the hand lives, and
  // shifted by the same amount: a button at (300, -900) from the tile gives (350, -1000).
  engine::Vec3 to = start + engine::Vec3{50, -100, 0};
  if (engine::Node* remove = _board.node().parent() != nullptr
                                 ? _board.node().parent()->FindDescendant("removebt")
                                 : nullptr) {
    to = target->TileBg->InverseTransformPoint(remove->position()) + engine::Vec3{50, -100, 0};
  }
  // The hand template paints above the masks by its own order.
  DragHand(*target->TileBg, start, to);
  EnsureMask();
  if (CircleMask* mask = Mask()) {
    const engine::Vec2 at = InMaskSpace(*target->TileBg);
    mask->SetPosAndSizeAnim(at, 800, at, 0.8f * _board.Grid()._tileItemSize.x, 0.5f);
    _circleMaskObj->set_local_position({0, 0, -250});
  }
}

void GuideHints::CreatGuideTip(int type) {
  struct Tip {
    int type;
    std::string_view name;
    bool onForms;
    engine::Vec3 at;  // x is a share of the visible width when the tip sits on the board
    std::string_view text;
  };
  // One row per tip, found by its type; a type without a row makes no tip. On the board, 0.5 with
  // a visible width of 1080 puts the tip at x = 540. Rows with onForms set hang on the board's
  // parent and their x is used as it stands. The y is used unscaled in both cases.
  static constexpr Tip kTips[] = {
      {1, "guideclicktip", false, {0.5f, 1075.2f, 1000}, "guide_tip_1"},
      {2, "guidemergetip", false, {0.5f, 1075.2f, 1000}, "guide_tip_2"},
      {3, "guideworktip", false, {0.5f, 288, 1000}, "guide_tip_3"},
      {6, "guideworkbacktip", false, {0.5f, 1075.2f, 1000}, "guide_tip_6"},
      {7, "guidequickbuytip", false, {0.5f, 288, 1000}, "guide_tip_7"},
      {16, "guideresetscenetip", false, {0.5f, 1440, 1000}, "guide_tip_16"},
      {18, "guidetoshoptip", true, {0, -480, -200}, "guide_tip_18"},
      {19, "guideshopbuytip", false, {0.5f, 1152, 1000}, "guide_tip_19"},
      {22, "guideclickbounstip", true, {0, -96, -300}, "guide_tip_22"},
      {23, "guidefreebonustip", false, {0.5f, 864, -300}, "guide_tip_23"},
      {25, "guideremovetip", false, {0.5f, 1152, -300}, "guide_tip_25"},
  };
  const Tip* tip = nullptr;
  for (const Tip& t : kTips) {
    if (t.type == type) tip = &t;
  }
  if (tip == nullptr) return;
  engine::Node* parent = tip->onForms ? _board.node().parent() : &_board.node();
  if (parent == nullptr) return;
  engine::Node* panel =
      BoardServices::GetInstance().Templates().Make("merge_guide", tip->name, parent);
  if (panel == nullptr) return;
  const MergeDef& def = MergeDef::GetInstance();
  engine::Vec3 at = tip->at;
  if (!tip->onForms) at.x *= def.VisibleWidth;
  panel->set_local_position(at);
  const float scale = (type == 23 && def.IsFuLLScreen) ? 0.85f : 1.0f;
  panel->set_local_scale(engine::Vec3(scale));
  if (engine::Node* text = panel->FindDescendant("tip_str_1")) {
    if (auto* label = text->GetComponent<engine::Text>()) {
      label->text = GameFrameWork::LauguageMgr::GetInstance().ShowText(tip->text);
    }
  }
  // On the tall layout the board stands lower against the popups: the boost tip drops below
  // the HUD's button, and the free-boost tip rises onto the boost dialog's own line.
  if ((type == 22 || type == 23) && def.IsFuLLScreen) {
    const engine::Vec2 shift = type == 22 ? engine::Vec2{0, -200} : engine::Vec2{0, 107};
    for (const char* child : {"tip_str_1", "bg"}) {
      engine::Node* part = panel->FindDescendant(child);
      auto* rect = part != nullptr ? part->GetComponent<engine::RectTransform>() : nullptr;
      if (rect == nullptr) continue;
      // This replaces the child's own anchored position and is not added to it, so text and
      // background end up at the same offset.
      rect->set_anchored_position(shift);
      if (type != 22) continue;
      engine::Vec3 at = part->local_position();
      at.z = -1000;
      part->set_local_position(at);
    }
  }
  // Just the Ref changes here; a tip from before is not destroyed, so DestroyTip has to run first
  // when one is still standing.
  _guideTip = panel;
}

void GuideHints::CreateNoClickGuide() {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  if (state.CurLayerIndex != GameUIDef::MAIN) return;
  const engine::Vec3 start = MergeDef::GetInstance().GuideHandStartPos;
  // Levels are tried from the lowest up, with a full walk of the board for each, so the lowest
  // level that has two idle items wins. With idle items of levels 3, 1 and 3, level 1 finds a
  // single item, level 2 none, and level 3 gives the pair.
  for (int level = GameDef::LV_1; level <= kIdleHintTopLevel; ++level) {
    MergeMapTile* first = nullptr;
    MergeMapTile* second = nullptr;
    _board.Grid().ForEachTile([&](MergeMapTile& tile) {
      if (second != nullptr || !IsIdle(tile) || LevelOf(tile) != level) return;
      (first == nullptr ? first : second) = &tile;
    });
    if (second == nullptr || first->TileBg.get() == nullptr) continue;
    _extraGuideIndex = 1;
    const engine::Vec3 apart = first->TileBg->local_position() - second->TileBg->local_position();
    _extraGuideHand->ShowDrag(*first->TileBg, "helphand", start, start - apart * 0.8f);
    return;
  }
  // The quick buy is suggested when a tile is free to receive the item and the coins cover the
  // level 1 price in the current scene. Coins equal to the price are enough.
  bool room = false;
  _board.Grid().ForEachTile(
      [&](MergeMapTile& tile) { room = room || tile.ItemState == MergeItemState::NO_ITEM; });
  const MergeCoin price = state.GetShopItemPrice(GameDef::LV_1, state.CurSceneIndex);
  engine::Node* bar = FormNode("GameBottomLayer");
  engine::Node* quick = bar == nullptr ? nullptr : bar->FindDescendant("quickbuy");
  if (room && !(state.GetPlayerCoins() < price) && quick != nullptr) {
    _extraGuideIndex = 2;
    if (_extraGuideHand->Show(*quick, "helphand", {255, 25, -1000}, 1)) {
      _extraGuideHand->Hand()->set_local_euler_angles({0, 0, 38});
    }
    return;
  }
  // The last choice sets no index, so ExtraGuideIndex() keeps its value, which is 0 after
  // RemoveNoClickGuide.
  MergeMapTile* idle = nullptr;
  _board.Grid().ForEachTile([&](MergeMapTile& tile) {
    if (idle == nullptr && IsIdle(tile)) idle = &tile;
  });
  if (idle == nullptr || idle->TileBg.get() == nullptr) return;
  // The slide grows with the tile's row index, by 100 a row: index 0 ends at y 450, index 2 at 100
  // * 3 + 350 = 650.
  const float row = static_cast<float>(idle->MapIndex_y + 1);
  _extraGuideHand->ShowDrag(*idle->TileBg, "helphand", start, {start.x, 100 * row + 350, start.z});
}

void GuideHints::RemoveNoClickGuide() {
  _extraGuideIndex = 0;
  _extraGuideHand->Remove();
}

}  // namespace GameProject
