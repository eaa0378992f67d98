/*
 * Ties the graphics component classes to string names in the caller's TypeRegistry; a further
 * component takes its header among the includes and one more Add line here.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/graphics/box_collider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/figure.h"
#include "engine/graphics/light.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Camera>("Camera");
  types.Add<Light>("Light");
  types.Add<Figure>("Figure");
  types.Add<SpriteRenderer>("SpriteRenderer");
  types.Add<TextMesh>("TextMesh");
  types.Add<BoxCollider>("BoxCollider");
}

}  // namespace engine
