#pragma once
// A flock of birds: the group flies one route clip after another ("path" + k on the path
// animator), each drawn by weight, while every bird beats its wings ("move") out of step with the
// others. The birds are the children of the group node's first child; each bird's own first child
// carries its animator. Changes nothing outside its own nodes.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class BirdSystem : public engine::Component {
 public:
  // Plays a route drawn by weight from its beginning.
  void StartPath();
  const std::vector<int>& PathRandomRateList() const { return mPathRandomRateList; }

  engine::Ref<engine::Animator> mPathAnimator;  // content
  std::vector<int> mPathRandomRate;             // content: the weight of route i + 1

  static void Describe(engine::TypeBuilder<BirdSystem>& t);

 protected:
  void Awake() override;
  void Start() override { StartPath(); }
  void Update(float dt) override;

 private:
  std::vector<int> mPathRandomRateList;
};

}  // namespace CollectLogic
