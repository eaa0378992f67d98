// The island as a returning player meets it: the view turns under one finger and coasts, two
// fingers bring it in and out, the HUD's camera button glides it back, and the island stays above
// the board from afar at every pitch and, near in, keeps the pivot above it; chests pop in, shake,
// answer a tap and expire, and work brings them from level seven; the lake dragon brings the lake
// chest; a boost lights the volcano, changes the music and sends a flock that pays, and the
// mountain is still again once the fire is over. A damaged copy of the content is named at load,
// and the real window answers the mouse and the wheel.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/child_process.h"
#include "desktop/x_display.h"
#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/messenger.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "mining/box_dragon_system.h"
#include "mining/camera_rotate.h"
#include "mining/chest_box_base.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_process_manager.h"
#include "mining/worker_dragon_system.h"
#include "support/log_guard.h"
#include "support/play_game.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using CollectLogic::CameraRotate;
using CollectLogic::ChestBoxBase;
using CollectLogic::CollectNewScene;
using GameFrameWork::Single;
using GameProject::MergeGlobalData;
using testing_support::PackageFolder;
using testing_support::Shape;
namespace Msg = GameProject::MergeMsg;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;
constexpr float kDefaultPitch = -28.3f;
constexpr float kDefaultYaw = -41.13653f;
constexpr float kDefaultDistance = 231.7f;

