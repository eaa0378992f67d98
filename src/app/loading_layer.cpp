/*
 * Shows the loading screen and does the loading behind it. Awake finds the bar, text and title and
 * keeps the node alive across the scene change; OnEnable starts the LoadRres routine once. The
 * routine loads in phases, each moving the bar through FillTo and asking Pace how long to wait,
 * while Update advances the clock Pace compares against and prints the percentage. At the end it
 * sets IfLoadingSuc, on which GameRun destroys this screen. If the scene start-up fails, that flag
 * stays false and the game is stopped instead.
 */
#include "app/loading_layer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/game_run.h"
#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/ab_manager_depend.h"
#include "framework/scene_node_helper.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "mining/scene_process_manager.h"
#include "screens/screen_services.h"

namespace GameProject {
namespace {

using GameFrameWork::ABAudioManagerDepend;
using GameFrameWork::ABManagerDepend;

constexpr int kGameScene = 1;
constexpr float kReferenceHeight = 1920;
constexpr float kTallTitleScale = 0.85f;
constexpr engine::Vec2 kTallTitlePosition{-405, -478};
constexpr float kStepFill = 0.1f;   // seconds of a bundle step's fill
constexpr float kTickFill = 0.02f;  // seconds of an audio, effect or model step's fill

// The number of entries here and in kSounds sets the bar's step in the audio phase, so a clip can
// be added without adjusting the fractions.
constexpr std::array<std::string_view, 2> kMusic = {
    "audio_bgm_01",           // Audio_BGM_01
    "audio_scene_video_bgm",  // Audio_BGM_Bonus
};

constexpr std::array<std::string_view, 28> kSounds = {
    "audio_ui_button_01",
    "audio_ui_buy_01",
    "audio_ui_character synthesis_01",
    "audio_ui_collecting diamonds_01",
    "audio_ui_collecting gold coins_01",
    "audio_ui_delete character_01",
    "audio_ui_gold_bag_01",
    "audio_ui_open character box_01",
    "audio_ui_open treasure chest_01",
    "audio_ui_treasure box card_01",
    "audio_mining_collecting gold coins_01",
    "audio_mining_collecting ore_01",
    "audio_mining_collecting ore_02",
    "audio_mining_collecting ore_03",
    "audio_mining_housing upgrade_01",
    "audio_mining_running water_01",
    "audio_mining_run_01",
    "audio_scene_video_show",
    "audio_scene_video_over",
    "audio_ui_character upgrade_01",
    "audio_ui_player upgrade_01",
    "audio_ui_lack of props_01",
    "audio_ui_unlock_01",
    "audio_ui_drag into scene_01",
    "audio_ui_scene recovery_01",
    "audio_ui_tree growth_01",
    "audio_ui_chest show_01",
    "audio_ui_level up_02",
};

// The effect phase: each step loads these single bundles, then moves the bar on.
const std::array<std::vector<std::string_view>, 9> kEffectSteps = {{
    {"collect_effect/coinicon", "collect_effect/addcoin"},
    {"collect_effect/addcoineffect"},
    {"collect_effect/born"},
    {"collect_effect/cancel"},
    {"collect_effect/houseup"},
    {"collect_effect/run"},
    {"collect_effect/run2"},
    {"collect_effect/stone_1"},
    {"collect_effect/work", "collect_effect/boom"},
}};

constexpr int kWorkerModels = 20;
constexpr int kChestModels = 4;

void LoadMulti(std::string_view name) {
  ABManagerDepend::GetInstance().LoadAssetBundle(name, true, false);
}
void LoadSingle(std::string_view name) {
  ABManagerDepend::GetInstance().LoadAssetBundle(name, false, false);
}

}  // namespace

void LoadingLayer::Awake() {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.LoadingLayerObj = node();
  // Activating the game scene destroys the old scene's roots while LoadRres is still running on
  // this node; without this call the routine would be lost with it.
  node().KeepAcrossScenes();
  if (engine::Node* bar = GameFrameWork::SceneNodeHelper::FindTheChildNode(node(), "loading")) {
    gamebar = bar->GetComponent<engine::Image>();
  }
  if (engine::Node* text = GameFrameWork::SceneNodeHelper::FindTheChildNode(node(), "loadingStr")) {
    progressText = text->GetComponent<engine::Text>();
  }
  name_ = GameFrameWork::SceneNodeHelper::FindTheChildNode(node(), "name");
  SetFill(0);
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (engine::Node* title = name_.get()) {
      title->set_local_scale(engine::Vec3(kTallTitleScale));
      if (auto* rect = title->GetComponent<engine::RectTransform>()) {
        rect->set_anchored_position(kTallTitlePosition);
      }
    }
  }
}

