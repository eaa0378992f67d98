/*
 * Sets up the mining scene and runs what lives in it: workers, chests, pop-in animations, delivery
 * effects and the temporary boost. Init must come first; it resolves and checks the scene content,
 * so that a missing part stops the start with a named error, and the later methods rely on what it
 * found. Update then advances workers, chests, growing objects, the rush-sound cool-down and
 * queued events. A chest is owned by either its slot or the pool of its type, and the two counters
 * must change whenever one enters or leaves a slot.
 */
#include "mining/collect_new_scene.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/extension.h"
#include "framework/shared_random.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_coin.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "mining/box_dragon_system.h"
#include "mining/chest_box_base.h"
#include "mining/collect_text_manager.h"
#include "mining/curve_mono.h"
#include "mining/grow_up_container.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "mining/scene_events.h"
#include "mining/scene_process_manager.h"
#include "mining/worker_dragon_system.h"
#include "platform_sdk/services/my_sdk_tool.h"
#include "workers/bill_board.h"
#include "workers/collect_model_manager.h"
#include "workers/collect_path.h"
#include "workers/effect_unit.h"
#include "workers/worker_manager.h"

namespace CollectLogic {
namespace {

using GameFrameWork::Single;
using GameFrameWork::Extension::ExtFindChild;
using GameProject::MergeDef;

constexpr int kNormalSlots = 3;
constexpr int kLakeSlot = 4;
constexpr int kGoldChest = 3;
constexpr int kLakeChest = 4;
constexpr int kChestTypes = 4;
// The chest tutorial's start, reported once per save.
constexpr int kChestGuideStarted = 12;
// A chest pops in from nothing to four times the grow curves' end over 0.6 s.
constexpr float kChestPopEnd = 4;
constexpr float kChestPopSeconds = 0.6f;
constexpr float kAddCoinEffectScale = 6;
constexpr std::string_view kShakeState = "jk";
constexpr std::string_view kStillState = "idle";
constexpr float kMusicFadeSeconds = 0.5f;
constexpr int kWorkSoundCap = 4;
constexpr int kCoinSoundCap = 3;

// The floating text of one delivery.
constexpr float kTextYBegin = 2.5f;
constexpr float kTextYEnd = 9.5f;
constexpr float kTextSeconds = 2;
constexpr float kTextEnterRate = 0.1f;
constexpr float kTextExitRate = 0.3f;
constexpr float kTextScale = 0.8f;

// Scene content is looked up by direct paths below the root; a missing one names itself.
class Markers {
 public:
  explicit Markers(const engine::Node& root) : root_(root) {}

  engine::Node& Node(std::string_view path) const { return Node(root_, path); }
  // Returns a reference, so callers need no null check: a path that leads nowhere throws instead.
  engine::Node& Node(const engine::Node& from, std::string_view path) const {
    engine::Node* node = ExtFindChild(from, path);
    if (!node) Fail("object \"" + Where(from, path) + "\"");
    return *node;
  }
  template <class T>
  T& Component(const engine::Node& from, std::string_view path, std::string_view type) const {
    T* component = Node(from, path).template GetComponent<T>();
    if (!component) Fail(std::string(type) + " on \"" + Where(from, path) + "\"");
    return *component;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("the mining scene lacks its " + what);
  }
  // Spells out the place for error texts: "jk" under the ground node gives the root's name
  // followed by /ground/jk. The root itself adds no middle part.
  std::string Where(const engine::Node& from, std::string_view path) const {
    std::string where = root_.name();
    if (&from != &root_) where += "/" + from.PathFrom(&root_);
    return where + "/" + std::string(path);
  }

