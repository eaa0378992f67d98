/*
 * Turns a form name into a live screen and keeps the books on it. ShowUIForms takes the form from
 * the cache or loads it, ShowByMode records it in the shown table or on the stack, and a form that
 * was newly shown may register for the back key. Close undoes this in turn: cache entry, back
 * message, then the table or stack of its show mode. All the books hold references that read null
 * once a form is destroyed, so each use checks them first.
 */
#include "framework/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/run_scope.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_mask_mgr.h"

namespace GameFrameWork {
namespace {

struct ManagerInstance {
  engine::Ref<UIManager> instance;
};

std::string BackMessageOf(std::string_view name) {
  return std::string(name) + std::string(SysDefine::BACK_LAYER_MSG);
}

}  // namespace

// Needs a current World when the manager has to be made. The slot's reference reads null after the
// component is destroyed, and the next call then makes a new manager.
UIManager& UIManager::GetInstance() {
  ManagerInstance& slot = RunInstance<ManagerInstance>();
  if (UIManager* existing = slot.instance.get()) return *existing;
  engine::Node& node = engine::World::Current()->NewNode("_UIManager");
  UIManager& made = node.AddComponent<UIManager>();
  slot.instance = made;
  return made;
}

void UIManager::Awake() {
  if (const auto* canvas = ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
          SysDefine::UILAYER_PATH_DEFAULT, SysDefine::SYS_PATH_CANVAS, false, true, false)) {
    world().Instantiate(*canvas, nullptr, SysDefine::SYS_PATH_CANVAS);
  }
  // Searched by tag after the canvas was instantiated, so that the new canvas can be found. If
  // there is none, the layer references stay empty and forms that are not cached cannot be made.
  engine::Node* root = world().FindWithTag(SysDefine::SYS_TAG_CANVAS);
  _TraCanvasTransfrom = root;
  if (root != nullptr) {
    _TraNormal = SceneNodeHelper::FindTheChildNode(*root, SysDefine::SYS_NORMAL_NODE);
    _TraFixed = SceneNodeHelper::FindTheChildNode(*root, SysDefine::SYS_FIXED_NODE);
    _TraPopUp = SceneNodeHelper::FindTheChildNode(*root, SysDefine::SYS_POPUP_NODE);
    _TraUIScripts = SceneNodeHelper::FindTheChildNode(*root, SysDefine::SYS_SCRIPTMANAGER_NODE);
    if (engine::Node* scripts = _TraUIScripts.get()) node().SetParent(scripts, false);
    root->KeepAcrossScenes();
  }
  const std::string registry =
      std::string(SysDefine::JSON_ROOT) + std::string(SysDefine::SYS_PATH_UIFORMS_CONFIG_INFO);
  try {
    _DicFormsPaths = ConfigManagerByJson(registry).dataStr();
  } catch (const JsonAnlysisException& e) {
    engine::LogError(e.what());
    // A registry that fails to parse costs only the entries the exception does not carry; the
    // manager goes on with the rest.
    _DicFormsPaths = e.loaded();
  }
}

engine::Node* UIManager::ShowUIForms(std::string_view uiFormName, std::string_view uiResPath) {
  if (uiFormName.empty()) return nullptr;
  const std::string name(uiFormName);
  BaseUIForm* form = nullptr;
  // A cache entry whose form was destroyed counts as a miss and is loaded again. UpdateContent
  // runs only for a form that is reused, before it is displayed, and also when it is already on
  // screen.
  if (const auto cached = _DicALLUIForms.find(name); cached != _DicALLUIForms.end()) {
    form = cached->second.get();
    if (form != nullptr) form->UpdateContent();
  }
  if (form == nullptr) form = LoadFormsToAllUIFormsCatch(name, uiResPath);
  if (form == nullptr) return nullptr;

  // Must come before ShowByMode: a ReverseChange form then finds an empty stack, freezes nothing
  // and becomes its only entry.
  if (form->CurrentUIType().IsClearStack) _StaCurrentUIForms.clear();
  // A fresh clone bears its template's name, but the stack check in ShowByMode and StackNames go
  // by the form name, so the node is renamed first.
  form->node().set_name(name);
  // A form that was already shown yields false and its back message keeps its place in the list.
  if (ShowByMode(*form, name)) RegisterBackMsg(*form, name);
  return &form->node();
}

