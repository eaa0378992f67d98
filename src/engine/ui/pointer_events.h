#pragma once
// What a component implements to hear the pointer. A finger's events go to the nearest node,
// from the topmost graphic under it upwards, whose enabled component implements the event's
// interface; every such component of that node hears it. See pointer_system.h for the rules.
//
//   class Button : public Component, public IPointerDown, public IPointerClick {
//     void OnPointerDown(const PointerEvent& e) override { ... }
//     void OnPointerClick(const PointerEvent& e) override { ... }
//   };
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

namespace engine {

struct PointerEvent {
  int finger_id = 0;
  Vec2 position{0};         // screen pixels from the bottom left
  Vec2 delta{0};            // movement in this frame, pixels
  Vec2 press_position{0};   // where the finger came down
  Ref<Node> pressed;        // took the down; empty once a drag began on another node
  Ref<Node> dragged;        // takes the drag (a candidate until dragging)
  Ref<Node> entered;        // the finger is over it (it took the enter)
  Ref<Node> raycast;        // node of the topmost graphic under the finger now
  Ref<Node> press_raycast;  // the same when the finger came down
  bool dragging = false;
  bool eligible_for_click = false;
};

#define OREBRIGHT_POINTER_INTERFACE(Name, Method, ...) \
  class Name {                                         \
   public:                                             \
    virtual ~Name() = default;                         \
    virtual void Method(__VA_ARGS__) = 0;              \
  }

OREBRIGHT_POINTER_INTERFACE(IPointerEnter, OnPointerEnter, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IPointerExit, OnPointerExit, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IPointerDown, OnPointerDown, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IPointerUp, OnPointerUp, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IPointerClick, OnPointerClick, const PointerEvent&);
// Sent to the drag candidate when the finger comes down (a scroll view stops coasting).
OREBRIGHT_POINTER_INTERFACE(IInitializePotentialDrag, OnInitializePotentialDrag,
                            const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IBeginDrag, OnBeginDrag, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IDrag, OnDrag, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IEndDrag, OnEndDrag, const PointerEvent&);
OREBRIGHT_POINTER_INTERFACE(IDrop, OnDrop, const PointerEvent&);
// Selection: a press selects the nearest node that implements one of these (or nothing).
OREBRIGHT_POINTER_INTERFACE(ISelect, OnSelect);
OREBRIGHT_POINTER_INTERFACE(IDeselect, OnDeselect);
OREBRIGHT_POINTER_INTERFACE(IUpdateSelected, OnUpdateSelected);  // each frame while selected
OREBRIGHT_POINTER_INTERFACE(ICancel, OnCancel);                  // the back key while selected

#undef OREBRIGHT_POINTER_INTERFACE

}  // namespace engine
