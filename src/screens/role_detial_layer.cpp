/*
 * Stages the reveal of a new worker: SetNewRoleIndex makes the model and fills in its texts, then
 * Start runs a tween sequence that brings in the icon, the panel, the bars and the button. Two
 * delayed calls run beside the sequence for the model's clip, the ribbons and the backdrop.
 * SetNewRoleIndex has to come first, since Start looks for the animator in the model it made.
 * Start shuts CanClick and the sequence's last callback opens it; until then CloseFunc turns
 * presses away.
 */
#include "screens/role_detial_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "framework/shared_random.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;

const engine::Vec3 kModelPlace{0, 300, -400};

// The bars, their titles and the item table column each shows.
struct Bar {
  const char* bar;
  const char* title;
  const char* textId;
  int property;
};
// The order of the entries is the order in which the bars fill. Start's callbacks keep references
// into this table.
constexpr Bar kBars[] = {
    {"speedprog", "speedtile", "new_miner_speed", 4},
    {"miningprog", "miningtile", "new_miner_mining", 5},
    {"transportprog", "transporttitle", "new_miner_transport", 6},
    {"valueprog", "valuetitle", "new_miner_earning", 7},
};

// The reveal, in seconds.
constexpr float kFirstBeat = 0.05f;
constexpr float kIconPop = 0.1f;
constexpr float kModelShow = 0.5f;
constexpr float kPanelPop = 0.2f;
constexpr float kBarPop = 0.1f;
constexpr float kBeforeBars = 0.2f;
constexpr float kBetweenBars = 0.1f;
constexpr float kBeforeButton = 0.3f;
constexpr float kButtonPop = 0.2f;
constexpr float kFillSeconds = 0.9f;
constexpr float kRibbonsAfter = 0.05f;
constexpr float kBackdropAfter = 0.15f;
constexpr int kIdleVariants = 3;
// The tutorial step the reveal of the first level-2 worker belongs to.
constexpr int kGuideStep = 4;

void SetActiveIfAny(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

}  // namespace

void RoleDetialLayer::Awake() { ScreenDisplay::Apply(*this); }

void RoleDetialLayer::SetNewRoleIndex(int index) {
  roleType = index;
  iconRoot = FindTheChildNode(node(), "icon");
  if (iconRoot != nullptr) {
    iconRoot->set_local_scale(engine::Vec3(kIconStartScale));
    // The model is made as a child of the icon, so when the icon grows from its start scale the
    // model grows with it. Without an icon node role stays null, and the code below and in Start
    // allows for that.
    role = BoardServices::GetInstance().Templates().Make(
        kBoardBundle, "RoleItem_" + std::to_string(index), iconRoot);
  }
  if (role != nullptr) {
    // The template is a board item. Its item component is switched off because here the model is
    // only on show.
    if (auto* item = role->GetComponent<MergeBaseItem>()) item->set_enabled(false);
    role->set_local_position(kModelPlace);
    role->set_local_rotation(engine::Quat(1, 0, 0, 0));
    role->set_local_scale(engine::Vec3(kModelScale));
  }
  if (engine::Node* lv = FindTheChildNode(node(), "lvstr")) {
    if (auto* text = lv->GetComponent<engine::Text>()) text->text = "LV " + std::to_string(index);
  }
  if (engine::Node* name = FindTheChildNode(node(), "nameStr")) {
    if (auto* text = name->GetComponent<engine::Text>()) {
      text->text = MergeGlobalData::GetInstance().GetItemShowName(index, true);
    }
  }
}

