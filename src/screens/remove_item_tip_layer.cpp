/*
 * Puts one question about a board item and broadcasts the answer together with the item; deleting
 * it or putting it back is left to the listeners. SetRemoveItem and SetGuide have to come before
 * Start, which reads both once to fill in the level, the portrait and the tutorial look. The
 * buttons and the back key meet in Answer, which shuts CanClick, and DelayClose opens it again.
 */
#include "screens/remove_item_tip_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/sys_define.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/in_out_show_anim.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;
namespace Sys = GameFrameWork::SysDefine;

constexpr std::string_view kUiAtlas = "game_mergetex_1";
constexpr std::string_view kRoleAtlas = "role_item_tex";
// The hand points at the no-thanks button from below its right end, in front of the dialog.
const engine::Vec3 kHandPlace{130, -159, -1000};

const engine::SpriteData* Sprite(std::string_view bundle, std::string_view atlas,
                                 std::string_view name) {
  return GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(bundle, atlas, name, false, true,
                                                                   false);
}

// A missing node, image or sprite leaves the picture as it was laid out. Native size is asked for
// the portrait, while the tutorial's button picture keeps the size of its node.
void SetSprite(engine::Node* node, const engine::SpriteData* sprite, bool nativeSize) {
  engine::Image* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
  if (image == nullptr || sprite == nullptr) return;
  image->sprite = sprite;
  if (nativeSize) image->SetNativeSize();
}

}  // namespace

void RemoveItemTipLayer::Awake() { ScreenDisplay::Apply(*this); }

void RemoveItemTipLayer::SetRemoveItem(MergeBaseItem* tmpItem) { removeItem = tmpItem; }

void RemoveItemTipLayer::SetGuide() { _ifGuide = true; }

void RemoveItemTipLayer::Start() {
  _front.Begin(*this, {.index = GameUIDef::REMOVETIP, .pausesScene = true});

  ShowTextOn(node(), "titleStr", "remove_tip_title");
  ShowTextOn(node(), "okstr", "bt_yes");
  ShowTextOn(node(), "cancelstr", "bt_nothanks");
  ShowTextOn(node(), "tipStr1", "remove_tip_1");
  RigisterButtonObjectEvent(
      "okbt", [this](engine::Node& bt) { OkFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "cancelbt", [this](engine::Node& bt) { CancelFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);

  if (const MergeBaseItem* item = removeItem.get()) {
    // The item type's number serves as the level and as part of the sprite name: type 3 shows "3"
    // and loads "role_3".
    const int level = static_cast<int>(item->BaseItemType());
    if (engine::Node* lv = FindTheChildNode(node(), "lvstr")) {
      if (auto* text = lv->GetComponent<engine::Text>()) text->text = std::to_string(level);
    }
    SetSprite(
        FindTheChildNode(node(), "roleIcon"),
        Sprite(Sys::MERGE_WORKER_TEX_PATH_DEFAULT, kRoleAtlas, "role_" + std::to_string(level)),
        true);
  }
  // The yes button only changes its picture here and stays registered; OkFunc is what ignores its
  // presses.
  if (_ifGuide) {
    SetSprite(FindTheChildNode(node(), "okbt"),
              Sprite(Sys::UILAYER_TEX_PATH_DEFAULT, kUiAtlas, "tip_cancel_bt"), false);
    if (engine::Node* cancel = FindTheChildNode(node(), "cancelbt")) {
      _guidehandTween.Show(*cancel, "helphand", kHandPlace, 1);
    }
  }
}

void RemoveItemTipLayer::OkFunc(engine::Node&) {
  // Returning before Answer leaves both gates as they were, so after a press on yes the dialog
  // still accepts no thanks.
  if (_ifGuide) return;
  Answer(true);
}

void RemoveItemTipLayer::CancelFunc(engine::Node&) { Answer(false); }

// The gate stays shut from the answer until the dialog is gone, so each answer is sent once.
void RemoveItemTipLayer::Answer(bool remove) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // The order matters because StartClosing changes state. If it ran first, a press refused by
  // CanClick would already have marked the form as closing, and no later press could answer or
  // close it.
  if (!data.CanClick || !_front.StartClosing()) return;
  data.CanClick = false;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  if (remove) {
    // The answer goes out before the out animation starts, so listeners do not wait for the dialog
    // to fade.
    Messenger::Broadcast(MergeMsg::MSG_REMOVE_MERGE_ITEM, removeItem.get());
  } else {
    Messenger::Broadcast(MergeMsg::MSG_REMOVE_MERGE_ITEM_CANCEL, removeItem.get());
  }
  InOutShowAnim* anim = node().GetComponent<InOutShowAnim>();
  if (anim == nullptr) {
    DelayClose();
    return;
  }
  Invoke(anim->OutScene(), [this] { DelayClose(); });
}

void RemoveItemTipLayer::DelayClose() {
  _front.Finish(*this);
  _guidehandTween.Remove();
  // Opened last, once the form is finished and the hint hand removed, so the board takes no press
  // while the dialog is still fading.
  MergeGlobalData::GetInstance().CanClick = true;
}

void RemoveItemTipLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  // The back key counts as no thanks, which also works in the tutorial.
  CancelFunc(node());
}

}  // namespace GameProject
