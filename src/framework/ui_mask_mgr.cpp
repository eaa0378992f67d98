/*
 * Places one shared mask panel behind the form on display and raises the UI camera while it is up.
 * Awake looks up the canvas, panel and camera once and saves the camera's depth; SetMaskWindow and
 * CancelMaskWindow then work on those references and skip whichever is empty. The canvas must
 * therefore exist before the first GetInstance call.
 */
#include "framework/ui_mask_mgr.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/run_scope.h"
#include "framework/scene_node_helper.h"

namespace GameFrameWork {
namespace {

struct MaskInstance {
  engine::Ref<UIMaskMgr> instance;
};

constexpr std::string_view kMaskPanel = "_UIMaskPanel";
constexpr std::string_view kUICameraTag = "_TagUICamera";

}  // namespace

UIMaskMgr& UIMaskMgr::GetInstance() {
  MaskInstance& slot = RunInstance<MaskInstance>();
  // The reference is null on the first call and after the component was destroyed; both cases make
  // a new one, for which a World must be current.
  if (UIMaskMgr* existing = slot.instance.get()) return *existing;
  engine::World& world = *engine::World::Current();
  engine::Node& node = world.NewNode("_UIMaskMgr");
  UIMaskMgr& made = node.AddComponent<UIMaskMgr>();
  slot.instance = made;
  return made;
}

void UIMaskMgr::Awake() {
  engine::Node* root = world().FindWithTag(SysDefine::SYS_TAG_CANVAS);
  _GoCanvasRoot = root;
  if (root != nullptr) {
    _TraUIScriptsNode = SceneNodeHelper::FindTheChildNode(*root, SysDefine::SYS_SCRIPTMANAGER_NODE);
    if (engine::Node* scripts = _TraUIScriptsNode.get()) {
      SceneNodeHelper::AddChildNodeToParentNode(*scripts, node());
    }
    // The panel moved among its siblings is the canvas root itself, so the whole canvas changes
    // its order, not a single layer.
    _GoTopPanel = root;
    _GoMaskPanel = SceneNodeHelper::FindTheChildNode(*root, kMaskPanel);
  }
  engine::Node* camera_node = world().FindWithTag(kUICameraTag);
  engine::Camera* camera = camera_node ? camera_node->GetComponent<engine::Camera>() : nullptr;
  _UICamera = camera;
  if (camera != nullptr) {
    // Saved before any raise, as CancelMaskWindow returns to this value.
    _OriginalUICameralDepth = camera->depth;
  } else {
    engine::LogInfo("GameFrameWork.UIMaskMgr/Start()/UI_Camera is Null!,Please Check! ");
  }
}

void UIMaskMgr::SetMaskWindow(engine::Node& goDisplayUIForms, UIFormLucenyType lucenyType) {
  if (engine::Node* top = _GoTopPanel.get()) top->SetAsLastSibling();
  engine::Node* mask = _GoMaskPanel.get();
  if (mask != nullptr) {
    engine::Color colour{0};
    bool show = true;
    switch (lucenyType) {
      // Alpha is 0 here, yet the panel is still activated: it is present but invisible. Only
      // Pentrate switches it off.
      case UIFormLucenyType::Lucency:
        colour = {SysDefine::SYS_UIMASK_LUCENCY_COLOR_RGB, SysDefine::SYS_UIMASK_LUCENCY_COLOR_RGB,
                  SysDefine::SYS_UIMASK_LUCENCY_COLOR_RGB,
                  SysDefine::SYS_UIMASK_LUCENCY_COLOR_RGB_A};
        break;
      case UIFormLucenyType::Translucence:
        colour = {SysDefine::SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB,
                  SysDefine::SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB,
                  SysDefine::SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB,
                  SysDefine::SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A};
        break;
      case UIFormLucenyType::ImPenetrable:
        colour = {SysDefine::SYS_UIMASK_IMPENETRABLE_COLOR_RGB,
                  SysDefine::SYS_UIMASK_IMPENETRABLE_COLOR_RGB,
                  SysDefine::SYS_UIMASK_IMPENETRABLE_COLOR_RGB,
                  SysDefine::SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A};
        break;
      case UIFormLucenyType::Pentrate:
        show = false;
        break;
    }
    if (show) {
      mask->SetActive(true);
      if (auto* image = mask->GetComponent<engine::Image>()) image->color = colour;
    } else if (mask->active_in_hierarchy()) {
      mask->SetActive(false);
    }
    // The order matters: the mask goes last, then the form goes last after it. Under a common
    // parent the form ends up directly after the mask, and its other siblings come before both.
    mask->SetAsLastSibling();
  }
  goDisplayUIForms.SetAsLastSibling();
  if (engine::Camera* camera = _UICamera.get()) camera->depth += kDepthRise;
}

void UIMaskMgr::CancelMaskWindow() {
  if (engine::Node* top = _GoTopPanel.get()) top->SetAsFirstSibling();
  if (engine::Node* mask = _GoMaskPanel.get(); mask && mask->active_in_hierarchy()) {
    mask->SetActive(false);
  }
  // Sets the saved depth rather than subtracting, so one cancel undoes several raises: two
  // SetMaskWindow calls add kDepthRise twice, and a single call here removes both.
  if (engine::Camera* camera = _UICamera.get()) camera->depth = _OriginalUICameralDepth;
}

}  // namespace GameFrameWork
