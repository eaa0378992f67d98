/*
 * Copies the camera's rotation onto the node through Face, both when a camera is set and again on
 * each update.
 */
#include "mining/bill_board.h"

#include "engine/scene/node.h"

namespace CollectLogic {

void BillBoard::Describe(engine::TypeBuilder<BillBoard>& t) {
  t.Field("lookAtCamera", &BillBoard::_lookAtCamera);
}

void BillBoard::set_lookAtCamera(engine::Node* camera) {
  _lookAtCamera = camera;
  Face();
}

void BillBoard::Update(float dt) { Face(); }

void BillBoard::Face() {
  if (engine::Node* camera = _lookAtCamera.get()) node().set_rotation(camera->rotation());
}

}  // namespace CollectLogic
