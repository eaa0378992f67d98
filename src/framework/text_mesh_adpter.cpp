/*
 * Awake finds the text component on the same node, SetText writes to it, and Match works out the
 * icon's place from the text just stored. Without a text component nothing happens; without an
 * icon the text still changes.
 */
#include "framework/text_mesh_adpter.h"

#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"

namespace GameFrameWork {
namespace {

// Characters, not bytes: a UTF-8 continuation byte starts none.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Continuation bytes look like 10xxxxxx: in C3 A9 the first byte masks to C0 and counts, the
    // second to 80 and does not.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

void TextMeshAdpter::Awake() { tm = GetComponent<engine::TextMesh>(); }

void TextMeshAdpter::SetText(std::string_view content) {
  engine::TextMesh* mesh = tm.get();
  if (mesh == nullptr) return;
  mesh->text = content;
  Match();
}

void TextMeshAdpter::Match() {
  engine::TextMesh* mesh = tm.get();
  engine::Node* icon = image.get();
  if (mesh == nullptr || icon == nullptr) return;
  // With font size 40, 5 characters, sizeParam 1, imageSize 20 and basePos.x 0, units is 200 and x
  // is 200 / 200 + 10 = 11.
  const int units = mesh->font_size * CharacterCount(mesh->text);
  icon->set_local_position(
      {basePos.x + sizeParam * static_cast<float>(units) / kFontUnitsPerWidth + imageSize * 0.5f,
       basePos.y, basePos.z});
}

void TextMeshAdpter::Describe(engine::TypeBuilder<TextMeshAdpter>& t) {
  t.Field("image", &TextMeshAdpter::image)
      .Field("imageSize", &TextMeshAdpter::imageSize)
      .Field("basePos", &TextMeshAdpter::basePos)
      .Field("sizeParam", &TextMeshAdpter::sizeParam);
}

}  // namespace GameFrameWork
