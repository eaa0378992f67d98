#pragma once
// The rectangular variant of the spotlight: a form whose child "maskImage" is moved and sized
// over a rectangle, and the graphic that darkens all of its own rectangle but a target's. Nothing
// in the game opens these forms; they are kept beside the round spotlight for content that wants
// a square hole.
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/ui/mesh_graphic.h"
#include "framework/base_ui_form.h"

namespace engine {
class RectTransform;
}

namespace GameProject {

class HighlightMaskLayer : public GameFrameWork::BaseUIForm {
 public:
  // Gives "maskImage" that size and moves it to (pos.x, pos.y), keeping its depth.
  void SetPosAndSize(engine::Vec2 pos, engine::Vec2 size);
  // Tweens size and place there over `time` seconds.
  void SetPosAndSizeActionTo(engine::Vec2 pos, engine::Vec2 size, float time);
  // As the round spotlight's: the darkened rectangle ends size.y below the top.
  void SetBgSize(engine::Vec2 size);

 protected:
  void Awake() override;

 private:
  engine::Node* MaskImage() const;
};

class HighlightMaskForshopLayer : public HighlightMaskLayer {};

// Darkens its rectangle around a target's: a frame of eight triangles between its own corners
// and the target's bounds, or the plain rectangle without a target. Touches inside the target
// pass through; all others are caught.
class HighlightMask : public engine::MeshGraphic {
 public:
  void SetTarget(engine::RectTransform* target);
  engine::Vec2 TargetMin() const { return _targetMin; }
  engine::Vec2 TargetMax() const { return _targetMax; }

  bool IsRaycastLocationValid(engine::Vec2 local_point) const override;
  static void Describe(engine::TypeBuilder<HighlightMask>& t);

 protected:
  void Awake() override;
  void Update(float dt) override;
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  engine::Ref<engine::RectTransform> _target;
  engine::Vec2 _targetMin{0};
  engine::Vec2 _targetMax{0};
  bool _canRefresh = true;
  engine::Ref<engine::RectTransform> _cacheTrans;
};

}  // namespace GameProject
