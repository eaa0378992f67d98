/*
 * Turns the frame's touches into pointer events for the nodes under each finger. Step matches
 * touches to FingerState entries by id and takes them through Begin, Move and Release, while
 * FindHandler picks the receiving node and Send calls its components. Handlers may switch off or
 * destroy nodes, so CheckFreed is asked again between sends and retires a finger whose target is
 * gone. One selection is shared by all fingers.
 */
#include "engine/ui/pointer_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Not under a CanvasGroup that keeps its handlers from pointer events.
bool Interactable(const Node& node) {
  // Walks outwards: the first enabled group that isn't interactable blocks the node, and one with
  // ignore_parent_groups ends the walk before outer groups can.
  for (const Node* n = &node; n; n = n->parent()) {
    const CanvasGroup* group = n->GetComponent<CanvasGroup>();
    if (!group || !group->active_and_enabled()) continue;
    if (!group->interactable) return false;
    if (group->ignore_parent_groups) return true;
  }
  return true;
}

template <class I>
bool Handles(const Node& node) {
  for (const auto& c : node.components()) {
    if (c->active_and_enabled() && dynamic_cast<I*>(c.get())) return true;
  }
  return false;
}

// The nearest node, from this one up, with an enabled handler of one of the interfaces.
template <class... I>
Node* FindHandler(Node* from) {
  for (Node* n = from; n; n = n->parent()) {
    // A node whose handler is blocked by a group is passed over, and the search goes on with its
    // parents.
    if ((Handles<I>(*n) || ...) && Interactable(*n)) return n;
  }
  return nullptr;
}

bool Reachable(const Ref<Node>& ref) {
  const Node* n = ref.get();
  return n && n->active_in_hierarchy();
}

}  // namespace

PointerSystem::PointerSystem(World& world) : world_(world), raycaster_(world) {
  world.System<Input>();  // the host fills it before the first frame
}

template <class I, class Fn>
void PointerSystem::Send(Node* node, Fn&& fn) {
  if (!node || node->destroyed() || !node->active_in_hierarchy()) return;
  // The outermost event reuses one list, so that a frame's events allocate nothing; an event
  // sent from inside a handler has a list of its own.
  std::vector<Component*> nested;
  std::vector<Component*>& targets = sending_ ? nested : targets_;
  targets.clear();
  // Copied before any call, since a handler may add or remove components and so upset a loop over
  // the node's own list.
  for (const auto& c : node->components()) targets.push_back(c.get());
  ++sending_;
  for (Component* c : targets) {
    // Tested at call time, because an earlier handler of this event may have disabled the
    // component.
    if (!c->active_and_enabled()) continue;
    I* handler = dynamic_cast<I*>(c);
    if (!handler) continue;
    // Caught for each component, so the others still hear the event and sending_ is counted down
    // again.
    try {
      fn(*handler);
    } catch (const std::exception& e) {
      const std::string type = c->type() ? c->type()->name : "component";
      LogError("exception in a pointer event of " + type + " on " + node->name() + ": " + e.what());
    }
  }
  --sending_;
  raycaster_.Invalidate();  // the handler may have changed what lies where
}

const PointerEvent* PointerSystem::Finger(int id) const {
  for (const FingerState& f : fingers_) {
    if (f.event.finger_id == id && !f.freed) return &f.event;
  }
  return nullptr;
}

PointerSystem::FingerState* PointerSystem::Find(int id) {
  for (FingerState& f : fingers_) {
    // Finds freed fingers too, unlike Finger: otherwise Step would take a freed finger's next
    // touch for a new press.
    if (f.event.finger_id == id) return &f;
  }
  return nullptr;
}

Node* PointerSystem::Raycast(Vec2 screen_pixels) {
  Graphic* g = raycaster_.Raycast(screen_pixels);
  return g ? &g->node() : nullptr;
}