void LoadingLayer::OnEnable() {
  // The component can be enabled more than once, and a second pass would start a second loading
  // routine.
  if (started_) return;
  started_ = true;
  const float height = world().screen_size().y;
  if (height > kReferenceHeight) {
    if (engine::Node* title = name_.get()) {
      // Replaces the scale that Awake may have set and leaves the position alone. A height of 2400
      // gives 1920 / 2400 = 0.8.
      title->set_local_scale(engine::Vec3(kReferenceHeight / height));
    }
  }
  // Looked at alone, outside a running game, the screen stays as it is.
  if (SceneLoader::Find() == nullptr) return;
  StartRoutine(LoadRres());
}

void LoadingLayer::Update(float dt) {
  _LoadingTime += dt;
  if (engine::Text* text = progressText.get()) {
    // The cast truncates, so a fill of 0.578 reads 57% and 100% appears only at a full bar.
    text->text = std::to_string(static_cast<int>(fill() * 100)) + "%";
  }
}

// Example: with _due and _LoadingTime both at 1.0, a 0.1 s step is due at 1.1 and waits 0.1 s. If
// a slow frame then takes the clock to 1.5, the next step is due at 1.2, the result is -0.3 and it
// runs without waiting.
float LoadingLayer::Pace(float seconds) {
  _due += seconds;
  return _due - _LoadingTime;
}

float LoadingLayer::fill() const {
  const engine::Image* bar = gamebar.get();
  return bar ? bar->fill_amount : 0.0f;
}

void LoadingLayer::SetFill(float value) {
  if (engine::Image* bar = gamebar.get()) bar->fill_amount = std::clamp(value, 0.0f, 1.0f);
}

void LoadingLayer::FillTo(float to, float seconds) {
  engine::Image* bar = gamebar.get();
  if (bar == nullptr) return;
  // The tween runs on after this function returns, so it holds a Ref instead of the raw pointer,
  // and the setter checks that the image still exists.
  const engine::Ref<engine::Image> ref(*bar);
  engine::Tween::To<float>(
      *bar, [ref] { return ref->fill_amount; },
      [ref](float v) {
        if (engine::Image* b = ref.get()) b->fill_amount = std::clamp(v, 0.0f, 1.0f);
      },
      to, seconds);
}

