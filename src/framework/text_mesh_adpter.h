#pragma once
// Keeps an icon right behind a 3D text whose length changes: each SetText moves the icon along
// the text's line by an amount proportional to the text's length and font size. The icon moves
// only then; there is no per-frame work.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {
class TextMesh;
}

namespace GameFrameWork {

class TextMeshAdpter : public engine::Component {
 public:
  // Sets the text, then places the icon.
  void SetText(std::string_view content);

  engine::Ref<engine::TextMesh> tm;
  engine::Ref<engine::Node> image;
  float imageSize = 0;      // the icon's width, in the text's local units
  engine::Vec3 basePos{0};  // the icon's place for an empty text
  float sizeParam = 0;      // width of one character per unit of font size

  static void Describe(engine::TypeBuilder<TextMeshAdpter>& t);

 protected:
  void Awake() override;

 private:
  static constexpr float kFontUnitsPerWidth = 200;
  void Match();
};

}  // namespace GameFrameWork
