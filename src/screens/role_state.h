#pragma once
// A check of the reveal's birth clip: once started, every clip "mergeborn_1" of its node's
// animator calls `test` with 9 at 0.8 s, which only logs it. The game makes none; it is kept
// for looking at a worker's reveal by hand.
#include <deque>
#include <string>

#include "engine/scene/asset_data.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace GameProject {

class RoleState : public engine::Component {
 public:
  void test(float number);

  static constexpr const char* kClipName = "mergeborn_1";
  static constexpr float kEventTime = 0.8f;
  static constexpr int kEventNumber = 9;

  static void Describe(engine::TypeBuilder<RoleState>& t);

 protected:
  // Binds the animator to a copy of its controller whose "mergeborn_1" clips carry the event.
  void Start() override;
  void OnDestroy() override;

 private:
  std::string mBundle;  // where the copies are listed, for as long as this component lives
  std::deque<engine::ClipData> mClips;
  std::deque<engine::ControllerData> mControllers;
};

}  // namespace GameProject
