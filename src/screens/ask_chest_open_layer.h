#pragma once
// The question when the player taps a chest in the scene, form "AskChestOpenLayer": it names the
// chest, shows it with a glow and offers one way to open it (free, 10 gems or a rewarded video)
// or to refuse it. Opening hands over to the chest reward screen at once, keeping the scene
// paused for it; refusing removes the chest from the scene. The first silver, gold and diamond
// chest of a player opens free. Made per chest tap, filled by InitType before it starts.
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "framework/base_ui_form.h"
#include "screens/kit/popup_front.h"
#include "screens/kit/video_request.h"

namespace engine {
class Node;
}

namespace GameProject {

class AskChestOpenLayer : public GameFrameWork::BaseUIForm {
 public:
  static constexpr int kGoldPrice = 10;

  // Fills the dialog for a chest of `type` (1 wooden to 4 diamond) on scene slot `index`.
  void InitType(int type, int index);
  void OkFunc(engine::Node& button);
  void CancelFunc(engine::Node& button);
  void BackMsg() override;

  int ChestType() const { return _chestType; }
  int LogicIndex() const { return _logicIndex; }
  bool IfGuideOpen() const { return ifGuideOpen; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void OpenChest();
  void DelayClose();
  void Refuse(const char* suffix);
  void SendChoose(const std::string& what) const;
  void ShowChild(const char* name, bool shown) const;

  int _chestType = 1;
  int _logicIndex = 1;
  engine::Ref<engine::Node> _chestLightObj;
  bool ifGuideOpen = false;
  std::string _chestName;
  bool _tgaSendOnce = false;
  ScreenKit::PopupFront _front;
  // The video of a silver or diamond chest; a closing dialog withdraws it.
  std::optional<ScreenKit::VideoRequest> _video;
};

}  // namespace GameProject
