#pragma once
// Keeps a sprite or a 3D text facing the way a camera looks: the node takes the camera's world
// orientation every frame (it does not aim at the camera's position). Without a camera it keeps
// whatever rotation it has.
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace CollectLogic {

class BillBoard : public engine::Component {
 public:
  engine::Camera* lookAtCamera() const { return _lookAtCamera.get(); }
  // Stores the camera and turns the node at once.
  void lookAtCamera(engine::Camera* camera);

 protected:
  void Update(float dt) override;

 private:
  void Face();
  engine::Ref<engine::Camera> _lookAtCamera;
};

}  // namespace CollectLogic
