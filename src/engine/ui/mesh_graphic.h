#pragma once
// A graphic whose mesh game code builds: derive, fill PopulateMesh (in the node's space, see
// UiMesh) and call SetVerticesDirty when what it shows changes; the mesh is also rebuilt when the
// rectangle or the colour changes. Override IsRaycastLocationValid to let touches through parts
// of the rectangle (a highlight frame catches touches only outside its hole).
#include "engine/ui/graphic.h"

namespace engine {

class MeshGraphic : public Graphic {
 public:
  const SpriteData* sprite = nullptr;  // texture for the mesh's uvs; none: plain colour

  void SetVerticesDirty() { dirty_ = true; }
  void Draw(DrawContext& ctx) override;

 protected:
  void FillItem(DrawItem& item) const override;

 private:
  bool dirty_ = true;
  Rect built_rect_;
  Color built_color_{-1};
};

// The content fields of a mesh graphic, for the types derived from it.
template <class T>
void DescribeMeshGraphic(TypeBuilder<T>& t) {
  DescribeGraphic(t);
  t.Field("sprite", &MeshGraphic::sprite);
}

}  // namespace engine