void RoleDetialLayer::Start() {
  _front.Begin(*this, {.index = GameUIDef::NEWMINER, .pausesScene = true});
  MergeGlobalData::GetInstance().CanClick = false;

  RigisterButtonObjectEvent(
      "okbt", [this](engine::Node& bt) { CloseFunc(bt); }, true, engine::Vec3(1),
      GameFrameWork::EventTriggerType::ONCLICK);
  ShowTextOn(node(), "titleStr", "new_miner_title");
  for (const Bar& bar : kBars) ShowTextOn(node(), bar.title, bar.textId);
  ShowTextOn(node(), "okstr", "bt_ok");
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (engine::Node* root = FindTheChildNode(node(), "root")) {
      root->set_local_scale(MergeDef::GetInstance().FullScreenScale);
    }
  }

  if (role != nullptr) {
    // The animator sits on a child of the model. If either is missing, _roleAnimator stays null
    // and the worker simply stands without clips.
    if (engine::Node* model = role->FindChild(MergeDef::RoleItemName)) {
      _roleAnimator = model->GetComponent<engine::Animator>();
    }
  }
  detailbg = FindTheChildNode(node(), "detailbg");
  // The panel is scaled to zero rather than switched off, so the later grow call only has to scale
  // it up to 1.
  if (detailbg != nullptr) detailbg->set_local_scale(engine::Vec3(0));

  const auto grow = [this](std::string_view name, float seconds) {
    if (engine::Node* target = FindTheChildNode(node(), name)) {
      engine::Tween::Scale(*target, 1, seconds);
    }
  };
  const auto sound = [] { ScreenServices::GetInstance().PlaySound(GameDef::audio_ui_level_up_02); };
  // The callbacks take no time of their own; each interval leaves room for the tween started
  // before it. The icon starts at 0.05 s, the panel at 0.65, the bars pop in at 0.85 and fill from
  // 1.15, 1.25, 1.35 and 1.45, and the button comes at 1.75. The callbacks hold grow and sound by
  // value because they run after Start has returned.
  engine::Sequence reveal = engine::Tween::Sequence(*this);
  reveal.AppendInterval(kFirstBeat)
      .AppendCallback([this] {
        if (iconRoot != nullptr) engine::Tween::Scale(*iconRoot, 1, kIconPop);
      })
      .AppendInterval(kIconPop + kModelShow)
      .AppendCallback([grow, sound] {
        sound();
        grow("detailbg", kPanelPop);
      })
      .AppendInterval(kPanelPop)
      .AppendCallback([this, grow] {
        SetActiveIfAny(FindTheChildNode(node(), "rootpro"), true);
        for (const Bar& bar : kBars) grow(bar.bar, kBarPop);
        grow("lvstr", kBarPop);
      })
      .AppendInterval(kBarPop + kBeforeBars);
  for (std::size_t i = 0; i < std::size(kBars); ++i) {
    if (i > 0) reveal.AppendInterval(kBetweenBars);
    const Bar& bar = kBars[i];
    // The reference names an element of the constant table, not a loop local, so it is still valid
    // when the callback runs.
    reveal.AppendCallback([this, &bar] { Fill(bar.bar, bar.property); });
  }
  reveal.AppendInterval(kBeforeButton).AppendCallback([this, sound] {
    if (engine::Node* ok = FindTheChildNode(node(), "okbt")) {
      ok->SetActive(true);
      // The button is set to zero scale as soon as it is switched on, so it grows from nothing
      // instead of showing at full size first.
      ok->set_local_scale(engine::Vec3(0));
      engine::Tween::Scale(*ok, 1, kButtonPop);
    }
    sound();
    // Presses count from the moment the button begins to grow. The last bar, started 0.3 s earlier
    // with a fill of 0.9 s, is still moving then.
    MergeGlobalData::GetInstance().CanClick = true;
  });

  // This fires at 0.05 s, together with the icon's growth; the backdrop follows at 0.15 s, when
  // the icon has reached full size.
  Invoke(kRibbonsAfter, [this] {
    if (_roleAnimator != nullptr) _roleAnimator->SetTrigger("mergeshow");
    SetActiveIfAny(FindTheChildNode(node(), "caidai"), true);
  });
  Invoke(kBackdropAfter,
         [this] { SetActiveIfAny(FindTheChildNode(node(), "merge_new_role_bg"), true); });
}

void RoleDetialLayer::Fill(std::string_view bar, int property) {
  if (engine::Node* progress = FindTheChildNode(node(), bar)) SetProgress(property, *progress);
}

void RoleDetialLayer::SetProgress(int index, engine::Node& progress) {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  // The table value is used as the fill amount without any scaling, so 0.6 fills the bar to 60
  // percent.
  const auto value = static_cast<float>(data.GetRoleProperty(
      data.CurSceneIndex, static_cast<GameDef::MergeItemType>(roleType), index));
  engine::Node* cur = FindTheChildNode(progress, "cur1");
  engine::Image* image = cur != nullptr ? cur->GetComponent<engine::Image>() : nullptr;
  if (image == nullptr) return;
  // The tween starts from whatever fill the bar has at that moment. The easing covers most of the
  // distance early and then slows down.
  engine::Tween::To(
      *this, [image] { return image->fill_amount; }, [image](float v) { image->fill_amount = v; },
      value, kFillSeconds)
      .Ease(engine::Easing::OutExpo);
}

void RoleDetialLayer::Update(float) { RoleAnimEvent(); }

// Each time the model has stood still to the end of its clip it fidgets in one of three ways.
void RoleDetialLayer::RoleAnimEvent() {
  if (_roleAnimator == nullptr || !_roleAnimator->active_and_enabled()) return;
  // A normalized time of 1 means the clip has played through once. While a fidget plays, the state
  // is no longer "stand", so no other is picked until the model is back in it.
  if (!_roleAnimator->CurrentStateIs("stand") || _roleAnimator->normalized_time() < 1) return;
  // The upper bound is exclusive: Int(1, 4) yields 1, 2 or 3, matching the triggers "idle_1" to
  // "idle_3".
  const int variant = GameFrameWork::SharedRandom().Int(1, kIdleVariants + 1);
  _roleAnimator->SetTrigger("idle_" + std::to_string(variant));
}

void RoleDetialLayer::CloseFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // The back key comes through here too, so it cannot cut the reveal short either.
  if (!_front.Open() || !data.CanClick) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  // The form is finished before the tutorial message is sent, so whatever the next step does, this
  // form no longer counts as open.
  _front.Finish(*this);
  if (data.IfNewPlayerGuide && data.GetNewPlayerGuide() == kGuideStep) {
    Messenger::Broadcast(MergeMsg::MSG_GUIDE_4);
  }
}

void RoleDetialLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  CloseFunc(node());
}

}  // namespace GameProject
