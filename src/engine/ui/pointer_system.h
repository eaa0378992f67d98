#pragma once
// Turns the frame's touches into pointer events (pointer_events.h), at the frame's pointer phase.
//
// Each finger goes to the topmost graphic that takes touches (canvas_raycaster.h), then up to the
// nearest node that handles the event, and stays with it until lifted:
//   enter        when the finger comes over a node that handles enter or exit
//   down         when it comes down; the pressed node is the nearest down handler, or else the
//                nearest click handler
//   begin drag   to the nearest drag handler, once the finger is 10 pixels or more from where it
//                came down; a drag that begins on another node than the pressed one (a button in
//                a scroll view) sends the pressed node its up at once, and is never a click
//   drag         each frame the finger moves while dragging
//   up           to the pressed node when the finger lifts
//   click        to the pressed node, if the finger lifts over it and no drag began
//   drop         to the nearest drop handler under the finger when it lifts after a drag
//   end drag     to the dragged node
//   exit         when the finger leaves the node it entered, or lifts
// Enter and exit follow the finger while it is down. A cancelled touch gets up, end drag and
// exit, but no click or drop. Deactivating or destroying the pressed or dragged node frees the
// finger: the node it is over gets its exit, and the finger reaches nothing more until lifted.
// Fingers are independent. Handlers inside a CanvasGroup that is not interactable hear nothing.
//
// A press also selects the nearest node implementing ISelect, IDeselect, IUpdateSelected or
// ICancel (pressing elsewhere deselects it); the selected node hears OnUpdateSelected each frame
// and OnCancel when the back key goes down.
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class PointerSystem : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Pointer;
  static constexpr float kDragThreshold = 10;  // pixels

  explicit PointerSystem(World& world);
  void Step(float dt) override;

  // The finger's current event, or nullptr when it is not down (or was freed).
  const PointerEvent* Finger(int id) const;
  Ref<Node> selected() const { return selected_; }
  // The node of the topmost graphic that takes touches at this screen point, or nullptr.
  Node* Raycast(Vec2 screen_pixels);

 private:
  struct FingerState {
    PointerEvent event;
    bool freed = false;
    bool seen = false;  // still in the input this frame
  };
  FingerState& Begin(const Touch& touch);
  FingerState* Find(int id);
  void Press(FingerState& f);
  void Move(FingerState& f, const Touch& touch);
  void Release(FingerState& f, bool cancelled);
  void UpdateHover(FingerState& f, Node* hit);
  bool CheckFreed(FingerState& f);
  void Select(Node* node);
  template <class I, class Fn>
  void Send(Node* node, Fn&& fn);

  World& world_;
  CanvasRaycaster raycaster_;
  std::vector<FingerState> fingers_;
  Ref<Node> selected_;
  std::vector<Component*> targets_;  // of the event being sent
  int sending_ = 0;                  // events being sent, one inside another
};

}  // namespace engine
