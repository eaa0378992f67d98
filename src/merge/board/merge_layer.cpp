/*
 * Sets the form's type to normal as the form wakes.
 */
#include "merge/board/merge_layer.h"

namespace GameProject {

void MergeLayer::Awake() { CurrentUIType().UIForms_Type = GameFrameWork::UIFormType::Normal; }

}  // namespace GameProject
