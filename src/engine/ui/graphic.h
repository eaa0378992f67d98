#pragma once
// Something painted on a canvas from a mesh in its node's space: images, texts and meshes built
// by code. A graphic also takes touches: the pointer system finds the topmost graphic under a
// finger whose raycast_target is set (see pointer_system.h).
//
// Clips pose its colour (Tintable) and its named float parameters (FloatParameterTarget): the
// material's parameters, those its shader knows before they are set ("_FillAmount" of a fill
// bar, "_Silder" of a spotlight), and the component's own (Image: "fill_amount").
#include "engine/graphics/draw_list.h"
#include "engine/motion/animation_targets.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/material.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class RectTransform;

class Graphic : public Drawable, public Tintable, public FloatParameterTarget {
 public:
  Color color{1};
  bool raycast_target = true;
  Material material;

  RectTransform& rect_transform() const;
  Rect rect() const;  // the node's rectangle in its own space
  // Where a line through a point of the pass's space, straight into the screen, meets the
  // node's plane; false when the node is seen edge-on or squashed flat.
  bool ToLocal(Vec2 pass_point, Vec2& local) const;
  // Whether a touch at a point of the pass's space lands on this graphic: inside its rectangle
  // and at a valid location.
  bool HitTest(Vec2 pass_point) const;
  // Lets a graphic refuse touches at some places of its rectangle (holes, frames).
  virtual bool IsRaycastLocationValid(Vec2 local_point) const { return true; }

  void Draw(DrawContext& ctx) override;

  Color tint() const override { return color; }
  void set_tint(Color c) override { color = c; }
  bool HasFloatParameter(std::string_view name) const override;
  float GetFloatParameter(std::string_view name) const override;
  void SetFloatParameter(std::string_view name, float value) override;

 protected:
  // A float of the component itself that clips may pose by this name, or nullptr.
  virtual float* OwnFloat(std::string_view name) { return nullptr; }
  void Awake() override;
  // Fills the mesh in the node's space; called for each draw.
  virtual void PopulateMesh(UiMesh& mesh) = 0;
  // Material, texture and parameters of the item the mesh goes into.
  virtual void FillItem(DrawItem& item) const { item.material = material.shader; }
  // Appends the mesh as one item, transformed to the pass's space, tinted by the canvas groups'
  // alpha and skipped when it lies wholly outside the clip rectangle.
  void EmitMesh(DrawContext& ctx, const UiMesh& mesh, DrawItem item) const;

  UiMesh mesh_;  // reused from draw to draw
};

// The content fields every graphic shares.
template <class T>
void DescribeGraphic(TypeBuilder<T>& t) {
  t.Field("color", &Graphic::color)
      .Field("raycast_target", &Graphic::raycast_target)
      .Field("material", &Graphic::material);
}

}  // namespace engine
