// The tutorial's spotlight: where its hole stands while it zooms, when a new animation takes
// over from a running one, and how much of the screen it darkens.
#include <gtest/gtest.h>

#include "engine/runtime/engine_types.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens_fixture.h"
#include "tutorial/circle_mask.h"
#include "tutorial/highlight_mask.h"

namespace screens_test {
namespace {

using GameProject::CircleMask;

// A form with a circle child that draws with the spotlight shader. The mask is added last, when
// the child and its image are in place; the nodes belong to the world, and the pointers here only
// refer to them.
class Spotlight : public ScreenTest {
 protected:
  Spotlight() {
    engine::RegisterEngineTypes(world().types());
    engine::Node& form = world().NewNode("CircleMask");
    form.AddComponent<engine::RectTransform>();
    engine::Node& circle = world().NewNode("circle", &form);
    circle.AddComponent<engine::RectTransform>();
    circle.AddComponent<engine::Image>().material.shader = engine::DrawMaterial::Spotlight;
    mask_ = &form.AddComponent<CircleMask>();
    form_ = &form;
  }
  CircleMask* mask_ = nullptr;
  engine::Node* form_ = nullptr;
};

TEST_F(Spotlight, AZoomInPlaceOnlyNarrowsTheHole) {
  mask_->SetPosAndSizeAnim({356, 4}, 800, {356, 4}, 175, 0.5f);
  EXPECT_FLOAT_EQ(mask_->Radius(), 800) << "it starts at once from the wide hole";
  // Halfway through the zoom only bounds are checked, so the test does not depend on its easing.
  // The next run brings the time to 0.65 seconds, past the end at 0.5.
  Run(0.25f);
  EXPECT_EQ(mask_->Center(), engine::Vec2(356, 4));
  EXPECT_LT(mask_->Radius(), 800);
  EXPECT_GT(mask_->Radius(), 175);
  Run(0.4f);
  EXPECT_EQ(mask_->Center(), engine::Vec2(356, 4));
  EXPECT_FLOAT_EQ(mask_->Radius(), 175);
}

TEST_F(Spotlight, TheLastAnimationWinsAndGoesOnFromWhereTheHoleIs) {
  mask_->SetPosAndSizeAnim({0, 0}, 800, {0, 400}, 200, 1.0f);
  Run(0.5f);
  const engine::Vec2 reached = mask_->Center();
  ASSERT_GT(reached.y, 0);
  ASSERT_LT(reached.y, 400);
  // The first animation still has half a second to go. If it kept running, it would pull the hole
  // on towards y 400.
  mask_->SetPosAndSizeAnimTo({300, 0}, 100, 1.0f);
  world().Step(1.0f / 100);
  // At an even pace the hole would be at y 200 and one frame would move it by about 2, while a
  // restart from y 0 would miss by about 200.
  EXPECT_NEAR(mask_->Center().y, reached.y, 20) << "no jump back to the start";
  Run(1.1f);
  EXPECT_EQ(mask_->Center(), engine::Vec2(300, 0));
  EXPECT_FLOAT_EQ(mask_->Radius(), 100);

  // Setting the hole with stopAnim ends a running zoom for good.
  mask_->SetPosAndSizeAnimTo({0, 0}, 500, 1.0f);
  // The zoom begun just above would end at the origin with radius 500, so running past its one
  // second shows whether it was really stopped.
  mask_->SetPosAndSize({10, 20}, 0, true);
  Run(1.1f);
  EXPECT_EQ(mask_->Center(), engine::Vec2(10, 20));
  EXPECT_FLOAT_EQ(mask_->Radius(), 0);
}

TEST_F(Spotlight, TheDarkenedRectangleCanEndBelowTheSceneAndCoverAllAgain) {
  auto* rect = form_->GetComponent<engine::RectTransform>();
  // The height is negated into the rectangle's upper offset: 806 gives -806.
  mask_->SetBgSize({0, 806});
  EXPECT_EQ(rect->offset_max(), engine::Vec2(0, -806));
  mask_->SetBgSize({0, 0});
  EXPECT_EQ(rect->offset_max(), engine::Vec2(0, 0));
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

TEST_F(ScreenTest, TheRectangularHighlightLetsTouchesThroughItsTargetOnly) {
  engine::RegisterEngineTypes(world().types());
  engine::Node& form = world().NewNode("maskImage");
  form.AddComponent<engine::RectTransform>().set_size({1080, 1920});
  engine::Node& button = world().NewNode("button", &form);
  auto& target = button.AddComponent<engine::RectTransform>();
  target.set_size({200, 100});
  // The target is centred here, so 200 by 100 reaches from 300 - 100 = 200 to 400 across and from
  // -450 to -350 in height.
  button.set_local_position({300, -400, 0});
  auto& highlight = form.AddComponent<GameProject::HighlightMask>();

  // True means that the highlight catches the touch, false that it lets it through to what lies
  // below.
  EXPECT_TRUE(highlight.IsRaycastLocationValid({300, -400})) << "without a target all is caught";
  highlight.SetTarget(&target);
  Run(0.05f);
  EXPECT_EQ(highlight.TargetMin(), engine::Vec2(200, -450));
  EXPECT_EQ(highlight.TargetMax(), engine::Vec2(400, -350));
  EXPECT_FALSE(highlight.IsRaycastLocationValid({300, -400})) << "the target takes its touch";
  EXPECT_TRUE(highlight.IsRaycastLocationValid({0, 0}));
}

}  // namespace
}  // namespace screens_test