class IslandScene : public ::testing::TestWithParam<Shape> {
 protected:
  // A returning player at `level` with an empty board.
  void StartAt(int level, const std::string& board =
                              "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0") {
    testing_support::StartOverSave(game_, Options(), [&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", kTutorialDone);
      save.SetIntForKey("id_2_0", level);
      save.SetStringForKey("id_3_0", board);
    });
  }
  drive::HarnessOptions Options() const {
    return testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen);
  }
  static CollectNewScene& Scene() {
    return dynamic_cast<CollectNewScene&>(
        *Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
  }
  static CameraRotate& Camera() {
    return *Single<CollectLogic::SceneProcessManager>::m_Instance().GetCameraRotate();
  }
  float Height() const { return GetParam().screen.y; }
  // The board's view line in screen pixels from the bottom.
  float ViewLine() const {
    return GameProject::MergeDef::GetInstance().ShowGameViewPortY * Height();
  }
  // One finger moved through `steps` frames, then lifted.
  void Stroke(engine::Vec2 from, engine::Vec2 to, int steps = 15) {
    game_->Down(0, from);
    for (int i = 1; i <= steps; ++i) {
      game_->Move(0, from + (to - from) * (static_cast<float>(i) / steps));
    }
    game_->Up(0);
  }
  // Two fingers about the middle of the scene part, from one half-spread to another.
  void Pinch(float fromHalf, float toHalf) {
    const float y = Height() * 0.8f;
    game_->Down(0, {540 - fromHalf, y});
    game_->Down(1, {540 + fromHalf, y});
    for (int i = 1; i <= 20; ++i) {
      const float half = fromHalf + (toHalf - fromHalf) * (static_cast<float>(i) / 20);
      game_->Move(0, {540 - half, y});
      game_->Move(1, {540 + half, y});
    }
    game_->Up(0);
    game_->Up(1);
    game_->Wait(0.2);
  }
  // Where the view is centred: the pivot the camera turns round.
  float PivotHeight() const { return game_->Find("CameraCenter/CameraPivot").at(0).position.y; }
  // The lowest place on screen of the island's landmarks, in pixels from the bottom.
  float LowestLandmark() const {
    float lowest = 1e9f;
    for (const char* path : {"ground/chest1", "ground/chest2", "ground/chest3", "ground/chest4",
                             "CollectRoot/textEffectPoint"}) {
      for (const drive::FoundNode& found : game_->Find(path)) {
        lowest = std::min(lowest, found.position.y);
      }
    }
    return lowest;
  }
  // Pictures for a person to look at, when a folder is named for them.
  void Picture(const std::string& name) {
    testing_support::PictureIn("OREBRIGHT_SHOTS", *game_,
                               std::string(GetParam().name) + "_" + name);
  }
  // Where a chest's body is on screen: halfway from its foot to its hint.
  engine::Vec2 ChestOnScreen(int slot) const {
    const std::string anchor = "ground/chest" + std::to_string(slot);
    const std::vector<drive::FoundNode> finger = game_->Find(anchor + "/finger");
    const std::vector<drive::FoundNode> foot = game_->Find(anchor);
    EXPECT_FALSE(finger.empty());
    EXPECT_FALSE(foot.empty());
    return (finger.at(0).position + foot.at(0).position) * 0.5f;
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, IslandScene, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(IslandScene, TheViewTurnsCoastsPinchesAndGlidesBackOnTheCameraButton) {
  StartAt(8);
  CameraRotate& camera = Camera();
  EXPECT_NEAR(camera.GetRotationX(), kDefaultPitch, 1e-3);
  EXPECT_NEAR(camera.GetRotationY(), kDefaultYaw, 1e-3);

  const float y = Height() * 0.8f;
  Stroke({300, y}, {340, y});
  const float lifted = camera.GetRotationY();
  EXPECT_GT(lifted, kDefaultYaw + 1) << "a drag to the right turns the view";
  game_->Wait(0.1);
  EXPECT_GT(camera.GetRotationY(), lifted) << "and it coasts on after the lift";
  game_->Wait(0.6);
  const float stopped = camera.GetRotationY();
  game_->Wait(0.5);
  EXPECT_FLOAT_EQ(camera.GetRotationY(), stopped) << "and comes to rest within half a second";

  Stroke({300, ViewLine() - 200}, {800, ViewLine() - 200});
  game_->Wait(1);
  EXPECT_FLOAT_EQ(camera.GetRotationY(), stopped) << "a drag on the board leaves the view";

  // The far end, then the near end of the zoom, each at both ends of the pitch; from afar the
  // whole island stays above the board.
  struct Extreme {
    const char* name;
    float fromHalf, toHalf;
    float dy;
    bool far;
  };
  const Extreme extremes[] = {
      {"far_low", 450, 60, -300, true},
      {"far_high", 450, 60, 300, true},
      {"near_low", 60, 450, -300, false},
      {"near_high", 60, 450, 300, false},
  };
  for (const Extreme& e : extremes) {
    SCOPED_TRACE(e.name);
    for (int i = 0; i < 4; ++i) Pinch(e.fromHalf, e.toHalf);
    Stroke({540, Height() * 0.75f}, {540, Height() * 0.75f + e.dy}, 10);
    game_->Wait(1);
    EXPECT_GE(camera.GetRotationX(), camera.MinRoateX);
    EXPECT_LE(camera.GetRotationX(), camera.MaxRoateX);
    EXPECT_GE(camera.GetDistance(), camera.minDistance);
    EXPECT_LE(camera.GetDistance(), camera.maxDistance);
    if (e.far) {
      EXPECT_GT(LowestLandmark(), ViewLine())
          << "pitch " << camera.GetRotationX() << " distance " << camera.GetDistance();
    } else {
      EXPECT_GT(PivotHeight(), ViewLine() + 0.1f * Height())
          << "near in, what the view closes in on is in the scene, not under the board";
    }
    std::printf("%s: pitch %.2f distance %.1f, pivot at %.0f px, view line %.0f px\n", e.name,
                camera.GetRotationX(), camera.GetDistance(), PivotHeight(), ViewLine());
    Picture(e.name);
  }
  EXPECT_NEAR(camera.GetDistance(), camera.minDistance, 1e-3) << "spreading brings it in";

  game_->Tap(game_->Find("fixscenebt").at(0).position);
  game_->Wait(0.7);
  EXPECT_NEAR(camera.GetRotationX(), kDefaultPitch, 1e-3);
  EXPECT_NEAR(camera.GetRotationY(), kDefaultYaw, 1e-3);
  EXPECT_NEAR(camera.GetDistance(), kDefaultDistance, 1e-3);
  EXPECT_GT(LowestLandmark(), ViewLine());
  Picture("default");
}

TEST_P(IslandScene, AChestPopsInShakesAnswersATapAndOneLeftAloneExpires) {
  StartAt(8);
  std::vector<std::pair<int, int>> opened;
  GameFrameWork::Messenger::AddListener(
      Msg::MSG_SHOW_GAME_CHEST, GameFrameWork::MsgCallback<int, int>([&opened](int type, int slot) {
        opened.emplace_back(type, slot);
      }));
  CollectNewScene& scene = Scene();

  scene.CreateChestBox(2, 1);
  ChestBoxBase& chest = *scene.chestBoxList[0];
  EXPECT_NEAR(chest.mSceneObject->local_scale().x, 0, 1e-3) << "it pops in from nothing";
  game_->Wait(0.7);
  EXPECT_NEAR(chest.mSceneObject->local_scale().x, 4, 1e-3);
  game_->Tap(ChestOnScreen(1));
  EXPECT_TRUE(opened.empty()) << "not while its hint fades in";
  game_->Wait(0.6);
  ASSERT_TRUE(chest.isCouldClick);

  bool shook = false;
  for (int frame = 0; frame < 60 * 7 && !shook; ++frame) {
    game_->Frame();
    shook = chest.mChestBoxAmt->CurrentStateIs("idle");
  }
  EXPECT_TRUE(shook) << "it shakes within six seconds";
  Picture("chest");

  game_->Tap(ChestOnScreen(1));
  ASSERT_EQ(opened, (std::vector<std::pair<int, int>>{{2, 1}})) << "a tap opens its dialog";
  // The dialog is open: the chest is held however long the player takes.
  game_->Wait(70);
  EXPECT_EQ(scene.NormalChestCount(), 1);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_HIDE_GAME_CHEST, 1);
  game_->Frame();
  EXPECT_EQ(scene.NormalChestCount(), 0) << "the dialog's answer takes it away";
  EXPECT_EQ(scene.chestBoxList[0], nullptr);

  scene.CreateChestBox(1, 2);
  engine::Ref<engine::Node> model = scene.chestBoxList[1]->mSceneObject;
  game_->Wait(58);
  EXPECT_EQ(scene.NormalChestCount(), 1);
  game_->Wait(10);
  EXPECT_EQ(scene.NormalChestCount(), 0) << "left alone, it goes after a minute";
  EXPECT_FALSE(model->active_self());
}

// Ten workers at the mine for five minutes: from level seven their work brings chests.
TEST_P(IslandScene, WorkBringsChestsFromLevelSeven) {
  for (const int level : {6, 8}) {
    SCOPED_TRACE(level);
    StartAt(level, "12*3-12*4-12*5-12*6,12*3-12*4-12*5-12*6,12*7-12*8-0*0-0*0");
    CollectNewScene& scene = Scene();
    int appeared = 0;
    ChestBoxBase* seen[3] = {};
    for (int second = 0; second < 300; ++second) {
      game_->Wait(1);
      for (int slot = 0; slot < 3; ++slot) {
        ChestBoxBase* now = scene.chestBoxList[slot].get();
        if (now != nullptr && now != seen[slot]) ++appeared;
        seen[slot] = now;
      }
    }
    if (level < 7) {
      EXPECT_EQ(appeared, 0);
    } else {
      EXPECT_GT(appeared, 0);
    }
    std::printf("level %d: %d chests in five minutes of ten workers\n", level, appeared);
    game_.reset();
  }
}

TEST_P(IslandScene, TheLakeDragonBringsTheLakeChestFromLevelSeven) {
  StartAt(7);
  CollectNewScene& scene = Scene();
  std::vector<std::pair<int, int>> opened;
  GameFrameWork::Messenger::AddListener(
      Msg::MSG_SHOW_GAME_CHEST, GameFrameWork::MsgCallback<int, int>([&opened](int type, int slot) {
        opened.emplace_back(type, slot);
      }));
  engine::Node& dragon = *Scene().Root().Find("sceneActive/boxDragon");
  EXPECT_FALSE(dragon.active_self());

  int seconds = 0;
  for (; seconds < 301 && scene.SpecialChestCount() == 0; ++seconds) game_->Wait(1);
  EXPECT_GE(seconds, 119);
  ASSERT_EQ(scene.SpecialChestCount(), 1) << "within five minutes";
  EXPECT_TRUE(dragon.active_self()) << "the dragon carries it in";
  ChestBoxBase& chest = *scene.chestBoxList[3];
  EXPECT_FALSE(chest.isCouldClick);
  game_->Wait(1);
  Picture("lake_dragon");
  int carried = 0;
  for (; carried < 60 && !chest.isCouldClick; ++carried) game_->Wait(0.5);
  ASSERT_TRUE(chest.isCouldClick) << "it is set down and can be tapped";
  EXPECT_NEAR(chest.mExistTimer, 60, 1) << "its minute starts once it is down";
  const engine::Vec3 spot = scene.Root().Find("ground/chest4/chestPos")->position();
  const engine::Vec3 at = chest.mSceneObject->position();
  EXPECT_LT(std::hypot(at.x - spot.x, at.z - spot.z), 0.5f);
  Picture("lake_chest");

  game_->Tap(ChestOnScreen(4));
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{4, 4}}));
  // Refused in its dialog: it goes, and the next one is on its way.
  GameFrameWork::Messenger::Broadcast(Msg::MSG_CANCEL_GAME_CHEST, 4);
  game_->Frame();
  EXPECT_EQ(scene.SpecialChestCount(), 0);
  EXPECT_EQ(scene.Events().Count(), 1u);
  std::printf("lake chest after %d s, set down %.1f s later\n", seconds, carried * 0.5);
}

