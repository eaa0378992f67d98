/*
 * Steps InOutShowAnim through its entrance and exit and reads the body's scale, the group's alpha
 * and the mask's colour on the way. Popup builds the nodes; adding the component starts the
 * entrance, and OutScene and InScene start the later runs and return their length in seconds.
 */
#include "screens/in_out_show_anim.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "merge/state/merge_def.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using GameProject::InOutShowAnim;
using GameProject::MergeDef;

// A popup template: backdrop image and canvas group on the root object, the dialog body
// "root" one level down.
class Popup : public ScreenTest {
 protected:
  InOutShowAnim& Open() {
    engine::Node& popup = world().NewNode("Popup");
    engine::Node& frame = world().NewNode("frame", &popup);
    body = &world().NewNode("root", &frame);
    // Image and group are added before the animation, which sets the alpha of both to 0 as soon as
    // it is added.
    mask = &popup.AddComponent<engine::Image>();
    group = &popup.AddComponent<engine::CanvasGroup>();
    return popup.AddComponent<InOutShowAnim>();
  }

  engine::Node* body = nullptr;
  engine::Image* mask = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(Popup, GrowsAndFadesInByItselfOverAThirdOfASecond) {
  InOutShowAnim& anim = Open();
  EXPECT_FLOAT_EQ(body->local_scale().x, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(mask->color.a, 0);

  // This is half of the 0.3 s, where out-quartic gives 1 - 0.5^4, about 0.94.
  Run(0.15f);
  EXPECT_GT(body->local_scale().x, 0.5f);  // out-quartic: most of the growth comes early
  EXPECT_LT(body->local_scale().x, 1);

  Run(0.2f);
  EXPECT_FLOAT_EQ(body->local_scale().x, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_NEAR(mask->color.a, InOutShowAnim::kMaskAlpha, 1e-5);
  EXPECT_FLOAT_EQ(mask->color.r, 0);
  (void)anim;
}

TEST_F(Popup, OnATallScreenGrowsToTheFullScreenScale) {
  // Set before Open, since the entrance starts there.
  MergeDef::GetInstance().IsFuLLScreen = true;
  Open();
  Run(0.4f);
  EXPECT_NEAR(body->local_scale().x, MergeDef::GetInstance().FullScreenScale.x, 1e-5);
}

TEST_F(Popup, ShrinksAndFadesOutInTheTimeItReports) {
  InOutShowAnim& anim = Open();
  Run(0.4f);
  EXPECT_FLOAT_EQ(anim.OutScene(), 0.25f);
  // At 0.1 of 0.25 s in-exponential has covered about 2^-6, under 2 percent, so the scale is still
  // near 0.98.
  Run(0.1f);
  EXPECT_GT(body->local_scale().x, 0.5f);  // in-exponential: the dialog holds, then vanishes
  Run(0.16f);
  EXPECT_FLOAT_EQ(body->local_scale().x, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(mask->color.a, 0);
}

TEST_F(Popup, ShowingAgainRunsTheEntranceAgain) {
  InOutShowAnim& anim = Open();
  Run(0.4f);
  anim.OutScene();
  Run(0.3f);
  EXPECT_FLOAT_EQ(anim.InScene(), 0.3f);
  Run(0.4f);
  EXPECT_FLOAT_EQ(body->local_scale().x, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

}  // namespace
}  // namespace screens_test
