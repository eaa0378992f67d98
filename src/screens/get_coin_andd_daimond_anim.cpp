/*
 * Shows rewards in two independent ways: icons that fly along a curved path to a counter, and
 * counter labels that climb in steps. Coins and gems share the flight code in Fly and differ only
 * in the Flight record handed to it; each landing plays a sound, removes the icon and makes the
 * counter pop. The number runs are coroutines that wait a random moment between steps. Nothing
 * here changes a balance, so callers have to save the reward themselves.
 */
#include "screens/get_coin_andd_daimond_anim.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/my_bezier.h"
#include "framework/shared_random.h"
#include "merge/board/board_services.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "screens/screen_services.h"

namespace GameProject {

// How one kind of icon flies.
struct GetCoinAnddDaimondAnim::Flight {
  std::string_view icon;  // template in the screens' bundle
  float jitter;           // start points spread over +-jitter on each axis
  float depth;            // local z of the start and the control point
  bool bezierSamples;     // waypoints: the sampled curve, or just start, control and target
  float pathTimes;        // path seconds per time base
  bool spins;
  std::string_view arrivalSound;
  // Points to the member list that takes a reference to each icon made.
  std::vector<engine::Ref<engine::Node>> GetCoinAnddDaimondAnim::*made;
};

namespace {

// The time base of one icon: 0.2 s, and 0.01 s more per unit of its vertical jitter.
constexpr float kBaseSeconds = 0.2f;
constexpr float kSecondsPerJitter = 0.01f;
// The control point lies to one side, either side as likely, and above.
constexpr int kSideDraws = 10;
// The generator leaves out its upper end, so the draws are 0 to 9, and 0 to 4 go left: five of
// ten.
constexpr int kLastLeftDraw = 4;
constexpr float kSideMin = 100, kSideMax = 300;
constexpr float kRiseMin = 50, kRiseMax = 200;
constexpr int kCurveSamples = 10;
constexpr int kPathResolution = 10;
// Below the coins' pathTimes of 2.5, so the full turn ends before the coin lands and is destroyed.
constexpr float kSpinSecondsPerBase = 2;
constexpr float kSpinDegrees = 360;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kCoinStepMin = 0.1f, kCoinStepMax = 0.18f;
constexpr float kGemStepMin = 0.12f, kGemStepMax = 0.18f;

void WriteLabel(engine::Node& label, const std::string& text) {
  if (auto* widget = label.GetComponent<engine::Text>()) widget->text = text;
}

}  // namespace

void GetCoinAnddDaimondAnim::GetCoinsAnim(engine::Vec3 startpos, int showNum,
                                          engine::Node& coinRoot, engine::Node& targetRoot,
                                          engine::Node& numRoot) {
  static const Flight kCoin{
      .icon = "coin_preb",
      .jitter = 30,
      .depth = -1000,
      .bezierSamples = true,
      .pathTimes = 2.5f,
      .spins = true,
      .arrivalSound = GameDef::Audio_UI_Collecting_gold_coins_01,
      .made = &GetCoinAnddDaimondAnim::coinList,
  };
  if (showNum <= 0) return;
  Fly(kCoin, startpos, showNum, coinRoot, targetRoot, numRoot);
}

void GetCoinAnddDaimondAnim::GetDaimondAnim(engine::Vec3 startpos, float showNum,
                                            engine::Node& daimondRoot, engine::Node& targetRoot,
                                            engine::Node& numRoot) {
  static const Flight kGem{
      .icon = "daimond_store_preb",
      .jitter = 50,
      .depth = -500,
      .bezierSamples = false,
      .pathTimes = 2,
      .spins = false,
      .arrivalSound = GameDef::Audio_UI_Collecting_diamonds_01,
      .made = &GetCoinAnddDaimondAnim::daimondList,
  };
  // Written as a negation so that a NaN count is turned away as well.
  if (!(showNum > 0)) return;
  // Rounds up, so any positive amount shows at least one icon: 0.5 gives one, 2.3 gives three.
  Fly(kGem, startpos, static_cast<int>(std::ceil(showNum)), daimondRoot, targetRoot, numRoot);
}

// Launches all icons in one call; they spread out only through their random start points and
// durations. The positions are turned into root's local space, because the icons are children of
// root and move along local paths.
void GetCoinAnddDaimondAnim::Fly(const Flight& kind, engine::Vec3 startpos, int count,
                                 engine::Node& root, engine::Node& targetRoot,
                                 engine::Node& numRoot) {
  engine::Random& random = GameFrameWork::SharedRandom();
  const engine::Vec3 start = root.InverseTransformPoint(startpos);
  const engine::Ref<engine::Node> target(&targetRoot);
  const engine::Ref<engine::Node> label(&numRoot);
  for (int i = 0; i < count; ++i) {
    engine::Node* icon = BoardServices::GetInstance().Templates().Make(GameUIDef::UILAYER_PATH_HOME,
                                                                       kind.icon, &root);
    // Icons already launched keep flying; only the remaining ones are dropped.
    if (icon == nullptr) return;
    (this->*kind.made).emplace_back(icon);
    icon->set_local_scale(engine::Vec3(1));

    const float jx = random.Float(-kind.jitter, kind.jitter);
    const float jy = random.Float(-kind.jitter, kind.jitter);
    const engine::Vec3 from{start.x + jx, start.y + jy, kind.depth};
    icon->set_local_position(from);
    // A vertical offset of -20 gives 0.2 + 0.01 * 20 = 0.4 s, so a coin flies for 1.0 s and a gem
    // for 0.8 s.
    const float t = kBaseSeconds + kSecondsPerJitter * std::abs(jy);

    const float side = random.Int(0, kSideDraws) <= kLastLeftDraw ? -1.0f : 1.0f;
    const float dx = random.Float(kSideMin, kSideMax);
    const float dy = random.Float(kRiseMin, kRiseMax);
    const engine::Vec3 control{from.x + side * dx, from.y + dy, kind.depth};
    const engine::Vec3 to = root.InverseTransformPoint(targetRoot.position());

    std::vector<engine::Vec3> waypoints;
    if (kind.bezierSamples) {
      waypoints = Timer::MyBezier(from, control, to, kCurveSamples).vertexs;
      // Added after the samples so that the path ends exactly on the target.
      waypoints.push_back(to);
    } else {
      waypoints = {from, control, to};
    }
    const engine::Ref<engine::Node> flying(icon);
    const std::string_view sound = kind.arrivalSound;
    engine::Tween::LocalPath(*icon, waypoints, kind.pathTimes * t, kPathResolution)
        .Ease(engine::Easing::InCubic)
        .OnComplete([this, flying, target, label, sound] {
          ScreenServices::GetInstance().PlaySound(sound);
          world().Destroy(flying);
          // Either counter node may be gone by the time the icon lands, so both are looked up
          // again through their Refs.
          if (target.get() != nullptr && label.get() != nullptr) Pop(*target, *label);
        });
    if (kind.spins) {
      engine::Tween::LocalRotate(*icon, engine::Vec3(0, 0, kSpinDegrees), kSpinSecondsPerBase * t,
                                 engine::RotateMode::FullTurns);
    }
  }
}

// Label and icon grow together, hold and shrink together, 0.3 s in all. The scales are absolute,
// so pops that overlap when icons land close together do not add up to ever larger sizes.
void GetCoinAnddDaimondAnim::Pop(engine::Node& targetRoot, engine::Node& numRoot) {
  engine::Sequence pop = engine::Tween::Sequence(*this);
  pop.Append(engine::Tween::Scale(numRoot, kPopScale, kPopSeconds))
      .Join(engine::Tween::Scale(targetRoot, kPopScale, kPopSeconds))
      .AppendInterval(kPopSeconds)
      .Append(engine::Tween::Scale(numRoot, 1, kPopSeconds))
      .Join(engine::Tween::Scale(targetRoot, 1, kPopSeconds));
}

void GetCoinAnddDaimondAnim::GetCoinsNumAnim(engine::Node& numRoot, MergeCoin start,
                                             MergeCoin added, int steps) {
  // Set before the routine starts, because CoinsNumSteps clears it at its end, and with no steps
  // that end has nothing to wait for first.
  IfShowNumAnim = true;
  StartCoinsNumAnim(numRoot, start, added, steps);
}

void GetCoinAnddDaimondAnim::GetDaimNumAnim(engine::Node& numRoot, int start, int added,
                                            int steps) {
  StartDaimNumAnim(numRoot, start, added, steps);
}

void GetCoinAnddDaimondAnim::StartCoinsNumAnim(engine::Node& numRoot, MergeCoin start,
                                               MergeCoin added, int steps) {
  StartRoutine(CoinsNumSteps(engine::Ref<engine::Node>(&numRoot), start, added, steps));
}

void GetCoinAnddDaimondAnim::StartDaimNumAnim(engine::Node& numRoot, int start, int added,
                                              int steps) {
  StartRoutine(DaimNumSteps(engine::Ref<engine::Node>(&numRoot), start, added, steps));
}

// Takes the label as a Ref by value, since it must last across the waits. If the label disappears,
// the loop still runs on so that the flag is cleared. With steps of 0 or less the loop is skipped,
// and the division by steps with it.
engine::Routine GetCoinAnddDaimondAnim::CoinsNumSteps(engine::Ref<engine::Node> numRoot,
                                                      MergeCoin start, MergeCoin added, int steps) {
  MergeCoin running = start;
  for (int i = 1; i <= steps; ++i) {
    co_await engine::Seconds(GameFrameWork::SharedRandom().Float(kCoinStepMin, kCoinStepMax));
    running = running + added * (1.0f / static_cast<float>(steps));
    if (engine::Node* label = numRoot.get()) {
      // The last step shows the saved balance instead of the running sum, which hides rounding and
      // takes in coins earned meanwhile. The new balance must therefore be saved before the run
      // ends.
      const MergeCoin shown =
          i == steps ? MergeGlobalData::GetInstance().GetPlayerCoins() : running;
      WriteLabel(*label, shown.GetShowPrice());
    }
  }
  IfShowNumAnim = false;
  co_await engine::NextFrame();
}

engine::Routine GetCoinAnddDaimondAnim::DaimNumSteps(engine::Ref<engine::Node> numRoot, int start,
                                                     int added, int steps) {
  // Guards the integer division below against zero.
  if (steps <= 0) co_return;
  int running = start;
  // The remainder is left for the last step: from 10 with 7 added in 5 steps, the label reads 11,
  // 12, 13, 14 and then 17. If added is smaller than steps, it stays at the start value until the
  // end.
  const int step = added / steps;
  for (int i = 1; i <= steps; ++i) {
    co_await engine::Seconds(GameFrameWork::SharedRandom().Float(kGemStepMin, kGemStepMax));
    running += step;
    engine::Node* label = numRoot.get();
    if (label == nullptr) {
      if (i == steps) co_return;
      continue;
    }
    // Unlike the coin run, this ends on start + added and not on the saved balance, so both
    // arguments must be right.
    WriteLabel(*label, std::to_string(i == steps ? start + added : running));
  }
}

}  // namespace GameProject