TEST_P(IslandScene, NoLakeChestComesBeforeLevelSeven) {
  StartAt(6);
  game_->Wait(310);
  EXPECT_EQ(Scene().SpecialChestCount(), 0);
  EXPECT_FALSE(Scene().Root().Find("sceneActive/boxDragon")->active_self());
}

TEST_P(IslandScene, ABoostLightsTheVolcanoChangesTheMusicAndSendsAFlockThatPays) {
  StartAt(8);
  double paid = 0;
  int payments = 0;
  GameFrameWork::Messenger::AddListener(Msg::MSG_WORK_EARN_COINS,
                                        GameFrameWork::MsgCallback<double>([&](double coins) {
                                          paid += coins;
                                          ++payments;
                                        }));
  CollectNewScene& scene = Scene();
  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  engine::Node& volcano = *scene.Root().Find("ground/scene/huoshan");
  EXPECT_FALSE(volcano.GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(audio.CurMusicName, "audio_bgm_01");

  // As the boost's screen does once its video has finished.
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.SetVideoBonus();
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
  game_->Wait(1);
  EXPECT_TRUE(volcano.GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(audio.CurMusicName, "audio_scene_video_bgm");
  const double pass = state.GetVideoBounsDragonPrice(0);

  bool shook = false;
  double flown = 1;
  const CollectLogic::WorkerDragonSystem& flock = *scene.GetWorkerDragonSystem();
  auto flying = [&flock] {
    for (const auto& unit : flock.Units()) {
      if (unit->Phase() != 0) return true;
    }
    return false;
  };
  for (; flown < 120 && (flying() || flock.CurDragonCount() < 3); flown += 0.25) {
    game_->Wait(0.25);
    shook = shook || scene.IsShakeMountain();
    if (std::abs(flown - 8) < 0.1) Picture("flock");
  }
  EXPECT_FALSE(flying()) << "the flock has flown home";
  EXPECT_TRUE(shook) << "the mountain shook under the fire";
  game_->Wait(1);
  EXPECT_FALSE(scene.IsShakeMountain()) << "and is still after it";
  EXPECT_EQ(payments, 3 * flock.WorkTime()) << "every dragon pays each pass";
  EXPECT_NEAR(paid, payments * std::max(pass, 1.0), 1e-6 * paid);
  std::printf("flock of 3 flew %.2f s and paid %d x %.0f\n", flown, payments, pass);

  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_CANCEL_TYPE_1);
  game_->Wait(1);
  EXPECT_FALSE(volcano.GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(audio.CurMusicName, "audio_bgm_01");
}

}  // namespace

namespace {

// A copy of the content with one thing taken out, baked into a package of its own.
class DamagedIsland : public ::testing::Test {
 protected:
  struct Damage {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* named;
  };
  std::string Bake(const Damage& d) {
    const std::string content = folder_.File(std::string(d.name) + "_content");
    const std::string package = folder_.File(std::string(d.name) + "_package");
    std::filesystem::copy(OREBRIGHT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string file = content + "/" + d.file;
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t at = text.find(d.from);
    EXPECT_NE(at, std::string::npos) << d.from;
    if (at != std::string::npos) text.replace(at, std::string_view(d.from).size(), d.to);
    std::ofstream(file) << text;
    const std::string command = std::string("'") + OREBRIGHT_PACK_PROGRAM + "' --content '" +
                                content + "' --out '" + package + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return package;
  }
  std::unique_ptr<drive::Harness> Start(const std::string& package, const std::string& data) {
    drive::HarnessOptions options;
    options.data_dir = data;
    options.package_dir = package;
    options.clock = kClock;
    auto game = std::make_unique<drive::Harness>(options);
    std::string error;
    EXPECT_TRUE(game->Start(error)) << error;
    game->Wait(10);
    return game;
  }
  // The errors logged so far, on one line each.
  std::string Errors() {
    std::string all;
    for (const std::string& e : log_.TakeErrors()) all += e + "\n";
    return all;
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
};

TEST_F(DamagedIsland, AMissingSceneMarkerRouteOrClipEndsTheGameAtLoadWithItsName) {
  const Damage damages[] = {
      {"marker", "scenes/GameScene.template.yaml", "- {name: chest3, position",
       "- {name: x, position", "\"CollectRoot/ground/chest3\""},
      {"route", "scenes/GameScene.template.yaml", "- name: \"2\"", "- name: \"7\"", "\"path/7\""},
      {"clip", "collect_scene/flock_flight.anim.yaml", "Circle2: {clip: Circle2}", "",
       "clip \"Circle2\""},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    const std::string package = Bake(d);
    std::unique_ptr<drive::Harness> game =
        Start(package, folder_.File(std::string(d.name) + "_data"));
    const std::string errors = Errors();
    EXPECT_NE(errors.find(d.named), std::string::npos) << errors;
    EXPECT_FALSE(MergeGlobalData::GetInstance().IfInGame) << "the loading does not hand over";
    EXPECT_TRUE(game->QuitRequested()) << "the game ends";
    EXPECT_NE(game->FailureReason().find(d.named), std::string::npos) << game->FailureReason();
    game->Wait(5);
    EXPECT_EQ(Errors(), "") << "and nothing else goes wrong";
  }
}

TEST_F(DamagedIsland, AMissingWorkerRowIsNamedAtLoadAndSendingThatWorkerCrashesNothing) {
  const std::string package =
      Bake({"row", "resources/CsvConfig/Collect/worker.csv", "\n5,5,", "\n#5,5,", ""});
  const std::string data = folder_.File("row_data");
  {
    std::unique_ptr<drive::Harness> game = Start(package, data);
    auto& save = GameFrameWork::UserFileData::GetInstance();
    save.SetIntForKey("id_14", kTutorialDone);
    save.SetIntForKey("id_2_0", 8);
    save.SetStringForKey("id_3_0", "11*5-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
  }
  log_.TakeErrors();
  std::unique_ptr<drive::Harness> game = Start(package, data);
  EXPECT_NE(Errors().find("no row for worker 5"), std::string::npos);
  ASSERT_TRUE(MergeGlobalData::GetInstance().IfInGame);
  const engine::Vec2 cell = game->Find("mergeroot/Stage").at(0).position;
  game->Drag(cell, {540, 1600});
  game->Wait(20);
  std::printf("sending worker 5 without its row: %s board %s\n", Errors().c_str(),
              game->SavedValue("id_3_0").value_or("").c_str());
  EXPECT_EQ(game->Find("mergeroot/Stage").size(), 12u);
}

}  // namespace

namespace {

// The real program in its window, on an X server of the test's own: the left button is a finger
// and the wheel a pinch. The view is read back from the window's pixels.
class IslandWindow : public ::testing::Test {
 protected:
  // A returning player's save, made through the harness in the folder the program will use.
  void MakeSave() {
    drive::HarnessOptions options;
    options.data_dir = data_;
    options.package_dir = PackageFolder();
    options.clock = kClock;
    for (int round = 0; round < 2; ++round) {
      drive::Harness game(options);
      std::string error;
      ASSERT_TRUE(game.Start(error)) << error;
      game.Wait(8);
      auto& save = GameFrameWork::UserFileData::GetInstance();
      save.SetIntForKey("id_14", kTutorialDone);
      save.SetIntForKey("id_2_0", 8);
      save.SetStringForKey("id_3_0", "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
    }
  }
  // The scene part of the window below the HUD's top row, as grey levels.
  std::vector<int> Scene() const {
    ::Display* x = ::XOpenDisplay(display_->name().c_str());
    EXPECT_NE(x, nullptr);
    std::vector<int> grey;
    if (x == nullptr) return grey;
    const ::Window window = std::stoul(window_, nullptr, 0);
    const int left = size_.width / 20, top = size_.height / 10;
    const int width = size_.width * 6 / 10, height = size_.height * 3 / 10;
    if (::XImage* image = ::XGetImage(x, window, left, top, width, height, AllPlanes, ZPixmap)) {
      for (int y = 0; y < height; y += 2) {
        for (int x0 = 0; x0 < width; x0 += 2) {
          const unsigned long p = XGetPixel(image, x0, y);
          grey.push_back(static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3);
        }
      }
      XDestroyImage(image);
    }
    ::XCloseDisplay(x);
    return grey;
  }
  static double Difference(const std::vector<int>& a, const std::vector<int>& b) {
    if (a.size() != b.size() || a.empty()) return 1e9;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
  }
  bool Xdotool(std::vector<std::string> args) const { return display_->Xdotool(args); }
  std::string At(double share, int of) const {
    return std::to_string(static_cast<int>(share * of));
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::string data_ = folder_.File("data");
  std::unique_ptr<desktop_testing::XDisplay> display_;
  std::string window_;
  desktop_testing::XDisplay::Size size_;
};

TEST_F(IslandWindow, TheMouseTurnsTheViewTheWheelMovesItAndTheCameraButtonBringsItBack) {
  MakeSave();
  std::string error;
  display_ = desktop_testing::XDisplay::Start(error);
  ASSERT_TRUE(display_) << error;
  desktop_testing::ChildProcess game(
      {OREBRIGHT_HOST_PROGRAM, "--package", PackageFolder(), "--data-dir", data_},
      {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"WAYLAND_DISPLAY", ""}});
  window_ = display_->FindWindow("Orebright", desktop_testing::Seconds(60)).value_or("");
  ASSERT_FALSE(window_.empty()) << game.err();
  size_ = display_->WindowSize(window_).value();
  // The logo and the loading screen, then the island: the HUD reports the login a few seconds
  // after it opens. (Waiting for a line the program never prints reads its log meanwhile.)
  for (int i = 0; i < 180 && game.err().find("gga_game_login") == std::string::npos; ++i) {
    game.WaitForLine("-", desktop_testing::Seconds(0.5));
  }
  ASSERT_NE(game.err().find("gga_game_login"), std::string::npos) << game.err();
  const std::vector<int> start = Scene();

  const std::string y = At(0.2, size_.height);
  ASSERT_TRUE(
      Xdotool({"mousemove", "--window", window_, At(0.2, size_.width), y, "mousedown", "1"}));
  // A long, slow drag in small steps, held a moment at its end: the view turns by the last move
  // each frame while the button stays down, so under load, when the window paints fewer frames,
  // it turns less.
  for (double x = 0.23; x < 0.69; x += 0.03) {
    ASSERT_TRUE(
        Xdotool({"mousemove", "--window", window_, At(x, size_.width), y, "sleep", "0.12"}));
  }
  ASSERT_TRUE(Xdotool({"sleep", "1", "mouseup", "1", "sleep", "1.5"}));
  const std::vector<int> turned = Scene();
  const double turn = Difference(start, turned);

  ASSERT_TRUE(Xdotool({"mousemove", "--window", window_, At(0.5, size_.width), y}));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Xdotool({"click", "4", "sleep", "0.05"}));
  ::sleep(1);
  const std::vector<int> nearer = Scene();
  const double zoom = Difference(turned, nearer);

  // The HUD's camera button, on the right below the settings.
  ASSERT_TRUE(Xdotool({"mousemove", "--window", window_, At(0.921, size_.width),
                       At(0.187, size_.height), "click", "1", "sleep", "1.5"}));
  const double back = Difference(start, Scene());
  std::printf("view change: turn %.1f, wheel %.1f, back from the default %.1f grey levels\n", turn,
              zoom, back);
  EXPECT_GT(turn, 10) << "a drag with the button held turns the view";
  EXPECT_GT(zoom, 10) << "the wheel brings it in";
  EXPECT_LT(back, turn / 3) << "the camera button brings back the first view";
  game.Signal(SIGTERM);
  EXPECT_EQ(game.WaitForExit(desktop_testing::Seconds(30)), 0) << game.err();
}

}  // namespace