engine::Routine LoadingLayer::LoadRres() {
  using engine::NextFrame;
  using engine::Seconds;
  MergeGlobalData& state = MergeGlobalData::GetInstance();

  // 1. The game scene, in the background.
  AsyncSceneLoad& loadState = SceneLoader::GetInstance().LoadSceneAsync(kGameScene);
  // The call to isDone also activates the scene once its data is in, so the switch of scenes
  // happens inside this condition. It turns true after a failed load as well, which is only
  // logged.
  while (!loadState.isDone()) {
    SetFill(0.3f * loadState.progress());
    co_await NextFrame();
  }
  SetFill(0.3f);
  // The steps' timeline starts here; otherwise the time spent on the scene would count as delay
  // and the following steps would rush to catch up.
  _due = _LoadingTime;

  // 2. The screens, their fonts and the board's effects.
  LoadMulti("model_texture");
  LoadMulti("merge_effect_1");
  LoadSingle("merge_ui_1/zt1");
  LoadSingle("merge_ui_1/title_front");
  LoadSingle("merge_ui_1/detile_front");
  LoadMulti("merge_ui_1");
  // Needed only while the tutorial is still running; other players skip the bundle.
  if (state.IfNewPlayerGuide) LoadMulti("merge_guide");
  FillTo(0.5f, kStepFill);
  if (const float wait = Pace(kStepFill); wait > 0) co_await Seconds(wait);

  // 3. The board's items.
  LoadMulti("merge_worker_preb");
  FillTo(0.6f, kStepFill);
  if (const float wait = Pace(kStepFill); wait > 0) co_await Seconds(wait);

  // 4. Music, then sounds.
  ABAudioManagerDepend& audio = ABAudioManagerDepend::m_Instance();
  float curSoundRate = 0.6f;
  // 2 music clips and 28 sounds share a tenth of the bar: 0.1 / 30 is about 0.0033 per clip, which
  // takes it from 0.6 to 0.7.
  const float perSoundRate = 0.1f / static_cast<float>(kMusic.size() + kSounds.size());
  for (std::size_t i = 0; i < kMusic.size() + kSounds.size(); ++i) {
    // One flag serves all clips, so the loop waits for it to drop before it begins the next clip.
    ABAudioManagerDepend::BeginLocalLoad();
    if (i < kMusic.size()) {
      audio.LoadMusicClip(kMusic[i]);
    } else {
      audio.LoadSoundClip(kSounds[i - kMusic.size()]);
    }
    while (ABAudioManagerDepend::BetaForSoundFlag) co_await NextFrame();
    curSoundRate += perSoundRate;
    FillTo(curSoundRate, kTickFill);
    if (const float wait = Pace(kTickFill); wait > 0) co_await Seconds(wait);
  }

  // 5. The scene's effects.
  float curRate = 0.7f;
  // A ninth of 0.1: the nine effect steps take the bar from 0.7 to 0.8. A change in the number of
  // steps needs a new value here.
  const float perRate = 0.011111111f;
  for (const auto& step : kEffectSteps) {
    for (std::string_view bundle : step) LoadSingle(bundle);
    curRate += perRate;
    FillTo(curRate, kTickFill);
    if (const float wait = Pace(kTickFill); wait > 0) co_await Seconds(wait);
  }

  // 6. The worker and chest models and the hint finger.
  float curModelRate = 0.8086957f;
  // The 25 models reach 1.0 after the 22nd (0.8087 + 22 * 0.0087). The last three ask for slightly
  // more, and the clamp in FillTo keeps the bar full.
  const float perModelRate = 0.008695653f;
  FillTo(curModelRate, kTickFill);
  if (const float wait = Pace(kTickFill); wait > 0) co_await Seconds(wait);
  std::vector<std::string> models;
  for (int i = 1; i <= kWorkerModels; ++i)
    models.push_back("collect_model/worker" + std::to_string(i));
  for (int i = 1; i <= kChestModels; ++i)
    models.push_back("collect_model/chest" + std::to_string(i));
  models.push_back("collect_model/finger");
  for (const std::string& model : models) {
    LoadSingle(model);
    curModelRate += perModelRate;
    FillTo(curModelRate, kTickFill);
    if (const float wait = Pace(kTickFill); wait > 0) co_await Seconds(wait);
  }

  // 7. The scene start-up: the scene camera and input are bound, then the main loop's own
  // start-up runs. A scene that lacks a part ends the game here with an error naming it.
  try {
    GameFrameWork::Single<CollectLogic::SceneProcessManager>::m_Instance().Init();
  } catch (const std::exception& e) {
    engine::LogError(std::string("The game scene cannot start: ") + e.what());
    // Hands the reason to the App, which ends the run. Returning here leaves IfLoadingSuc false,
    // so the main loop never opens the game's forms.
    ScreenServices::GetInstance().StopApplication(e.what());
    co_return;
  }
  FillTo(1, kTickFill);
  if (const float wait = Pace(kTickFill); wait > 0) co_await Seconds(wait);

  // 8. The screen stays at least its minimum time.
  if (_LoadingTime < _loadingMaxTime) co_await Seconds(_loadingMaxTime - _LoadingTime);

  // 9. Done: the main loop opens the game's forms.
  SetFill(1);
  // Set only after every phase is through, because GameRun reacts on its next Update by destroying
  // this screen and releasing its bundle.
  state.IfLoadingSuc = true;
  co_await NextFrame();
}

}  // namespace GameProject
