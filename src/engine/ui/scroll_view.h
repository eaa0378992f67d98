#pragma once
// A scrolled list: the finger drags the content inside the viewport, which clips it; released,
// the content coasts (inertia) and springs back inside the viewport (elastic), or stops at the
// edges (clamped). A drag that begins on a button inside scrolls and is no click (the pointer
// system gives the drag to the scroll view and the button its up).
//
// The content is a child of the viewport; positions are the content's anchored position, in
// canvas units. Normalised position: 0 is the left or bottom end, 1 the right or top end.
// Listeners hear the normalised position whenever the content or the bounds moved, once a frame.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
constexpr auto EnumEntries(MovementType) {
  return std::array{std::pair{"Unrestricted", MovementType::Unrestricted},
                    std::pair{"Elastic", MovementType::Elastic},
                    std::pair{"Clamped", MovementType::Clamped}};
}

class ScrollView : public Component,
                   public IInitializePotentialDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movement_type = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float deceleration_rate = 0.135f;  // what is left of the speed after a second of coasting

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2(0); }
  bool dragging() const { return dragging_; }

  Vec2 normalized_position();
  float vertical_normalized_position() { return normalized_position().y; }
  void set_vertical_normalized_position(float value) { SetNormalized(1, value); }

  using Listener = std::function<void(Vec2)>;
  void AddValueChangedListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllValueChangedListeners() { listeners_.clear(); }

  void OnInitializePotentialDrag(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

  static void Describe(TypeBuilder<ScrollView>& t);

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  RectTransform* View() const;
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void SetNormalized(int axis, float value);
  void UpdatePrevious();
  void Notify();

  Rect view_bounds_;
  Rect content_bounds_;
  Vec2 velocity_{0};
  bool dragging_ = false;
  Vec2 pointer_start_{0};
  Vec2 content_start_{0};
  Rect previous_view_, previous_content_;
  Vec2 previous_position_{0};
  bool has_previous_ = false;
  std::vector<Listener> listeners_;
};

}  // namespace engine
