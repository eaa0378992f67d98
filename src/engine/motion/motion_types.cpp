/*
 * Makes Animator known to the type registry under the name "Animator".
 */
#include "engine/motion/motion_types.h"

#include "engine/motion/animator.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterMotionComponents(TypeRegistry& types) { types.Add<Animator>("Animator"); }

}  // namespace engine