void PointerSystem::Step(float) {
  raycaster_.Invalidate();
  const Input& input = world_.System<Input>();
  for (FingerState& f : fingers_) f.seen = false;
  for (const Touch& touch : input.touches()) {
    FingerState* f = Find(touch.id);
    // A touch with no entry counts as a press even without Began. One that begins and ends in the
    // same frame goes on to Move and Release at once.
    if (touch.phase == TouchPhase::Began || !f) {
      f = &Begin(touch);
      if (!touch.ending()) continue;
    }
    f->seen = true;
    Move(*f, touch);
    if (touch.ending()) Release(*f, touch.phase == TouchPhase::Cancelled);
  }
  // Fingers that lifted, or that the input lost.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const FingerState& f) { return !f.seen; }),
                 fingers_.end());

  if (!Reachable(selected_)) selected_.reset();
  if (Node* s = selected_.get()) {
    Send<IUpdateSelected>(s, [](IUpdateSelected& h) { h.OnUpdateSelected(); });
    // Fetched again, as OnUpdateSelected may have destroyed the node or changed the selection.
    if (input.back_pressed()) Send<ICancel>(selected_.get(), [](ICancel& h) { h.OnCancel(); });
  }
}

PointerSystem::FingerState& PointerSystem::Begin(const Touch& touch) {
  if (FingerState* old = Find(touch.id)) {
    // A finger that comes down again without having been seen to lift: finish the old one.
    Release(*old, true);
    fingers_.erase(fingers_.begin() + (old - fingers_.data()));
  }
  FingerState& f = fingers_.emplace_back();
  f.seen = true;
  f.event.finger_id = touch.id;
  f.event.position = f.event.press_position = touch.position;
  Press(f);
  return f;
}

void PointerSystem::Press(FingerState& f) {
  PointerEvent& e = f.event;
  Node* hit = Raycast(e.position);
  e.raycast = e.press_raycast = hit;
  UpdateHover(f, hit);
  if (CheckFreed(f)) return;

  Node* pressed = FindHandler<IPointerDown>(hit);
  e.eligible_for_click = true;
  if (pressed) {
    e.pressed = pressed;
    Send<IPointerDown>(pressed, [&](IPointerDown& h) { h.OnPointerDown(e); });
  } else {
    // Kept even without a down handler, so that Release can compare it with the click handler then
    // under the finger.
    e.pressed = FindHandler<IPointerClick>(hit);
  }
  if (CheckFreed(f)) return;
  // Just a candidate: Move starts the drag once the finger is far enough from the press point.
  e.dragged = FindHandler<IDrag, IBeginDrag>(hit);
  if (Node* candidate = e.dragged.get()) {
    Send<IInitializePotentialDrag>(
        candidate, [&](IInitializePotentialDrag& h) { h.OnInitializePotentialDrag(e); });
  }
  if (CheckFreed(f)) return;
  Select(FindHandler<ISelect, IDeselect, IUpdateSelected, ICancel>(hit));
  CheckFreed(f);
}

void PointerSystem::Move(FingerState& f, const Touch& touch) {
  if (f.freed || CheckFreed(f)) return;
  PointerEvent& e = f.event;
  e.position = touch.position;
  e.delta = touch.delta;
  Node* hit = Raycast(e.position);
  e.raycast = hit;
  UpdateHover(f, hit);
  if (CheckFreed(f)) return;

  bool began = false;
  if (!e.dragging && e.dragged && glm::distance(e.position, e.press_position) >= kDragThreshold) {
    e.dragging = true;
    e.eligible_for_click = false;
    began = true;
    Send<IBeginDrag>(e.dragged.get(), [&](IBeginDrag& h) { h.OnBeginDrag(e); });
    if (CheckFreed(f)) return;
    // The drag takes the finger from another pressed node: that node gets its up now and, once
    // reset, neither a second up nor a click from Release. Resetting before the send also means
    // the finger isn't freed if the handler hides that node.
    if (e.pressed && e.pressed != e.dragged) {
      Node* pressed = e.pressed.get();
      e.pressed.reset();
      Send<IPointerUp>(pressed, [&](IPointerUp& h) { h.OnPointerUp(e); });
      if (CheckFreed(f)) return;
    }
  }
  // The first OnDrag follows OnBeginDrag even without movement in this frame; later ones need
  // movement.
  if (e.dragging && (began || e.delta != Vec2(0))) {
    Send<IDrag>(e.dragged.get(), [&](IDrag& h) { h.OnDrag(e); });
    CheckFreed(f);
  }
}

