#pragma once
// One screen's rewarded video: the button's request and the reward's wait.
//
// The services manager keeps a single shared field: the request code a screen wrote, turned into
// its success code when the video was watched to the end, or back to empty when it was cut off.
// A screen polls it each frame and grants its reward once. A screen that closes withdraws its
// request, so neither a video still running nor a result not yet taken is left for the next
// screen of the same kind. A result counts only for the request that asked for it.
// Main thread only.
#include "platform_sdk/services/my_sdk_tool.h"

namespace GameProject::ScreenKit {

class VideoRequest {
 public:
  using VIDEO_TYPE = MySdkTool::VIDEO_TYPE;

  // `request` is one of the request codes; its success code follows it. With `locksClicks`
  // false the click gate stays open while the video runs (the chest dialog's way).
  explicit VideoRequest(VIDEO_TYPE request, bool locksClicks = true);

  enum class Asked {
    Ignored,  // the click gate is closed: nothing happens
    NoVideo,  // none is ready: the no-video tip and the refusal sound
    Showing,  // the gate is locked (5 s fail-safe) unless the request does not lock, the button
              // sound plays, the video is asked
  };
  // The video button.
  Asked Ask();

  // Each frame: true exactly once after the video this request asked for was watched to the end.
  // The shared field is emptied before the caller grants anything.
  bool TakeSuccess();

  // Whether a video this request asked for has neither succeeded, failed nor been withdrawn.
  bool Waiting() const;

  // At the close: a request still running or a success not yet taken is dropped from the shared
  // field and the click gate its request locked is opened; a later answer of that video grants
  // nothing.
  void Withdraw();

 private:
  VIDEO_TYPE request_;
  VIDEO_TYPE success_;
  bool asked_ = false;
  bool locksClicks_ = true;
};

}  // namespace GameProject::ScreenKit
