#pragma once
// The lake-chest dragon: carries the diamond chest in along its route clip "path1", lets go of
// it over the lake spot (the clip's "ToBox" event), glides it onto the spot and then hands it
// back through the settle callback; the clip's "ToFinish" event hides the dragon.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "framework/cl_timer_between_value.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class ChestBoxBase;

class BoxDragonSystem : public engine::Component {
 public:
  static constexpr const char* kFixPointPath =
      "dragon/shaungtoulong_01/root/Bone001/Dummy002/xiangzi";

  void Play(ChestBoxBase& box);
  void SetBoxSetCallBack(std::function<void()> cb) { boxSetFinishCallBack = std::move(cb); }
  void Stop();
  // Animation events of the route clip.
  void ToBox();
  void ToFinish();
  bool IsGliding() const { return resumePosLerp.mbIsStarted; }
  bool HasFixPoint() const;
  ChestBoxBase* Carried() const { return ChestBox; }

  // Content fields.
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::Node> chestOriginalPos;
  engine::Ref<engine::Node> root;
  float chestResumePosTime = 1;

  static void Describe(engine::TypeBuilder<BoxDragonSystem>& t);

 protected:
  // Before any creation step, so that a dragon that starts hidden is ready for the scene.
  void Prepare() override;
  void Update(float dt) override;

 private:
  engine::Ref<engine::Node> mDragonFixPoint;
  ChestBoxBase* ChestBox = nullptr;
  Timer::clTimerBetweenValue resumePosLerp{1, engine::Vec3(0), engine::Vec3(0), false};
  Timer::clTimerBetweenValue resumeRotateLerp{1, engine::Vec3(0), engine::Vec3(0), false};
  std::function<void()> boxSetFinishCallBack;
};

}  // namespace CollectLogic