// Returns true only if this call displayed the form. Normal and HideOther forms are looked up by
// name in the shown table, ReverseChange forms on the stack, so a second show of the same name
// changes nothing here.
bool UIManager::ShowByMode(BaseUIForm& form, const std::string& name) {
  switch (form.CurrentUIType().UIForms_ShowMode) {
    case UIFormShowMode::Normal:
      if (_DicCurrentShowUIForms.contains(name)) return false;
      _DicCurrentShowUIForms.emplace(name, form);
      form.Display();
      return true;
    case UIFormShowMode::ReverseChange: {
      const bool stacked = std::any_of(
          _StaCurrentUIForms.begin(), _StaCurrentUIForms.end(),
          [&](const FormRef& f) { return f.get() != nullptr && f->node().name() == name; });
      if (stacked) return false;
      // Only the top is frozen. With A and B on the stack, showing C freezes B and leaves A as it
      // is.
      if (!_StaCurrentUIForms.empty()) {
        if (BaseUIForm* top = _StaCurrentUIForms.back().get()) top->Freeze();
      }
      form.Display();
      _StaCurrentUIForms.emplace_back(form);
      return true;
    }
    case UIFormShowMode::HideOther:
      if (_DicCurrentShowUIForms.contains(name)) return false;
      // Everything else is hidden before the new form enters the table; otherwise this loop would
      // hide it too.
      for (auto& [shown_name, shown] : _DicCurrentShowUIForms) {
        if (BaseUIForm* f = shown.get()) f->Hiding();
      }
      for (FormRef& stacked : _StaCurrentUIForms) {
        if (BaseUIForm* f = stacked.get()) f->Hiding();
      }
      _DicCurrentShowUIForms.emplace(name, form);
      form.Display();
      return true;
  }
  return false;
}

BaseUIForm* UIManager::LoadFormsToAllUIFormsCatch(const std::string& name,
                                                  std::string_view bundle) {
  // An unregistered name and an empty template name both leave data null and end in the failure
  // branch below.
  const std::string* templateName = _DicFormsPaths.Find(name);
  const engine::NodeData* data = nullptr;
  if (templateName != nullptr && !templateName->empty()) {
    data = ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(bundle, *templateName, false,
                                                                      true, false);
  }
  engine::Node* canvas = _TraCanvasTransfrom.get();
  // templateName is dereferenced only when data is set, which implies that it is not null.
  engine::Node* clone =
      (canvas && data) ? world().Instantiate(*data, nullptr, *templateName) : nullptr;
  if (clone == nullptr) {
    engine::LogInfo(
        "_TraCanvasTransfrom==null Or goCloneUIPrefabs==null!! ,Plese Check!, 参数uiFormName=" +
        name);
    engine::LogInfo("出现不可以预估的错误，请检查，参数 uiFormName=" + name);
    return nullptr;
  }
  BaseUIForm* form = clone->GetComponent<BaseUIForm>();
  if (form == nullptr) {
    engine::LogInfo(
        "baseUiForm==null! ,请先确认窗体预设对象上是否加载了baseUIForm的子类脚本！ 参数 "
        "uiFormName=" +
        name);
    return nullptr;
  }
  engine::Node* parent = nullptr;
  switch (form->CurrentUIType().UIForms_Type) {
    case UIFormType::Normal:
      parent = _TraNormal.get();
      break;
    case UIFormType::Fixed:
      parent = _TraFixed.get();
      break;
    case UIFormType::PopUp:
      parent = _TraPopUp.get();
      break;
  }
  clone->SetParent(parent, false);
  // The form is cached inactive; displaying it is left to ShowByMode.
  clone->SetActive(false);
  // Assignment rather than emplace, because the name may still have an entry for a destroyed form,
  // which emplace would keep.
  _DicALLUIForms[name] = *form;
  return form;
}

void UIManager::CloseUIForms(std::string_view uiFormName) { Close(uiFormName, false); }

void UIManager::CloseUIFormsAndClearCatch(std::string_view uiFormName) { Close(uiFormName, true); }

void UIManager::HideOrRemove(BaseUIForm& form, bool clearCache) {
  if (clearCache) {
    form.Remove();
  } else {
    form.Hiding();
  }
}

void UIManager::Close(std::string_view uiFormName, bool clearCache) {
  if (uiFormName.empty()) return;
  const auto cached = _DicALLUIForms.find(uiFormName);
  if (cached == _DicALLUIForms.end()) return;
  // The key is copied and the form pointer taken before the erase, which destroys the map node
  // that holds both.
  const std::string name = cached->first;
  BaseUIForm* form = cached->second.get();
  // Erased before the null check, so an entry whose form is already gone leaves the cache as well.
  if (clearCache) _DicALLUIForms.erase(cached);
  if (form == nullptr) return;
  RemoveBackMsg(*form, name);
  switch (form->CurrentUIType().UIForms_ShowMode) {
    case UIFormShowMode::Normal:
      if (const auto shown = _DicCurrentShowUIForms.find(name);
          shown != _DicCurrentShowUIForms.end()) {
        _DicCurrentShowUIForms.erase(shown);
        HideOrRemove(*form, clearCache);
      }
      break;
    case UIFormShowMode::ReverseChange:
      CloseStacked(*form, clearCache);
      break;
    case UIFormShowMode::HideOther:
      CloseHideOther(*form, name, clearCache);
      break;
  }
}

