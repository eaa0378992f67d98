#pragma once
// The form "mergeroot" that holds the board: a normal form with nothing of its own; the board is
// the MergePlay component on its board root.
#include "framework/base_ui_form.h"

namespace GameProject {

class MergeLayer : public GameFrameWork::BaseUIForm {
 protected:
  void Awake() override;
};

}  // namespace GameProject