 private:
  const engine::Node& root_;
};

engine::Camera* CameraOf(const engine::Ref<engine::Node>& node) {
  engine::Node* n = node.get();
  return n ? n->GetComponent<engine::Camera>() : nullptr;
}

// Builds the clip names from phase and number: with mAnimationCount 2 each unit needs Gaming1,
// Circle1, Back1, Gaming2, Circle2 and Back2. More units than mMaxDragonCount pass; fewer do not.
void CheckDragonClips(const Markers& markers, const WorkerDragonSystem& flock,
                      const engine::Node& flockNode) {
  if (static_cast<int>(flock.Units().size()) < flock.mMaxDragonCount) {
    markers.Fail("dragon units: " + std::to_string(flock.mMaxDragonCount) + " wanted under \"" +
                 flockNode.name() + "\", " + std::to_string(flock.Units().size()) + " found");
  }
  for (const auto& unitRef : flock.Units()) {
    WorkerDragonUnit* unit = unitRef.get();
    engine::Animator* animator = unit ? unit->mAnimator.get() : nullptr;
    const std::string unitName = unit ? unit->node().name() : "?";
    if (!animator) markers.Fail("animator of dragon unit \"" + unitName + "\"");
    for (int v = 1; v <= flock.mAnimationCount; ++v) {
      for (const char* phase : {"Gaming", "Circle", "Back"}) {
        const std::string clip = phase + std::to_string(v);
        if (!animator->HasState(clip)) {
          markers.Fail("clip \"" + clip + "\" of dragon unit \"" + unitName + "\"");
        }
      }
    }
  }
}

// The lake dragon's route must let go of the chest and end, or the diamond chest would hang on a
// hidden dragon for good.
void CheckRouteClip(const Markers& markers, const BoxDragonSystem& dragon,
                    const std::string& where) {
  const engine::Animator* animator = dragon.mAnimator.get();
  const engine::ControllerData* controller = animator ? animator->controller : nullptr;
  const engine::ClipData* clip = nullptr;
  if (controller) {
    for (const engine::ControllerState& state : controller->states) {
      // A state without a clip counts as missing, and so does a clip the assets cannot find: both
      // leave clip null.
      if (state.name == "path1" && !state.clip.empty()) {
        clip = dragon.world().assets().Find<engine::ClipData>(state.clip);
      }
    }
  }
  if (!clip) markers.Fail("clip \"path1\" of \"" + where + "\"");
  for (const char* event : {"ToBox", "ToFinish"}) {
    bool found = false;
    for (const engine::ClipEvent& e : clip->events) found = found || e.function == event;
    if (!found)
      markers.Fail("event \"" + std::string(event) + "\" in the clip \"path1\" of \"" + where +
                   "\"");
  }
}

}  // namespace

CollectNewScene::CollectNewScene(engine::Node& sceneRoot) : mRoot(sceneRoot) {
  ListForRandomChest.reserve(kNormalSlots);
}

CollectNewScene::~CollectNewScene() = default;

BoxDragonSystem* CollectNewScene::GetBoxDragonSystem() const { return boxDragonSystem.get(); }
WorkerDragonSystem* CollectNewScene::GetWorkerDragonSystem() const {
  return workerDragonSystem.get();
}

// Null for a key without a route; the map keeps ownership.
CollectPath* CollectNewScene::PathByKey(int key) const {
  auto it = mPathMap.find(key);
  return it == mPathMap.end() ? nullptr : it->second.get();
}

// Order matters in places: the marker nodes come first because later steps look below them and
// hang models on them, the chest pools are emptied before PrepareChestModels fills them, and
// mCamera must be known by then for the finger's billboard.
void CollectNewScene::Init() {
  const engine::Node& root = *mRoot;
  const Markers markers(root);
  mCamera = markers.Node("3DCamera");
  mWorkerRoot = markers.Node("worker");
  mTempRoot = markers.Node("temp");
  mPathRoot = markers.Node("path");
  mGroundRoot = markers.Node("ground");
  mAddCoinEffectRoot = markers.Node("textEffectPoint");
  mGrowCurveX = markers.Component<CurveMono>(root, "ground/GrowUpCurveX", "CurveMono");
  mGrowCurveY = markers.Component<CurveMono>(root, "ground/GrowUpCurveY", "CurveMono");
  mGrowCurveZ = markers.Component<CurveMono>(root, "ground/GrowUpCurveZ", "CurveMono");

  mGrowUpBack = {};
  mActiveTreeGrowUpContainer.clear();

  SceneActiveRoot = markers.Node("sceneActive");
  const engine::Node& active = *SceneActiveRoot;
  boxDragonSystem = markers.Component<BoxDragonSystem>(active, "boxDragon", "BoxDragonSystem");
  if (!boxDragonSystem->HasFixPoint()) {
    markers.Fail("object \"" + markers.Where(active, "boxDragon") + "/" +
                 BoxDragonSystem::kFixPointPath + "\"");
  }
  CheckRouteClip(markers, *boxDragonSystem, markers.Where(active, "boxDragon"));
  boxDragonSystem->Stop();
  workerDragonSystem =
      markers.Component<WorkerDragonSystem>(active, "bonusDragon/newSystem", "WorkerDragonSystem");
  CheckDragonClips(markers, *workerDragonSystem, workerDragonSystem->node());

  const engine::Node& ground = *mGroundRoot;
  videoBuffJK = markers.Component<engine::Animator>(ground, "jk", "animator");
  for (std::string_view state : {kShakeState, kStillState}) {
    if (!videoBuffJK->HasState(state)) {
      markers.Fail("state \"" + std::string(state) + "\" of \"" + markers.Where(ground, "jk") +
                   "\"");
    }
  }
  videoBuffJK_Effect = markers.Component<EffectUnit>(ground, "jk/suishi_1", "EffectUnit");
  videoBuffJK_Effect->Stop();
  mFireMountainAnimator = markers.Component<engine::Animator>(ground, "scene/huoshan", "animator");
  // The mountain's animator and effect stay off until BeginTempBuff starts them.
  mFireMountainAnimator->set_enabled(false);
  mFireMountainEffect = markers.Component<EffectUnit>(ground, "yanjiang", "EffectUnit");
  mFireMountainEffect->Stop();

  // Routes: numbered by their place under "path", keyed by their name.
  mPathMap.clear();
  const engine::Node& paths = *mPathRoot;
  for (int i = 0; i < paths.child_count(); ++i) {
    const engine::Node& route = *paths.child(i);
    const std::string& name = route.name();
    int key = 0;
    // The whole name must be a number: "3a" parses as 3 but stops before its end and is refused.
    // Since n children need n different keys from 1 to n, no gap can remain, which RandomPath
    // relies on when it draws a key.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
    if (ec != std::errc() || end != name.data() + name.size() || key < 1 ||
        key > paths.child_count() || mPathMap.contains(key)) {
      markers.Fail("routes named 1 to " + std::to_string(paths.child_count()) + ": \"path/" + name +
                   "\" breaks the numbering");
    }
    // The map key is the name, while i + 1 is the place among the children; the two differ when
    // the routes are not in name order.
    mPathMap[key] = std::make_unique<CollectPath>(route, i + 1);
  }
  if (mPathMap.empty()) markers.Fail("routes under \"path\"");

  mTextRoot = markers.Node("textPoint");
  mTextScaleCurve = markers.Component<CurveMono>(root, "textPoint", "CurveMono");

  for (int slot = 1; slot <= kLakeSlot; ++slot) {
    chestBoxRootList[slot - 1] = markers.Node(ground, "chest" + std::to_string(slot));
    chestBoxList[slot - 1].reset();
  }
  chestBoxPool.clear();
  for (int type = 1; type <= kChestTypes; ++type) chestBoxPool[type];
  normalChestCount = specialChestCount = 0;
  PrepareChestModels();

  GameProject::MergeGlobalData& player = GameProject::MergeGlobalData::GetInstance();
  // Below this level no lake chest is queued here; PlayerLevelUpToSix queues the first one.
  if (player.GetMergeScenePlayerLevel(player.CurSceneIndex) >= SceneConfig::ChestCreateLevel) {
    CreateLakeChestEvent();
  }

  GameFrameWork::ABAudioManagerDepend& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  audio.SetListenerParent(*mCamera, {0, 0, 0});
  audio.ChangeMusic(GameProject::GameDef::Audio_BGM_01);
  audio.CreateLimitContainer(GameProject::GameDef::Limit_Audio_work, kWorkSoundCap);
  audio.CreateLimitContainer(GameProject::GameDef::Limit_Audio_Get_Coins, kCoinSoundCap);
  // True means ready: the first rush sound need not wait for the timer.
  mBeginSoundFlag = true;
  mTimerForBeginSound =
      Timer::clTimerBetweenValue(SceneConfig::Sound_WorkerBegin_Rush, 0, 1, false);

  mWorkerTimeSpeedRate = 1;
  mIsTutorial = false;
  mIsMustCreateGoldChest = false;

  // A bonus already in force at start changes the music without a fade. Setting mIsShowFlag lets
  // EndTempBuff put the run effect and music back later.
  if (SceneConfig::SubBuff_Bonus_1_ForMoveSpeed() != 0) {
    SceneConfig::SetRunEffect(2);
    Single<WorkerManager>::m_Instance().ChangeRunEffect(2);
    mIsShowFlag = true;
    audio.ChangeMusic(GameProject::GameDef::Audio_BGM_Bonus);
  } else {
    mIsShowFlag = false;
  }
}

// Every chest type gets one model now, checked and pooled, so that a chest model lacking a part
// stops the start-up with its name instead of the first chest of that type in play.
void CollectNewScene::PrepareChestModels() {
  CollectModelManager& models = Single<CollectModelManager>::m_Instance();
  for (int type = 1; type <= kChestTypes; ++type) {
    engine::Node* model = models.CreateChestBox(type);
    if (!model) {
      throw std::runtime_error("the mining scene lacks the model of chest type " +
                               std::to_string(type));
    }
    model->SetParent(mTempRoot.get(), false);
    // The slot given here does not touch the counters; Reset sets the real one when CreateChestBox
    // takes the chest from the pool.
    chestBoxPool[type].Add(MakeChestBox(type, kLakeSlot, *model));
    model->SetActive(false);
  }
}

std::unique_ptr<ChestBoxBase> CollectNewScene::MakeChestBox(int type, int pos,
                                                            engine::Node& model) {
  auto box = std::make_unique<ChestBoxBase>(type, pos, model, true);
  ChestBoxMono* mono = model.GetComponent<ChestBoxMono>();
  if (!mono) throw std::runtime_error("chest model \"" + model.name() + "\" has no ChestBoxMono");
  // A plain pointer back to the chest, followed by the tap ray. It stays valid between uses
  // because the chest keeps its address while its unique_ptr moves between slot and pool.
  mono->bindChestBox = box.get();
  if (engine::SpriteRenderer* finger = box->mFingerSr.get()) {
    BillBoard* board = finger->node().GetComponent<BillBoard>();
    if (!board) {
      throw std::runtime_error("chest model \"" + model.name() +
                               "\" has no BillBoard on \"finger\"");
    }
    board->lookAtCamera(CameraOf(mCamera));
  }
  return box;
}

CollectPath* CollectNewScene::RandomPath() {
  // If the tutorial route does not exist, the random draw below takes over.
  if (mIsTutorial) {
    if (CollectPath* path = PathByKey(SceneConfig::Tutorial_Worker_Path)) return path;
  }
  // The upper bound is exclusive: with 5 routes Int(1, 6) gives 1 to 5.
  const int key = GameFrameWork::SharedRandom().Int(1, static_cast<int>(mPathMap.size()) + 1);
  return PathByKey(key);
}

void CollectNewScene::Update(float SecTime) {
  // Only the workers feel the tutorial's speed; chests, growth, sound and events get the plain
  // frame time.
  Single<WorkerManager>::m_Instance().Update(SecTime * mWorkerTimeSpeedRate);
  UpdateChests(SecTime);
  UpdateGrowUps(SecTime);
  if (!mBeginSoundFlag) {
    mTimerForBeginSound.fRun(SecTime);
    if (mTimerForBeginSound.isFinished()) mBeginSoundFlag = true;
  }
  normalEventContainer.Run(SecTime);
}

void CollectNewScene::UpdateChests(float SecTime) {
  for (int slot = 1; slot <= kLakeSlot; ++slot) {
    ChestBoxBase* box = chestBoxList[slot - 1].get();
    // The chest leaves for the pool from inside the loop. That skips no other chest, since the
    // loop goes by slot number and slots do not shift.
    if (box && box->Update(SecTime)) RecoverChestBox(box, false);
  }
}

void CollectNewScene::UpdateGrowUps(float SecTime) {
  for (std::size_t i = 0; i < mActiveTreeGrowUpContainer.size();) {
    if (mActiveTreeGrowUpContainer[i]->Update(SecTime)) {
      // Handed to the pool before the emptied entry is erased. i then stays put because the next
      // container has moved into its place.
      PushGrowUpContainer(std::move(mActiveTreeGrowUpContainer[i]));
      mActiveTreeGrowUpContainer.erase(mActiveTreeGrowUpContainer.begin() +
                                       static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// The active list owns the container and the caller only borrows it: once its animation ends,
// UpdateGrowUps returns it to the pool for another use, so the pointer must not be kept. A reused
// one is cleared first to drop what the last run left in it.
GrowUpContainer* CollectNewScene::PopGrowUpContainer(bool isforward) {
  std::unique_ptr<GrowUpContainer> con = mGrowUpBack.Get();
  if (con) {
    con->Clear();
    con->SetPlayOreder(isforward);
  } else {
    con = std::make_unique<GrowUpContainer>(mGrowCurveX.get(), mGrowCurveY.get(), mGrowCurveZ.get(),
                                            isforward);
  }
  mActiveTreeGrowUpContainer.push_back(std::move(con));
  return mActiveTreeGrowUpContainer.back().get();
}

void CollectNewScene::PushGrowUpContainer(std::unique_ptr<GrowUpContainer> con) {
  mGrowUpBack.Add(std::move(con));
}

// Asks without using anything up: the cool-down starts only when OnPlayRushSound is called. The
// rate is out of 100, so a rate of 30 weighs 30 against 70.
bool CollectNewScene::CheckIsCouldPlayRushSound() {
  if (!mBeginSoundFlag) return false;
  const int r = SceneConfig::Sound_WorkerRush_Rate;
  return GameFrameWork::Extension::RandomResultWithDoubleInt(r, 100 - r);
}

void CollectNewScene::OnPlayRushSound() {
  mBeginSoundFlag = false;
  mTimerForBeginSound.reset();
}

// ---- Chests -------------------------------------------------------------------------------

int CollectNewScene::ChestChance(int teams, float treasure) {
  // The result is in thousandths and falls as teams grow: with treasure 1, one team gives 14 * 10
  // = 140, five give 30 / 5 * 10 = 60, or 6%. No teams means no chance, which also avoids dividing
  // by zero.
  if (teams <= 0) return 0;
  const float t = static_cast<float>(teams);
  return static_cast<int>((4.0f * t + 10.0f) / t * treasure * 10.0f);
}

// Returns a chest type, or 0 for no chest. The gold chest owed since PlayerLevelUpToSix is handed
// out first, once, ahead of the level, slot and chance tests.
int CollectNewScene::RandomMakeChestBox() {
  if (mIsMustCreateGoldChest) {
    mIsMustCreateGoldChest = false;
    return kGoldChest;
  }
  GameProject::MergeGlobalData& player = GameProject::MergeGlobalData::GetInstance();
  if (player.GetMergeScenePlayerLevel(player.CurSceneIndex) < SceneConfig::ChestCreateLevel ||
      normalChestCount >= kNormalSlots) {
    return 0;
  }
  const int p =
      ChestChance(Single<WorkerManager>::m_Instance().GetTeamNum(), SceneConfig::BuffForTreasure());
  if (!GameFrameWork::Extension::RandomResultWithDoubleInt(p, 1000 - p)) return 0;
  static constexpr int kEvenWeights[] = {1, 1, 1};
  return GameFrameWork::Extension::RandomMultiItem(kEvenWeights);
}

// Picks evenly among the free ground slots: with 1 and 3 free the list is {1, 3} and the index 0
// or 1. With none free nothing happens.
void CollectNewScene::CreateNormalChestBox(int type) {
  ListForRandomChest.clear();
  for (int slot = 1; slot <= kNormalSlots; ++slot) {
    if (!chestBoxList[slot - 1]) ListForRandomChest.push_back(slot);
  }
  if (ListForRandomChest.empty()) return;
  const int index =
      GameFrameWork::SharedRandom().Int(0, static_cast<int>(ListForRandomChest.size()));
  CreateChestBox(type, ListForRandomChest[index]);
}

// Fills an empty slot, from the pool if a chest of the type is waiting there, else from a new
// model copy. A bad type or slot and a taken slot are logged and change nothing.
void CollectNewScene::CreateChestBox(int type, int pos) {
  if (pos < 1 || pos > kLakeSlot || type < 1 || type > kChestTypes) {
    engine::LogError("no chest of type " + std::to_string(type) + " in slot " +
                     std::to_string(pos));
    return;
  }
  if (chestBoxList[pos - 1]) {
    // A slot holds one chest; the one standing there stays.
    engine::LogError("chest slot " + std::to_string(pos) + " is taken");
    return;
  }
  // Counted ahead of the creation; the failure branch below takes it back, or a chest that does
  // not exist would count for good.
  if (pos <= kNormalSlots) {
    ++normalChestCount;
  } else {
    ++specialChestCount;
  }
  ReportFirstBetterChest(type);

  std::unique_ptr<ChestBoxBase> box = chestBoxPool[type].Get();
  if (box) {
    box->Show();
    box->Reset(type, pos, true);
  } else {
    engine::Node* model = Single<CollectModelManager>::m_Instance().CreateChestBox(type);
    if (!model) {
      engine::LogError("the model of chest type " + std::to_string(type) + " could not be copied");
      if (pos <= kNormalSlots)
        --normalChestCount;
      else
        --specialChestCount;
      return;
    }
    box = MakeChestBox(type, pos, *model);
  }
  ChestBoxBase& chest = *box;
  if (engine::SpriteRenderer* finger = chest.mFingerSr.get()) {
    // The finger starts invisible, since showFinger is called back only later.
    GameFrameWork::Extension::SetAlpha(*finger, 0);
  }
  chestBoxList[pos - 1] = std::move(box);

  // The callback outlives this call. It can hold the chest by reference because the object kept
  // its address when its pointer moved into the slot above.
  auto showFinger = [this, &chest] {
    normalEventContainer.Add(std::make_unique<NormalEventShowFinger>(chest.mFingerSr.get(), chest));
  };
  engine::Node& model = *chest.mSceneObject;
  if (type == kLakeChest) {
    boxDragonSystem->Play(chest);
    // Cleared here because Reset leaves the flag alone and a pooled chest may still have it set
    // from its last life; the clock must not run while the dragon has the chest.
    chest.mIsRunningUpdate = false;
    boxDragonSystem->SetBoxSetCallBack(showFinger);
  } else {
    model.SetParent(chestBoxRootList[pos - 1].get(), false);
    model.set_local_position({0, 0, 0});
    model.set_local_euler_angles({0, 0, 0});
    // A ground chest's clock starts at once, while it is still popping in.
    chest.mIsRunningUpdate = true;
    GrowUpContainer* pop = PopGrowUpContainer(true);
    pop->AddGrowObj(model);
    pop->Begin(0, kChestPopEnd, kChestPopSeconds, 0, 0, 0);
    pop->SetCallBack(showFinger);
  }
  SceneProcessManager& process = Single<SceneProcessManager>::m_Instance();
  // The new chest has to be tappable, yet a pause held by the UI is not broken.
  if (!process.IsUIPause()) process.ResumeSceneInput();
}

// Sends one event per save for types 2 to 4 together; type 1 does not count. Nothing is sent if
// the type's own key is already set or the start was reported before.
void CollectNewScene::ReportFirstBetterChest(int type) {
  std::string_view key;
  switch (type) {
    case 2:
      key = MergeDef::GUIDE_OPEN_SILVER_BOX;
      break;
    case 3:
      key = MergeDef::GUIDE_OPEN_GOLD_BOX;
      break;
    case 4:
      key = MergeDef::GUIDE_OPEN_DAIMON_BOX;
      break;
    default:
      return;
  }
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  if (save.GetBoolForKey(key, false)) return;
  if (save.GetIntForKey(MergeDef::GUIDE_EVENT_CHEST_GUIDE_START, 0) == kChestGuideStarted) return;
  save.SetIntForKey(MergeDef::GUIDE_EVENT_CHEST_GUIDE_START, kChestGuideStarted);
  if (GameProject::MySdkTool* sdk = GameProject::MySdkTool::GetInstance()) {
    sdk->MyTGAEvent("gga_tutorial", {"Step"}, {"Start_1012"});
  }
}

void CollectNewScene::RecoverChestBox(int pos, bool isEndGame) {
  if (pos < 1 || pos > kLakeSlot) return;
  if (ChestBoxBase* box = chestBoxList[pos - 1].get()) RecoverChestBox(box, isEndGame);
}

void CollectNewScene::RecoverChestBox(ChestBoxBase* box, bool isEndGame) {
  if (!box || box->mPos < 1 || box->mPos > kLakeSlot) return;
  std::unique_ptr<ChestBoxBase>& slot = chestBoxList[box->mPos - 1];
  // A chest that already left its slot fails this test, so a second call cannot lower the counter
  // twice or pool the chest again.
  if (slot.get() != box) return;
  if (box->mPos <= kNormalSlots) {
    --normalChestCount;
  } else {
    --specialChestCount;
  }
  box->Hide();
  const int pos = box->mPos;
  // Moving the pointer out empties the slot, which frees it for the next chest.
  chestBoxPool[box->mType].Add(std::move(slot));
  // The lake refills itself: each removal queues the next chest, except at the end of the game.
  if (pos == kLakeSlot && !isEndGame) CreateLakeChestEvent();
}

bool CollectNewScene::CheckIsNeedSceneInput() {
  return normalChestCount > 0 || specialChestCount > 0;
}

void CollectNewScene::CreateLakeChestEvent() {
  normalEventContainer.Add(std::make_unique<NormalEventLakeChest>(*this, false));
}

void CollectNewScene::CreateFirstLakeChestEvent() {
  normalEventContainer.Add(std::make_unique<NormalEventLakeChest>(*this, true));
}

// ---- Gold ---------------------------------------------------------------------------------

void CollectNewScene::ShowDelivery(double amount) {
  if (engine::Node* effect = Single<CollectModelManager>::m_Instance().CreateAddCoinEffect()) {
    effect->SetParent(mAddCoinEffectRoot.get(), false);
    // Placed relative to its marker first, then handed over to mTempRoot.
    effect->set_local_position(addCoinsEffectPos);
    effect->set_local_scale(engine::Vec3(kAddCoinEffectScale));
    effect->SetParent(mTempRoot.get(), true);
  }
  Single<CollectTextManager>::m_Instance().CreateText(
      "+" + GameProject::MergeCoin(amount).GetShowPrice(), kTextYBegin, kTextYEnd, kTextSeconds,
      kTextEnterRate, kTextExitRate, kTextScale, mTextScaleCurve.get());
  Single<MergeLogicManager>::m_Instance().BroadCastSubmitCoins(amount);
}

void CollectNewScene::SubmitCoin(double coins) {
  // With buffs 2 and 1.5, 100 coins and 5 teams this is 2 * 100 * 1.5 / 5 = 60. Anything below 1
  // is raised to 1, so small loads still pay.
  double amount = static_cast<double>(SceneConfig::BuffForTransports()) * coins *
                  static_cast<double>(SceneConfig::BuffForOutPutValue()) /
                  SceneConfig::WorkerTeamNum;
  if (amount <= 1) amount = 1;
  ShowDelivery(amount);
  // The first delivery ends the tutorial, so this line goes out once per tutorial.
  if (mIsTutorial) {
    Single<MergeLogicManager>::m_Instance().BroadCastGuideLine(6);
    EndTutorial();
  }
}

// Pays the amount without the multipliers or the division by teams; keeps the minimum of 1 and
// leaves the tutorial alone.
void CollectNewScene::SubmitCoinNotBuff(double coins) { ShowDelivery(coins > 1 ? coins : 1); }

// ---- Boost and tutorial -------------------------------------------------------------------

void CollectNewScene::BeginTempBuff() {
  mFireMountainAnimator->set_enabled(true);
  mFireMountainEffect->Replay();
  SceneConfig::SetRunEffect(2);
  GameFrameWork::ABAudioManagerDepend::m_Instance().LerpChangeMusic(
      GameProject::GameDef::Audio_BGM_Bonus, kMusicFadeSeconds);
  workerDragonSystem->Born();
  mIsShowFlag = true;
}

void CollectNewScene::EndTempBuff() {
  // A second call does nothing, so the music is not faded again. The flag is set by BeginTempBuff,
  // or by Init when a bonus is already in force.
  if (!mIsShowFlag) return;
  mFireMountainEffect->Stop();
  mFireMountainAnimator->set_enabled(false);
  SceneConfig::SetRunEffect(1);
  mIsShowFlag = false;
  GameFrameWork::ABAudioManagerDepend::m_Instance().LerpChangeMusic(
      GameProject::GameDef::Audio_BGM_01, kMusicFadeSeconds);
}

// Acts only when the count passes between zero and above: after +1 and +1, one -1 leaves it
// shaking and the next -1 brings back the still state.
void CollectNewScene::TempBuffFireCount(int addValue) {
  FireCount += addValue;
  if (FireCount > 0 && !isShakeMountain) {
    isShakeMountain = true;
    videoBuffJK->Play(kShakeState, 0);
    videoBuffJK_Effect->Replay();
  } else if (FireCount <= 0 && isShakeMountain) {
    isShakeMountain = false;
    videoBuffJK->Play(kStillState, 0);
    videoBuffJK_Effect->Stop();
  }
}

// While it lasts, RandomPath also prefers the tutorial route; SubmitCoin ends it.
void CollectNewScene::BeginTutorial() {
  mIsTutorial = true;
  mWorkerTimeSpeedRate = SceneConfig::Tutorial_Worker_Speed;
}

void CollectNewScene::EndTutorial() {
  mWorkerTimeSpeedRate = 1;
  mIsTutorial = false;
}

void CollectNewScene::PlayerLevelUpToSix() {
  CreateFirstLakeChestEvent();
  // Kept until the next RandomMakeChestBox, which uses it up.
  mIsMustCreateGoldChest = true;
}

}  // namespace CollectLogic
