/*
 * Constructor and destructor are defined here because destroying chestBoxList needs the complete
 * ChestBoxBase.
 */
#include "mining/collect_scene_base.h"

#include "mining/chest_box_base.h"

namespace CollectLogic {

CollectSceneBase::CollectSceneBase() = default;
CollectSceneBase::~CollectSceneBase() = default;

}  // namespace CollectLogic
