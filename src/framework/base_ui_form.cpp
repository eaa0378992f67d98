/*
 * Switches a form's node on and off and, for PopUp forms, raises or cancels the shared mask in
 * step with it. The form type is read anew in each operation, so it has to be set before the first
 * display and stay the same while the form is up. Closing requests do not touch the node here;
 * they go to the form manager under the form's own name.
 */
#include "framework/base_ui_form.h"

#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/ui_mask_mgr.h"

namespace GameFrameWork {

void BaseUIForm::Display() {
  node().SetActive(true);
  if (_CurrentUIType.UIForms_Type == UIFormType::PopUp) {
    UIMaskMgr::GetInstance().SetMaskWindow(node(), _CurrentUIType.UIForm_LucencyType);
  }
}

void BaseUIForm::Hiding() {
  node().SetActive(false);
  if (_CurrentUIType.UIForms_Type == UIFormType::PopUp) {
    UIMaskMgr::GetInstance().CancelMaskWindow();
  }
}

void BaseUIForm::Redisplay() {
  node().SetActive(true);
  if (_CurrentUIType.UIForms_Type == UIFormType::PopUp) {
    UIMaskMgr::GetInstance().SetMaskWindow(node(), _CurrentUIType.UIForm_LucencyType);
  }
  RedisplaySet();
}

void BaseUIForm::Freeze() { node().SetActive(false); }

void BaseUIForm::Remove() {
  if (_CurrentUIType.UIForms_Type == UIFormType::PopUp) {
    UIMaskMgr::GetInstance().CancelMaskWindow();
  }
  // Comes last because the form is a component of the node being destroyed; nothing here uses the
  // form afterwards.
  world().Destroy(&node());
}

// The handler is moved into one slot of the control's listener and replaces what that slot held,
// while the other slots keep theirs. The press animation is set on each successful binding,
// whichever slot was chosen.
void BaseUIForm::RigisterButtonObjectEvent(std::string_view buttonName,
                                           EventTriggerListener::eventFunc delHandle,
                                           bool ifHaveBtAnimTmp, engine::Vec3 btSc,
                                           EventTriggerType type) {
  engine::Node* control = SceneNodeHelper::FindTheChildNode(node(), buttonName);
  if (control == nullptr) return;
  EventTriggerListener& listener = EventTriggerListener::Get(*control);
  switch (type) {
    case EventTriggerType::ONCLICK:
      listener.onClick = std::move(delHandle);
      break;
    case EventTriggerType::ONDOWN:
      listener.onDown = std::move(delHandle);
      break;
    case EventTriggerType::ONENTER:
      listener.onEnter = std::move(delHandle);
      break;
    case EventTriggerType::ONEXIT:
      listener.onExit = std::move(delHandle);
      break;
    case EventTriggerType::ONUP:
      listener.onUp = std::move(delHandle);
      break;
    case EventTriggerType::ONSELECT:
      listener.onSelect = std::move(delHandle);
      break;
    case EventTriggerType::ONUPDATESELECT:
      listener.onUpdateSelect = std::move(delHandle);
      break;
  }
  listener.SetBtObj(*control, ifHaveBtAnimTmp, btSc);
}

// Only the first dot counts: "Game.ShopForm" gives "ShopForm" and "A.B.C" gives "B.C". A form
// without a registered type gives an empty name. The result must equal the name the manager knows
// the form by, since both closing calls pass it on.
std::string BaseUIForm::FormName() const {
  if (type() == nullptr) return {};
  const std::string& full = type()->name;
  const std::size_t dot = full.find('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

void BaseUIForm::CloseUIForm() { UIManager::GetInstance().CloseUIForms(FormName()); }

void BaseUIForm::RemoveUIForm() { UIManager::GetInstance().CloseUIFormsAndClearCatch(FormName()); }

}  // namespace GameFrameWork