// Closes the named form wherever it stands on the stack. The top form closes as a pop (the one
// below is shown again); a form further down leaves the stack, and the top keeps its mask.
void UIManager::CloseStacked(BaseUIForm& form, bool clearCache) {
  // Destroyed entries go first, so that the position test below finds the real top and the form
  // redisplayed is a live one.
  std::erase_if(_StaCurrentUIForms, [](const FormRef& f) { return f.get() == nullptr; });
  const auto at = std::find(_StaCurrentUIForms.begin(), _StaCurrentUIForms.end(), FormRef(form));
  if (at == _StaCurrentUIForms.end()) return;
  // From A, B, C, closing C redisplays B. Closing B instead leaves A, C, and C gets no Redisplay
  // since it was never covered by B.
  if (at + 1 == _StaCurrentUIForms.end()) {
    _StaCurrentUIForms.pop_back();
    HideOrRemove(form, clearCache);
    if (!_StaCurrentUIForms.empty()) {
      if (BaseUIForm* top = _StaCurrentUIForms.back().get()) top->Redisplay();
    }
    return;
  }
  _StaCurrentUIForms.erase(at);
  HideOrRemove(form, clearCache);
  // The closed form was not the last entry, so the stack cannot be empty here.
  BaseUIForm* top = _StaCurrentUIForms.back().get();
  // PopUp forms share one mask, so when one closes beneath another the mask is set again for the
  // top form, in that form's own look.
  if (top != nullptr && form.CurrentUIType().UIForms_Type == UIFormType::PopUp &&
      top->CurrentUIType().UIForms_Type == UIFormType::PopUp) {
    UIMaskMgr::GetInstance().SetMaskWindow(top->node(), top->CurrentUIType().UIForm_LucencyType);
  }
}

void UIManager::CloseHideOther(BaseUIForm& form, const std::string& name, bool clearCache) {
  const auto shown = _DicCurrentShowUIForms.find(name);
  if (shown == _DicCurrentShowUIForms.end()) return;
  // Taken out before the loop below, which would otherwise show the closing form again.
  _DicCurrentShowUIForms.erase(shown);
  HideOrRemove(form, clearCache);
  for (auto& [other_name, other] : _DicCurrentShowUIForms) {
    if (BaseUIForm* f = other.get()) f->Redisplay();
  }
  for (auto it = _StaCurrentUIForms.rbegin(); it != _StaCurrentUIForms.rend(); ++it) {
    if (BaseUIForm* f = it->get()) f->Redisplay();
  }
}

void UIManager::RegisterBackMsg(BaseUIForm& form, const std::string& name) {
  if (!form.CurrentUIType().UI_IsCanBack) return;
  const std::string message = BackMessageOf(name);
  // Each message stands in the list once. Showing A, B and then A again after it was hidden by
  // other means gives B, A; dropping the old listener keeps one back press from calling the form
  // twice.
  if (const auto it = std::find(_BackMsgList.begin(), _BackMsgList.end(), message);
      it != _BackMsgList.end()) {
    Messenger::OnListenerRemovedAll(message);
    _BackMsgList.erase(it);
  }
  // The listener holds a reference, not the form itself, so a form destroyed by other means
  // never hears the back key.
  const engine::Ref<BaseUIForm> ref(form);
  Messenger::AddListener<>(message, MsgCallback<>([ref] {
                             if (BaseUIForm* f = ref.get()) f->BackMsg();
                           }));
  _BackMsgList.push_back(message);
}

void UIManager::RemoveBackMsg(const BaseUIForm& form, std::string_view name) {
  if (!form.CurrentUIType().UI_IsCanBack) return;
  const std::string message = BackMessageOf(name);
  std::erase(_BackMsgList, message);
  Messenger::OnListenerRemovedAll(message);
}

void UIManager::Update(float) {
  // One press reaches only the newest message; older ones wait until it is removed.
  if (!world().System<engine::Input>().back_pressed() || _BackMsgList.empty()) return;
  Messenger::Broadcast<>(_BackMsgList.back());
}

// Runs from the bottom of the stack to the top and skips destroyed forms.
std::vector<std::string> UIManager::StackNames() const {
  std::vector<std::string> names;
  for (const FormRef& f : _StaCurrentUIForms) {
    if (const BaseUIForm* form = f.get()) names.push_back(form->node().name());
  }
  return names;
}

}  // namespace GameFrameWork