// Sends up, click, drop, end of drag and exit, in that order; cancelling leaves out click and
// drop.
void PointerSystem::Release(FingerState& f, bool cancelled) {
  if (f.freed || CheckFreed(f)) return;
  PointerEvent& e = f.event;
  Node* hit = e.raycast.get();
  if (Node* pressed = e.pressed.get()) {
    Send<IPointerUp>(pressed, [&](IPointerUp& h) { h.OnPointerUp(e); });
    // The nearest click handler under the finger must be the pressed node: if a child takes the
    // down and just its parent handles clicks, no click is sent.
    if (!cancelled && e.eligible_for_click && FindHandler<IPointerClick>(hit) == pressed) {
      Send<IPointerClick>(pressed, [&](IPointerClick& h) { h.OnPointerClick(e); });
    }
  }
  if (e.dragging) {
    if (!cancelled) {
      Send<IDrop>(FindHandler<IDrop>(e.raycast.get()), [&](IDrop& h) { h.OnDrop(e); });
    }
    Send<IEndDrag>(e.dragged.get(), [&](IEndDrag& h) { h.OnEndDrag(e); });
  }
  Node* entered = e.entered.get();
  e.entered.reset();
  Send<IPointerExit>(entered, [&](IPointerExit& h) { h.OnPointerExit(e); });
  f.freed = true;
}

void PointerSystem::UpdateHover(FingerState& f, Node* hit) {
  PointerEvent& e = f.event;
  Node* target = FindHandler<IPointerEnter, IPointerExit>(hit);
  Node* current = e.entered.get();
  // An inactive node gets no exit and counts as not entered, so it is entered afresh if it comes
  // back under the finger.
  if (current && !current->active_in_hierarchy()) current = nullptr;
  if (target == current && current) return;
  if (current) {
    e.entered.reset();
    Send<IPointerExit>(current, [&](IPointerExit& h) { h.OnPointerExit(e); });
    if (f.freed) return;
  }
  e.entered = target;
  if (target) Send<IPointerEnter>(target, [&](IPointerEnter& h) { h.OnPointerEnter(e); });
}

// A finger whose pressed or dragged node went away is freed: it reaches nothing until lifted.
bool PointerSystem::CheckFreed(FingerState& f) {
  if (f.freed) return true;
  PointerEvent& e = f.event;
  // Slot 0 marks an empty reference, which is no loss; a set one that no longer leads to an active
  // node is.
  const bool lost = (e.pressed.id().slot != 0 && !Reachable(e.pressed)) ||
                    (e.dragged.id().slot != 0 && !Reachable(e.dragged));
  if (!lost) return false;
  // Set before the exit is sent, so a nested check returns at once. The pressed and dragged nodes
  // get no up or end of drag here.
  f.freed = true;
  e.pressed.reset();
  e.dragged.reset();
  e.dragging = false;
  Node* entered = e.entered.get();
  e.entered.reset();
  if (entered && entered->active_in_hierarchy()) {
    Send<IPointerExit>(entered, [&](IPointerExit& h) { h.OnPointerExit(e); });
  }
  return true;
}

void PointerSystem::Select(Node* node) {
  if (node == selected_.get()) return;
  Node* old = selected_.get();
  // Changed before the events, so the new selection is in place when OnDeselect runs.
  selected_ = node;
  Send<IDeselect>(old, [](IDeselect& h) { h.OnDeselect(); });
  Send<ISelect>(node, [](ISelect& h) { h.OnSelect(); });
}

}  // namespace engine
