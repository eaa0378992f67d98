// The orbit camera's gestures, glide and tutorial lines; the scene switch that screens, chest
// dialogs and the tutorial throw; and the tap that opens a chest.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "mining/camera_rotate.h"
#include "mining/camera_scene_input.h"
#include "mining/chest_box_base.h"
#include "mining/collect_new_scene.h"
#include "mining/mining_fixture.h"
#include "mining/scene_process_manager.h"

namespace mining_test {
namespace {

using namespace CollectLogic;
using GameFrameWork::Single;
using ::testing::ElementsAre;

// A point well inside the scene part of a 1080 x 1920 screen (the board is below 58 %).
constexpr engine::Vec2 kSky{540, 1500};
// Screen y grows upwards: 58 % of 1920 is 1113.6, so y 500 lies on the board and y 1500 in the
// scene.
constexpr engine::Vec2 kBoard{540, 500};

// The gestures run through the input system frame by frame, so a test covers the whole way from
// touch event to camera and not just the camera's own methods.
class CameraTest : public MiningTest {
 protected:
  engine::Input& input() { return world_.System<engine::Input>(); }
  // One frame in which `deliver` hands the host's touch events over.
  void Touch(const std::function<void(engine::Input&)>& deliver) {
    // The events go in between BeginFrame and Frame, so the frame run here is the one that handles
    // them.
    input().BeginFrame();
    deliver(input());
    Frame();
  }
  void Idle(int frames = 1) {
    // A frame without touches still goes through BeginFrame, just like one with touches.
    for (int i = 0; i < frames; ++i) Touch([](engine::Input&) {});
  }
  // A one-finger stroke from `from` by `by` in `frames` steps, then lifted.
  void Stroke(engine::Vec2 from, engine::Vec2 by, int frames = 10) {
    Touch([&](engine::Input& in) { in.TouchDown(1, from.x, from.y); });
    for (int i = 1; i <= frames; ++i) {
      // Each point is worked out from the start, not from the point before, so rounding does not
      // add up and the last step ends at from + by. A stroke of 300 in 10 frames moves 30 pixels a
      // frame.
      const engine::Vec2 at = from + by * (static_cast<float>(i) / static_cast<float>(frames));
      Touch([&](engine::Input& in) { in.TouchMove(1, at.x, at.y); });
    }
    Touch([&](engine::Input& in) { in.TouchUp(1); });
  }
  void Pinch(engine::Vec2 a, engine::Vec2 b, float spread) {
    Touch([&](engine::Input& in) {
      in.TouchDown(1, a.x, a.y);
      in.TouchDown(2, b.x, b.y);
    });
    for (int i = 1; i <= 5; ++i) {
      // Both fingers move outwards by spread in five steps, which needs a to the left of b. From
      // 400 and 700 with a spread of 100 the gap grows from 300 to 500 pixels.
      const float d = spread * static_cast<float>(i) / 5;
      Touch([&](engine::Input& in) {
        in.TouchMove(1, a.x - d, a.y);
        in.TouchMove(2, b.x + d, b.y);
      });
    }
    Touch([](engine::Input& in) {
      in.TouchUp(1);
      in.TouchUp(2);
    });
  }
  CameraRotate& camera() { return *Single<SceneProcessManager>::m_Instance().GetCameraRotate(); }
  bool TapsLive() { return Single<SceneProcessManager>::m_Instance().GetCameraInput()->IsWork(); }
};

TEST_F(CameraTest, ADragInTheSceneTurnsTheViewAndCoastsToAStop) {
  StartScene();
  Idle();
  const float yaw = camera().GetRotationY();
  Stroke(kSky, {300, 0});
  const float released = camera().GetRotationY();
  EXPECT_NE(released, yaw);
  Idle(12);
  const float coasting = camera().GetRotationY();
  EXPECT_NE(coasting, released) << "it goes on turning after the lift";
  Idle(30);
  const float still = camera().GetRotationY();
  Idle(10);
  // The glide after a lift must have ended within the 42 idle frames run so far; ten more change
  // nothing.
  EXPECT_FLOAT_EQ(camera().GetRotationY(), still);
}

TEST_F(CameraTest, ADragThatStartsOnTheBoardNeverTurnsTheView) {
  StartScene();
  Idle();
  const float yaw = camera().GetRotationY();
  Touch([](engine::Input& in) { in.TouchDown(1, kBoard.x, kBoard.y); });
  for (int i = 1; i <= 10; ++i) {
    // The finger climbs from y 500 to 1500 and leaves the board at the seventh step, y 1200. Where
    // the stroke began decides, not where it goes.
    Touch([&](engine::Input& in) { in.TouchMove(1, kBoard.x + 20.0f * i, kBoard.y + 100.0f * i); });
  }
  // The camera does enter its drag state for such a stroke, so eDrag alone does not mean that the
  // view is turning.
  EXPECT_EQ(camera().CurState(), CameraRotate::state::eDrag);
  Touch([](engine::Input& in) { in.TouchUp(1); });
  // The idle frames would also reveal a coast started by the lift.
  Idle(5);
  EXPECT_FLOAT_EQ(camera().GetRotationY(), yaw);
}

TEST_F(CameraTest, TheGlideBackTakesTheShortWayAndEndsAtTheDefaultView) {
  StartScene();
  Idle();
  // A yaw of 300 is the same view as -60, which is about 19 degrees from the default of -41.14.
  // Going down from 300 instead would take about 341 degrees.
  camera().SetRotation(-28.3f, 300);
  camera().ResumeCameraPos();
  Idle();
  // After a single frame the yaw must already lie between -60 and the default, which shows the
  // direction taken.
  EXPECT_GT(camera().GetRotationY(), -61);
  EXPECT_LT(camera().GetRotationY(), -41.1);
  Idle(40);
  EXPECT_FALSE(camera().IsResuming());
  EXPECT_FLOAT_EQ(camera().GetRotationY(), -41.13653f);
  EXPECT_FLOAT_EQ(camera().GetDistance(), 231.7f);
}

TEST_F(CameraTest, APausedOrHeldCameraNeitherTurnsNorGlides) {
  StartScene();
  Idle();
  auto& process = Single<SceneProcessManager>::m_Instance();
  const float yaw = camera().GetRotationY();
  process.PauseSceneCtrlByTutorial();
  Stroke(kSky, {300, 0});
  process.ResumeSceneCtrlByTutorial();
  process.PauseSceneCtrl(true);
  // SetRotation works at once even under a pause. What the pause holds back is the glide asked for
  // next: 60 frames later the yaw has not moved.
  camera().SetRotation(camera().GetRotationX(), yaw + 90);
  camera().ResumeCameraPos();
  Idle(60);
  EXPECT_FLOAT_EQ(camera().GetRotationY(), yaw + 90);
  process.ResumeSceneCtrl();
  // The glide reaches the default after the resume without a second call to ResumeCameraPos.
  Idle(60);
  EXPECT_FLOAT_EQ(camera().GetRotationY(), -41.13653f);
}

TEST_F(CameraTest, TheTutorialHearsTheFirstDragAndPinch) {
  StartScene(7, [](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_14", 12); });
  Touch([](engine::Input& in) { in.TouchDown(1, kSky.x, kSky.y); });
  // Step 13 goes out in the frame of the touch itself, before the finger has moved; 14 needs the
  // drag.
  EXPECT_THAT(sent, ElementsAre("MSG_GUIDE_6 13"));
  Touch([](engine::Input& in) { in.TouchMove(1, kSky.x + 50, kSky.y); });
  Touch([](engine::Input& in) { in.TouchUp(1); });
  Idle();
  EXPECT_THAT(sent, ElementsAre("MSG_GUIDE_6 13", "MSG_GUIDE_6 14"));

  // ElementsAre compares the whole list, so the lines of the drag must go before the pinch is
  // checked.
  sent.clear();
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", 14);
  const float distance = camera().GetDistance();
  Pinch({400, 1400}, {700, 1400}, 100);
  Idle();
  EXPECT_THAT(sent, ElementsAre("MSG_GUIDE_6 15", "MSG_GUIDE_6 16"));
  EXPECT_LT(camera().GetDistance(), distance) << "spreading the fingers brings the camera in";
}

TEST_F(CameraTest, ScreensPauseTheSceneWithoutNestingAndTapsNeedAChest) {
  StartScene();
  auto& process = Single<SceneProcessManager>::m_Instance();
  process.PauseSceneCtrl(true);
  // The screen pause is a state and not a count: after two pauses one resume is enough.
  process.PauseSceneCtrl(true);
  PlaceChest(1, 1, false);
  EXPECT_FALSE(TapsLive()) << "a chest made under a screen leaves the taps paused";
  process.ResumeSceneCtrl();
  EXPECT_FALSE(process.IsUIPause());
  EXPECT_TRUE(camera().IsWork());
  EXPECT_TRUE(TapsLive());

  // Slot 1 held the last chest, so from here on a resume has no reason to switch the taps back on.
  scene().RecoverChestBox(1, false);
  process.PauseSceneCtrl(true);
  process.PauseSceneCtrlByTutorial();
  process.ResumeSceneCtrl();
  EXPECT_FALSE(TapsLive()) << "no chest, nothing to tap";
  EXPECT_TRUE(camera().IsTutorial()) << "the tutorial's hold is its own";
}

TEST_F(CameraTest, AShortTapOnATappableChestAsksToOpenIt) {
  StartScene();
  ChestBoxBase& box = PlaceChest(2, 2);
  Idle();
  const auto* lens = Find("3DCamera").GetComponent<engine::Camera>();
  const engine::Vec3 at = lens->WorldToScreenPoint(box.mSceneObject->position());
  // A point behind the camera has no usable screen position, so z must be positive before x and y
  // can serve as a tap.
  ASSERT_GT(at.z, 0);
  ASSERT_GT(at.y, 1114) << "the test chest stands in the scene part";
  const auto tap = [&](float slide, bool cancel) {
    Touch([&](engine::Input& in) { in.TouchDown(1, at.x, at.y); });
    Touch([&](engine::Input& in) {
      if (cancel) {
        // A cancelled touch passes no position, so the slide given with it plays no part.
        in.TouchCancel(1);
      } else {
        in.TouchUp(1, at.x + slide, at.y);
      }
    });
    Idle();
  };
  camera().Pause();  // the view stays put while the finger taps
  // The limit lies between these two slides: 11 pixels is no longer a tap, while 10, tried at the
  // end, still is.
  tap(11, false);
  tap(3, true);
  EXPECT_TRUE(sent.empty());
  Touch([&](engine::Input& in) {
    in.TouchDown(1, at.x, at.y);
    in.TouchDown(2, 100, 1800);
  });
  Touch([](engine::Input& in) {
    in.TouchUp(1);
    in.TouchUp(2);
  });
  Idle();
  EXPECT_TRUE(sent.empty()) << "two fingers never tap";
  // The tap that works has to come last, because it holds the chest and its dialog pauses the
  // taps.
  tap(10, false);
  EXPECT_THAT(sent, ElementsAre("MSG_SHOW_GAME_CHEST 2 2"));
  EXPECT_TRUE(box.mIsSave);
}

}  // namespace
}  // namespace mining_test
