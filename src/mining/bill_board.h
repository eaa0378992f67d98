#pragma once
// Keeps a sprite or a 3D text facing the way a camera looks: its world rotation is the camera's.
// Without a camera the node keeps whatever rotation it has.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace CollectLogic {

class BillBoard : public engine::Component {
 public:
  engine::Node* lookAtCamera() const { return _lookAtCamera.get(); }
  // Stores the camera's node and turns at once.
  void set_lookAtCamera(engine::Node* camera);

  static void Describe(engine::TypeBuilder<BillBoard>& t);

 protected:
  void Update(float dt) override;

 private:
  void Face();
  engine::Ref<engine::Node> _lookAtCamera;
};

}  // namespace CollectLogic
