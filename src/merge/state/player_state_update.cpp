// The player state's work in time: the boost and offer countdowns, restored purchases, the click
// gate, the start-up checks and the return from the background.
#include <algorithm>
#include <cstdio>

#include "framework/messenger.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"

namespace GameProject {
namespace {

using GameFrameWork::UserFileData;
namespace Messenger = GameFrameWork::Messenger;
using IAP = MergeDef::IAP_ITEM_ID;

constexpr float kCountdownStep = 1.0f;  // countdowns tick once per whole second
constexpr float kClickGateSeconds = 5.0f;
// Saved states of an offer: 1 while it runs, 2 once it is bought or expired. They are stored in
// the player's save, so changing a number would misread existing saves.
constexpr int kOfferOffered = 1;
constexpr int kOfferOver = 2;
constexpr int kSecondsADay = 86400;
constexpr int kMostGameDays = 100;
constexpr std::string_view kBoostOffRow = "1044";

UserFileData& Save() { return UserFileData::GetInstance(); }

std::string TwoDigits(int value) {
  // 16 bytes hold any 32-bit int with its sign. The width is a minimum: 7 gives "07", 123 gives
  // "123".
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

}  // namespace

// dt is in seconds. The accumulator restarts from zero at each tick, so with dt 0.4 a second comes
// off on every third call, and one call takes off one second at most.
void MergeGlobalData::Update(float dt) {
  if (VideoBonusResTime > 0) {
    CkeckVideoBonus += dt;
    if (CkeckVideoBonus >= kCountdownStep) {
      CkeckVideoBonus = 0;
      if (--VideoBonusResTime == 0) EndVideoBonus(true);
    }
  }
  CountDownOffer(StartPackResTime, _starterPackUpdateTime, dt, MergeDef::IAP_STARTER_PACK, true);
  CountDownOffer(AdvancePackResTime, _advancePackUpdateTime, dt, MergeDef::IAP_ADVANCE_PACK, false);
  CheckRestore();
  CheckUnlockCanClick(dt);
}

// The bonus row is saved before the broadcasts, so listeners that recompute the output find the
// boost already off. Start-up passes false to reset the row without telling anyone.
void MergeGlobalData::EndVideoBonus(bool announce) {
  SaveBonus(GameDef::Bonus_1, kBoostOffRow);
  if (!announce) return;
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
  Messenger::Broadcast(MergeMsg::MSG_BONUS_CANCEL_TYPE_1);
}

void MergeGlobalData::CountDownOffer(int& seconds, float& accumulator, float dt,
                                     std::string_view key, bool starter) {
  // Zero means no countdown is running, so the expiry below happens once, on the step from 1 to 0.
  if (seconds <= 0) return;
  accumulator += dt;
  if (accumulator < kCountdownStep) return;
  accumulator = 0;
  if (--seconds > 0) return;
  Save().SetIntForKey(key, kOfferOver);
  Messenger::Broadcast(starter ? MergeMsg::MSG_HIDE_STARTER_PACK : MergeMsg::MSG_HIDE_ADVANCE_PACK);
}

void MergeGlobalData::CheckRestore() {
  // Takes one restored purchase per update; several are worked off over successive frames.
  switch (_iapRestore.Pop()) {
    case IAP::IAP_ADVANCED_700_1500:
      // Stops the timed boost without EndVideoBonus, so no later tick saves the boost-off row over
      // the bonus. The saved state is checked next, so restoring the pack again sends no second
      // round of messages.
      VideoBonusResTime = 0;
      if (Save().GetIntForKey(MergeDef::IAP_ADVANCE_PACK, 0) != kOfferOver) {
        Save().SetBoolForKey(MergeDef::IAP_MOBILIZE, true);
        Save().SetIntForKey(MergeDef::IAP_ADVANCE_PACK, kOfferOver);
        Messenger::Broadcast(MergeMsg::MSG_MOBILIZE_FOREVER);
        Messenger::Broadcast(MergeMsg::MSG_HIDE_ADVANCE_PACK);
        Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
      }
      break;
    case IAP::IAP_NOADS:
      Save().SetIntForKey(MergeDef::IAP_NOADS, kOfferOver);
      break;
    case IAP::IAP_MOBILIZE_FOREVER:
      VideoBonusResTime = 0;
      if (!Save().GetBoolForKey(MergeDef::IAP_MOBILIZE, false)) {
        Save().SetBoolForKey(MergeDef::IAP_MOBILIZE, true);
        Messenger::Broadcast(MergeMsg::MSG_MOBILIZE_FOREVER);
        Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
      }
      break;
    default:
      break;
  }
}

void MergeGlobalData::CheckGameState() {
  CheckVideoBonus();
  CheckPurchasePack(0);
  CheckPushnotifytion();
  // CurStartSecond must be set by now. 200000 seconds since the first login give day 2; a clock
  // set back before that login gives 0.
  const int days =
      (CurStartSecond - Save().GetIntForKey(MergeDef::FIRST_LOGIN_TIME_SEC, 0)) / kSecondsADay;
  GameDay = std::clamp(days, 0, kMostGameDays);
}

// A running boost does not carry over a restart: its row is set back and its time cleared.
void MergeGlobalData::CheckVideoBonus() {
  EndVideoBonus(false);
  VideoBonusResTime = 0;
}

void MergeGlobalData::SetVideoBonus() { VideoBonusResTime = MergeDef::VideoBonusMaxTime; }

// A clock set back while the game was away gives no time back.
void MergeGlobalData::ResumeCheck(int seconds) {
  // With 90 seconds left and 30 away, 60 remain. With 30 left and 90 away the boost ends here, its
  // time put to zero before listeners are told.
  if (VideoBonusResTime <= 0 || seconds <= 0) return;
  VideoBonusResTime -= seconds;
  if (VideoBonusResTime > 0) return;
  VideoBonusResTime = 0;
  EndVideoBonus(true);
}

// checkIndex 0 resumes an offer from its saved start, and the offer's own index starts it afresh.
// Either way the saved state must already be 1, or nothing happens.
void MergeGlobalData::CheckOneOffer(int checkIndex, int myIndex, std::string_view stateKey,
                                    std::string_view startKey, int& seconds) {
  if (Save().GetIntForKey(stateKey, 0) != kOfferOffered) return;
  if (checkIndex == 0) {
    // If the start is 1000 and CurStartSecond 1600, PackMaxTime less 600 is left. A CurStartSecond
    // below the start gives more than PackMaxTime, which ends the offer too.
    seconds = Save().GetIntForKey(startKey, 0) - CurStartSecond + MergeDef::PackMaxTime;
    // Expired, or the clock was set back by more than the offer's length.
    if (seconds < 1 || seconds > MergeDef::PackMaxTime) {
      Save().SetIntForKey(stateKey, kOfferOver);
      seconds = 0;
    }
  } else if (checkIndex == myIndex) {
    // The start is copied from OFFLINE_START_TIME but later compared with CurStartSecond, so both
    // must count on the same clock.
    Save().SetIntForKey(startKey, Save().GetIntForKey(MergeDef::OFFLINE_START_TIME, 0));
    seconds = MergeDef::PackMaxTime;
  }
}

void MergeGlobalData::CheckPurchasePack(int checkIndex) {
  CheckOneOffer(checkIndex, 1, MergeDef::IAP_STARTER_PACK, MergeDef::STARTER_PACK_SEC_TIME,
                StartPackResTime);
  CheckOneOffer(checkIndex, 2, MergeDef::IAP_ADVANCE_PACK, MergeDef::ADVANCE_PACK_SEC_TIME,
                AdvancePackResTime);
}

// -1 opens the gate at once. Other values close it, and t is the time already counted: 0 waits the
// full 5 seconds, 3 waits 2. A different negative value, such as -2, closes it with no timed
// opening.
void MergeGlobalData::DelayUnlockCanClick(float t) {
  _CheckCanClickTime = t;
  CanClick = t == -1;
}

void MergeGlobalData::CheckUnlockCanClick(float dt) {
  if (_CheckCanClickTime < 0 || CanClick) return;
  _CheckCanClickTime += dt;
  if (_CheckCanClickTime >= kClickGateSeconds) {
    _CheckCanClickTime = -1;
    CanClick = true;
  }
}

// Minutes are not padded: 125 seconds give "2:05".
std::string MergeGlobalData::GetVideoBonusTimeStr() const {
  const int left = std::max(0, VideoBonusResTime);
  return std::to_string(left / 60) + ":" + TwoDigits(left % 60);
}

// 3725 seconds give "01:02:05". An index other than 1 or 2 gives "00:00:00".
std::string MergeGlobalData::GetPurchasePackTimeStr(int index) const {
  const int left = std::max(0, index == 1 ? StartPackResTime : index == 2 ? AdvancePackResTime : 0);
  return TwoDigits(left / 3600) + ":" + TwoDigits(left % 3600 / 60) + ":" + TwoDigits(left % 60);
}

}  // namespace GameProject
