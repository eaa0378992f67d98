/*
 * Runs the tutorial as two switches over step numbers. CheckNewPlayerGuide rebuilds the hint for
 * the saved step, while MsgGuideToStep handles announced values: it saves progress, removes old
 * hints, reports events and builds new hints. Not every announced value is saved, so a restart can
 * resume from an earlier number than the last one announced. Both share one GuideHints object, and
 * the scene controller is paused and resumed alongside the steps.
 */
#include "tutorial/new_player_guide.h"

#include <string>

#include "framework/messenger.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/board/merge_play.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "mining/scene_process_manager.h"
#include "tutorial/guide_hints.h"

namespace GameProject {
namespace {

namespace Msg = MergeMsg;
namespace Messenger = GameFrameWork::Messenger;

GameFrameWork::UserFileData& Save() { return GameFrameWork::UserFileData::GetInstance(); }

CollectLogic::SceneProcessManager& SceneCtrl() {
  return GameFrameWork::Single<CollectLogic::SceneProcessManager>::m_Instance();
}

void SendOnce(std::string_view key, std::string_view prefix, int n) {
  // The last index sent is kept in the save file, so a repeat after a restart is dropped too. A
  // missing key reads as 0, which means index 0 is not sent on a fresh save.
  if (Save().GetIntForKey(key, 0) == n) return;
  Save().SetIntForKey(key, n);
  // Index 3 with prefix "End_" is reported as "End_1003".
  BoardServices::GetInstance().Event("gga_tutorial", "Step",
                                     std::string(prefix) + std::to_string(1000 + n));
}

void SaveStep(int step) { Save().SetIntForKey(MergeDef::NEW_PLAYER_GUIDE, step); }

}  // namespace

NewPlayerGuide::NewPlayerGuide(MergePlay& board)
    : _board(board), _hints(std::make_unique<GuideHints>(board)) {}

NewPlayerGuide::~NewPlayerGuide() = default;

void NewPlayerGuide::SendStartEvent(int n) {
  SendOnce(MergeDef::GUIDE_EVENT_INDEX_START, "Start_", n);
}

void NewPlayerGuide::SendEndEvent(int n) { SendOnce(MergeDef::GUIDE_EVENT_INDEX_END, "End_", n); }

void NewPlayerGuide::CheckNewPlayerGuide() {
  // Comes before the early return so that a player whose tutorial is over also gets the tutorial's
  // pause lifted.
  SceneCtrl().ResumeSceneCtrlByTutorial();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  if (!state.IfNewPlayerGuide) return;
  const int step = state.GetNewPlayerGuide();
  // Up to and including step 11 the scene is held again after the resume above; value 12 lets it
  // go on during play.
  if (step <= kSpawnsBegin) SceneCtrl().PauseSceneCtrlByTutorial();
  GuideHints& hints = *_hints;
  switch (step) {
    case 1:
    case 2:
      hints.CreateQuickBuyGuideHand();
      break;
    case 3:
      hints.CreateGuideMerge();
      break;
    case 4:
      hints.CreateGuideWork();
      break;
    case 5:
      // Announced again here because the listeners of this message start afresh with the game,
      // before the tip is built.
      Messenger::Broadcast(Msg::MSG_GUIDE_5);
      hints.CreateGuideCoinTip();
      break;
    case 6:
      hints.CreateGuideWorkBack();
      break;
    case 7:
      hints.CreateGuideClickAgain();
      break;
    case 8:
      hints.CreateGuideMergeAgain2();
      break;
    case 12:
      hints.CreateGuideSwipeScene();
      break;
    case 14:
      hints.CreateGuideRotateScene();
      break;
    case 16:
      hints.CreateGuideFixScene();
      break;
    case 18:
    case 19:
      hints.CreateGuideShop();
      break;
    case 22:
      hints.CreateGuideBouns();
      break;
    case 25:
      hints.CreateGuideRemove();
      break;
    default:
      break;  // the waiting steps show nothing until the next level-up
  }
}

// Event numbers run apart from step values: value 3 ends event 1, value 11 ends event 7 and value
// 26 ends event 13. When adding a value, choose both numbers separately, and save it only if
// CheckNewPlayerGuide can resume from it.
void NewPlayerGuide::MsgGuideToStep(int step) {
  GuideHints& hints = *_hints;
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  switch (step) {
    case 2:
      // Nothing is saved here; CheckNewPlayerGuide shows the same quick-buy hand for steps 1 and
      // 2.
      hints.AimAtQuickBuy();
      break;
    case 3:
      SaveStep(3);
      SendEndEvent(1);
      hints.DropHand();
      hints.CreateGuideMerge();
      break;
    case 4:
      SaveStep(4);
      SendEndEvent(2);
      hints.DropHand();
      break;
    case 5:
      SaveStep(5);
      SendEndEvent(3);
      hints.DropHand();
      hints.CreateGuideCoinTip();
      break;
    case 6:
      SaveStep(6);
      SendEndEvent(4);
      GuideHints::CloseForm(GameUIDef::MERGE_GUIDE_COIN_TIP_LAYER);
      hints.CreateGuideWorkBack();
      break;
    case 7:
      SaveStep(7);
      SendEndEvent(5);
      hints.DropHand();
      // The item is requested only on this transition. Resuming at saved step 7 builds the hint
      // alone, so a restart does not request a second one.
      _board.Production().NewItemInMap(GameDef::MergeItemType::LV_2,
                                       MergeItemState::BOX_SHOW_NORMAL);
      hints.CreateGuideClickAgain();
      break;
    case 8:
      SaveStep(8);
      SendEndEvent(6);
      hints.DropHand();
      hints.CreateGuideMergeAgain2();
      break;
    case 11:
      SaveStep(11);
      SendEndEvent(7);
      hints.DropHand();
      Messenger::Broadcast(Msg::MSG_GUIDE_SHOWUI, 1);
      // Also set by the final value, so the flag is on after either of them.
      state.CanRandItem = true;
      GuideHints::CloseMask();
      break;
    case 12:
      // Values 12 and 13 save nothing, so the last step saved by this method stays 11 until value
      // 14 arrives.
      hints.CreateGuideSwipeScene();
      SceneCtrl().ResumeSceneCtrlByTutorial();
      break;
    case 13:
      GuideHints::CloseForm(GameUIDef::MERGE_GUIDE_SWIPE_SCENE_LAYER);
      break;
    case 14:
      SaveStep(14);
      hints.CreateGuideRotateScene();
      break;
    case 15:
      GuideHints::CloseForm(GameUIDef::MERGE_GUIDE_ROTATE_SCENE_LAYER);
      SendEndEvent(8);
      break;
    case 16:
      SaveStep(16);
      hints.CreateGuideFixScene();
      Messenger::Broadcast(Msg::MSG_GUIDE_SHOWUI, 2);
      break;
    case 17:
      hints.DropHand();
      GuideHints::CloseMask();
      SaveStep(17);
      SendEndEvent(9);
      break;
    case 18:
      Messenger::Broadcast(Msg::MSG_GUIDE_SHOWUI, 3);
      hints.CreateGuideShop();
      break;
    case 19:
      hints.DropHand();
      hints.DestroyTip();
      GuideHints::CloseMask();
      break;
    case 20:
      SaveStep(20);
      SendEndEvent(10);
      break;
    case 22:
      hints.CreateGuideBouns();
      break;
    case 23:
      hints.DropHand();
      hints.DestroyTip();
      hints.CreatGuideTip(23);
      GuideHints::CloseMask();
      break;
    case 24:
      hints.DestroyTip();
      SaveStep(24);
      SendEndEvent(11);
      break;
    case 25:
      hints.CreateGuideRemove();
      break;
    case kTutorialEnds:
      // Saving the end, clearing the hints and switching off IfNewPlayerGuide belong together: the
      // flag is what makes CheckNewPlayerGuide return early afterwards.
      SaveStep(kTutorialEnds);
      hints.DropHand();
      hints.DestroyTip();
      Messenger::Broadcast(Msg::MSG_GUIDE_SHOWUI, 6);
      GuideHints::CloseMask();
      state.CanRandItem = true;
      state.IfNewPlayerGuide = false;
      SendEndEvent(13);
      SceneCtrl().ResumeSceneCtrl();
      break;
    case kIdleHint:
      // The idle values lie far above the step range and touch neither the saved step nor the
      // events, so they can come at any point of the tutorial.
      hints.CreateNoClickGuide();
      break;
    case kIdleHintEnds:
      hints.RemoveNoClickGuide();
      break;
    default:
      break;  // no other value moves the tutorial
  }
}

// Value 4 only saves and takes the hand down; the work hint itself comes through this call, or
// from CheckNewPlayerGuide when step 4 was the saved one.
void NewPlayerGuide::CreateGuideWork() { _hints->CreateGuideWork(); }

}  // namespace GameProject
