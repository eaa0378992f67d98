#pragma once
// A miner who pushes a hand cart: near the mine it parks the cart at the route's hand-cart
// point, walks to the mine without it, works, takes the cart up again and pushes it home, where
// it vanishes for a moment to hand in the load. The cart tilts on the route's slopes. No level
// maps to this kind: nothing in play makes one.
#include <memory>
#include <string_view>

#include "workers/collect_worker_base.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class CollectWorkerHandCart : public CollectWorkerBase {
 public:
  // Made through NewHandCartWorker, which builds it.
  explicit CollectWorkerHandCart(MergeItemType type) : CollectWorkerBase(type) {}

  // The cart comes back onto the worker wherever it was parked, then the worker goes.
  void Cancel() override;
  void ChangePath(const CollectPath* NewPath) override { TakeRouteHome(NewPath); }

  void PlayCarCrossFade(std::string_view name, float speed, int layerIndex, float effectionTime);
  // The worker sets the cart down; it stays where it stands, in the scene's temporary root.
  void CarDown();
  // The worker takes the cart up; it rides at the worker's own origin again.
  void CarUp();
  // The model goes and comes back while the state machine runs on.
  void VirtualHide();
  void VirtualShow();
  void SetCarRoatation(float rotate);

  engine::Ref<engine::Node> mHandCartObj;
  engine::Ref<engine::Animator> mHandCartAmt;

  static constexpr const char* kCartPath = "car";

 protected:
  void InitAIMachine() override;
  // The cart and its ore-pile hook, from the model's child "car".
  void BuildFamily() override;
};

// A built hand-cart worker of the row `type`.
std::unique_ptr<CollectWorkerHandCart> NewHandCartWorker(GameProject::GameDef::MergeItemType type);

}  // namespace CollectLogic
