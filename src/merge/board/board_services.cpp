/*
 * Supplies the defaults behind the board's requests and passes its analytics on to the SDK.
 * Templates are instantiated from bundles, screens are shown by form name, tutorial steps are
 * saved without hints, and sounds go to the audio manager. InstallTutorial replaces the tutorial
 * when a maker is set, and ResetTutorial puts a fresh default back, so a tutorial tied to a board
 * need not outlive it.
 */
#include "merge/board/board_services.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/resources_mgr.h"
#include "framework/run_scope.h"
#include "framework/single.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/player_state_sdk.h"
#include "platform_sdk/bridge/plugin.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"

namespace GameProject {
namespace {

namespace Sdk = QuillonGame::Tools::QuillonIAPSDK;

// Turns a PluginError from the SDK into a log line, so a failed analytics call does not interrupt
// the game action that made it. Exceptions of other types pass through.
template <class Call>
void Guarded(std::string_view name, Call call) {
  try {
    call();
  } catch (const QuillonGame::Tools::PluginError& e) {
    engine::LogInfo("Error when QuillonIAPSDK." + std::string(name) + ":" + e.what());
  }
}

class BundleTemplates final : public BoardTemplates {
 public:
  engine::Node* Make(std::string_view bundle, std::string_view name,
                     engine::Node* parent) override {
    const engine::NodeData* data =
        GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
            bundle, name, false, true, false);
    engine::World* world = engine::World::Current();
    if (data == nullptr || world == nullptr) return nullptr;
    return world->Instantiate(*data, parent, name);
  }
};

// Opens the forms by name; the screens install the calls made on them once they exist.
class FormScreens final : public BoardScreens {
 public:
  // The arguments are dropped: this default shows the form and hands it no data.
  void OpenLevelUp(const MergeCoin&, int, bool) override { Show("LevelUpLayer"); }
  void OpenNewRole(int) override { Show("RoleDetialLayer"); }
  void OpenRemoveTip(MergeBaseItem*, bool) override { Show("RemoveItemTipLayer"); }
  void OpenOffLineReward(double) override { Show("OffLineRewardLayer"); }

 private:
  static void Show(std::string_view form) {
    GameFrameWork::UIManager::GetInstance().ShowUIForms(form, kBoardUiBundle);
  }
};

// Without a board there is nothing to point at: the steps' save and flags alone.
class SavedStepTutorial final : public BoardTutorial {
 public:
  void CheckNewPlayerGuide() override {}
  // The step is saved before any flag changes. Step 11 lets the drop timers run; step 26 does the
  // same and ends the tutorial, so the items' step rules stop applying.
  void MsgGuideToStep(int step) override {
    GameFrameWork::UserFileData::GetInstance().SetIntForKey(MergeDef::NEW_PLAYER_GUIDE, step);
    MergeGlobalData& state = MergeGlobalData::GetInstance();
    if (step == kSpawnsBegin) state.CanRandItem = true;
    if (step == kTutorialEnds) {
      state.CanRandItem = true;
      state.IfNewPlayerGuide = false;
    }
  }
  void CreateGuideWork() override {}

 private:
  static constexpr int kSpawnsBegin = 11;
  static constexpr int kTutorialEnds = 26;
};

}  // namespace

BoardServices& BoardServices::GetInstance() { return GameFrameWork::RunInstance<BoardServices>(); }

BoardServices::BoardServices()
    : templates_(std::make_unique<BundleTemplates>()),
      screens_(std::make_unique<FormScreens>()),
      tutorial_(std::make_unique<SavedStepTutorial>()),
      playSound_([](std::string_view clip) {
        GameFrameWork::Single<GameFrameWork::ABAudioManagerDepend>::m_Instance().AddSound(clip, 1);
      }) {}

void BoardServices::InstallTutorial(MergePlay& board) {
  // With no maker the current tutorial stays. A maker must return an object, because Tutorial()
  // dereferences the pointer untested.
  if (tutorialMaker_) tutorial_ = tutorialMaker_(board);
}

void BoardServices::ResetTutorial() { tutorial_ = std::make_unique<SavedStepTutorial>(); }

void BoardServices::Event(std::string_view name, std::string_view key,
                          std::string_view value) const {
  PlayerStateSdk::MyTGAEvent(name, {std::string(key)}, {std::string(value)});
}

void BoardServices::UserProperty(std::string_view name, std::string_view value, bool once) const {
  // Building the text through the JSON type escapes both strings, so a quote inside a value cannot
  // break the object. A name of level and a value of 5 give {"level":"5"}.
  const std::string text = nlohmann::json{{std::string(name), std::string(value)}}.dump();
  if (once) {
    Guarded("setTGAUserPropertiesOnce", [&] { Sdk::setTGAUserPropertiesOnce(text); });
  } else {
    Guarded("setTGAUserProperties", [&] { Sdk::setTGAUserProperties(text); });
  }
}

void BoardServices::FirebaseProperty(std::string_view name, std::string_view value) const {
  Guarded("firebaseSetUserProperty", [&] { Sdk::firebaseSetUserProperty(name, value); });
}

}  // namespace GameProject
