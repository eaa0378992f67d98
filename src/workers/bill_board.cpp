/*
 * Copies the camera's rotation through one shared routine, run on assignment and on each update,
 * and does nothing while the camera reference is empty.
 */
#include "workers/bill_board.h"

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace CollectLogic {

void BillBoard::lookAtCamera(engine::Camera* camera) {
  _lookAtCamera = camera;
  Face();
}

void BillBoard::Update(float dt) { Face(); }

void BillBoard::Face() {
  if (engine::Camera* camera = _lookAtCamera.get()) {
    node().set_rotation(camera->node().rotation());
  }
}

}  // namespace CollectLogic
