/*
 * Runs one rewarded video through the SDK's shared VideoPlayType field. Ask writes the request
 * code there, TakeSuccess watches for the success code, and Withdraw clears either one at the
 * close. asked_ ties the field to this object, so a code that another screen wrote is not mistaken
 * for its own.
 */
#include "screens/kit/video_request.h"

#include <utility>

#include "framework/messenger.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/screen_services.h"

namespace GameProject::ScreenKit {

// The success code is the enum value right after the request code, so each such pair must stay
// adjacent in VIDEO_TYPE.
VideoRequest::VideoRequest(VIDEO_TYPE request, bool locksClicks)
    : request_(request),
      success_(static_cast<VIDEO_TYPE>(static_cast<int>(request) + 1)),
      locksClicks_(locksClicks) {}

VideoRequest::Asked VideoRequest::Ask() {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (!data.CanClick) return Asked::Ignored;
  const ScreenServices& services = ScreenServices::GetInstance();
  MySdkTool* sdk = MySdkTool::GetInstance();
  if (sdk == nullptr || sdk->IfHaveVideoWithPlace(MySdkTool::VIDEO_PLACE_INDEX::Def) != 1) {
    GameFrameWork::Messenger::Broadcast(MergeMsg::MSG_NO_VIDEO_TIP);
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
    return Asked::NoVideo;
  }
  if (locksClicks_) data.DelayUnlockCanClick(0);
  services.PlaySound(GameDef::Audio_UI_Button_01);
  // The code and asked_ are set before the video is shown, so an answer arriving during that call
  // is not overwritten.
  sdk->VideoPlayType = request_;
  asked_ = true;
  sdk->ShowVideoWithPlace(MySdkTool::VIDEO_PLACE_INDEX::Def);
  return Asked::Showing;
}

bool VideoRequest::TakeSuccess() {
  MySdkTool* sdk = MySdkTool::GetInstance();
  if (!asked_ || sdk == nullptr) return false;
  if (sdk->VideoPlayType == success_) {
    sdk->VideoPlayType = VIDEO_TYPE::NONE;
    asked_ = false;
    return true;
  }
  // Cut off, or taken over by another request: this one is over.
  if (sdk->VideoPlayType != request_) asked_ = false;
  return false;
}

bool VideoRequest::Waiting() const {
  const MySdkTool* sdk = MySdkTool::GetInstance();
  return asked_ && sdk != nullptr && sdk->VideoPlayType == request_;
}

void VideoRequest::Withdraw() {
  MySdkTool* sdk = MySdkTool::GetInstance();
  const bool asked = std::exchange(asked_, false);
  if (!asked || sdk == nullptr) return;
  // Any other code means the field is empty or another request has it, so both field and gate are
  // left alone.
  if (sdk->VideoPlayType != request_ && sdk->VideoPlayType != success_) return;
  sdk->VideoPlayType = VIDEO_TYPE::NONE;
  if (locksClicks_) MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
}

}  // namespace GameProject::ScreenKit
