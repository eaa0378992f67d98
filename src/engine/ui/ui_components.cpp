/*
 * Adds the canvas component types to the given registry, each under a fixed string. Content refers
 * to the types by these strings, so renaming a C++ class must leave its string unchanged, and a
 * new component needs its own entry here.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sorting_order.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiComponents(TypeRegistry& types) {
  types.Add<RectTransform>("RectTransform");
  types.Add<Canvas>("Canvas");
  types.Add<CanvasGroup>("CanvasGroup");
  types.Add<ClipRect>("ClipRect");
  types.Add<SortingOrder>("SortingOrder");
  types.Add<SortChildrenByDepth>("SortChildrenByDepth");
  types.Add<Image>("Image");
  types.Add<Text>("Text");
  types.Add<ScrollView>("ScrollView");
}

}  // namespace engine
