#pragma once
// The one modal mask that every PopUp form shares: a panel of the canvas ("_UIMaskPanel")
// coloured by the form's mask type, put just under the form, with the UI camera's depth raised
// by 50 for every raise since the last cancel. Cancelling turns it off and restores the depth,
// whatever PopUp forms remain shown. Main thread only.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/sys_define.h"

namespace engine {
class Camera;
}

namespace GameFrameWork {

class UIMaskMgr : public engine::Component {
 public:
  static constexpr float kDepthRise = 50;

  // The mask manager; the first call makes the node "_UIMaskMgr" and finds the canvas.
  static UIMaskMgr& GetInstance();

  void SetMaskWindow(engine::Node& goDisplayUIForms, UIFormLucenyType lucenyType);
  void CancelMaskWindow();

  float original_camera_depth() const { return _OriginalUICameralDepth; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Node> _GoCanvasRoot;
  engine::Ref<engine::Node> _TraUIScriptsNode;
  engine::Ref<engine::Node> _GoTopPanel;
  engine::Ref<engine::Node> _GoMaskPanel;
  engine::Ref<engine::Camera> _UICamera;
  float _OriginalUICameralDepth = 0;
};

}  // namespace GameFrameWork
