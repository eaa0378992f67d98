#include "engine/ui/scroll_view.h"

#include <cmath>

#include "pointer_fixture.h"

namespace engine::testing {
namespace {

// A vertical list: a 400 x 400 viewport in the middle of the screen, and content 1200 high
// hanging from its top, with a button at the top of the content.
class ScrollViewTest : public PointerTest {
 protected:
  ScrollViewTest() {
    Node& view = Touchable("list", nullptr, {0, 0}, {400, 400});
    scroll = &view.AddComponent<ScrollView>();
    scroll->horizontal = false;
    Node& content_node = world.NewNode("content", &view);
    content = &content_node.AddComponent<RectTransform>();
    content->set_anchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_size_delta({0, 1200});
    content->set_anchored_position({0, 0});
    scroll->content = content;
    Node& button = Touchable("button", &content_node, {0, -100}, {300, 100});
    button.AddComponent<Button>();
    Touchable("far down", &content_node, {0, -1100}, {300, 100});
  }
  float ContentY() const { return content->anchored_position().y; }
  // Drags finger 0 from a point by a total offset, in equal steps, one frame each.
  void Drag(Vec2 from, Vec2 by, int steps) {
    Down(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      MoveTo(0, from + by * (static_cast<float>(i) / steps));
      Frame();
    }
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  }

  ScrollView* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, ADragThatBeginsOnAButtonScrollsTheListAndIsNoClick) {
  Drag({0, 100}, {0, 60}, 3);
  EXPECT_NEAR(ContentY(), 40, 1e-3) << "the content follows the finger from where the drag began";
  Up(0);
  Frame();
  EXPECT_EQ(Heard(), (Lines{"button:enter", "button:down", "button:up", "button:exit"}));
  // A tap without moving is a click as usual.
  scroll->StopMovement();
  const Vec2 button(world.FindByPath("Canvas/list/content/button")->position());
  Down(0, button);
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(),
            (Lines{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

TEST_F(ScrollViewTest, ReleasedContentCoastsAndSlowsToAStop) {
  Drag({0, 0}, {0, 300}, 6);  // 50 units a frame: 3000 units a second
  Up(0);
  Frame();
  const float released = ContentY();
  EXPECT_GT(scroll->velocity().y, 1000);
  Run(0.5f);
  const float coasted = ContentY();
  EXPECT_GT(coasted, released + 100) << "inertia carries it on";
  Run(3);
  EXPECT_EQ(scroll->velocity().y, 0) << "and it comes to rest";
  EXPECT_LE(ContentY(), 800 + 1e-3) << "within the content's end";
}

TEST_F(ScrollViewTest, PulledPastItsEndItStretchesLessAndSpringsBack) {
  Drag({0, 0}, {0, -300}, 10);  // pulls the top of the content down, past its start
  EXPECT_LT(ContentY(), 0);
  EXPECT_GT(ContentY(), -300) << "the rubber gives less than the finger";
  Up(0);
  Frame();
  Run(1);
  EXPECT_NEAR(ContentY(), 0, 0.5);

  scroll->movement_type = MovementType::Clamped;
  Drag({0, 0}, {0, -300}, 10);
  EXPECT_NEAR(ContentY(), 0, 1e-3) << "clamped content stops at its edge";
  Up(0);
  Frame();
}

// A screen that grows in from nothing shows its list at no size for a frame or two; the list,
// springing back or coasting meanwhile, keeps its content where it can be found again.
TEST_F(ScrollViewTest, AListShownAtNoSizeKeepsItsContentInPlace) {
  Node& view = *world.FindByPath("Canvas/list");
  Drag({0, 0}, {0, -300}, 10);  // past its start: it springs back once let go
  Up(0);
  view.set_local_scale({0, 0, 1});
  Run(0.5f);
  view.set_local_scale({1, 1, 1});
  Run(1);
  EXPECT_TRUE(std::isfinite(ContentY()));
  EXPECT_NEAR(ContentY(), 0, 0.5) << "it springs back as before";
  Drag({0, 0}, {0, 200}, 4);
  Up(0);
  Frame();
  EXPECT_TRUE(std::isfinite(ContentY()));
  EXPECT_GT(ContentY(), 100) << "and scrolls again";
}

TEST_F(ScrollViewTest, NormalisedPositionRunsFromTheBottomEndToTheTopEnd) {
  std::vector<float> heard_y;
  scroll->AddValueChangedListener([&](Vec2 v) { heard_y.push_back(v.y); });
  Frame();
  EXPECT_FLOAT_EQ(scroll->vertical_normalized_position(), 1);
  scroll->set_vertical_normalized_position(0);
  EXPECT_NEAR(ContentY(), 800, 1e-3);
  scroll->set_vertical_normalized_position(0.5f);
  EXPECT_NEAR(ContentY(), 400, 1e-3);
  Frame();
  ASSERT_FALSE(heard_y.empty());
  EXPECT_NEAR(heard_y.back(), 0.5f, 1e-4);
  const std::size_t count = heard_y.size();
  Frame();
  EXPECT_EQ(heard_y.size(), count) << "nothing moved, nothing heard";
  scroll->RemoveAllValueChangedListeners();
  scroll->set_vertical_normalized_position(1);
  Frame();
  EXPECT_EQ(heard_y.size(), count);
}

TEST_F(ScrollViewTest, TheViewportClipsWhatIsPaintedInside) {
  const DrawList list = Paint();
  // The list's own image, then the button; the item far down lies outside and is left out.
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_FALSE(HasClip(list.items[0].clip));
  EXPECT_EQ(RectFromClip(list.items[1].clip), Rect::FromMinMax({-200, -200}, {200, 200}));
}

}  // namespace
}  // namespace engine::testing
