#pragma once
// Presents a worker level reached for the first time: the worker's model plays its reveal, and
// its name, level and four property bars (speed, mining, transport, earning) fill one after
// another. The board opens it after a merge made a new highest level and hands it the level at
// once. Its button appears, and works, only once the reveal is over.
#include "framework/base_ui_form.h"
#include "screens/kit/popup_front.h"

namespace engine {
class Animator;
}

namespace GameProject {

class RoleDetialLayer : public GameFrameWork::BaseUIForm {
 public:
  // The model under "icon", in that node's units.
  static constexpr float kModelScale = 3.5f;
  static constexpr float kIconStartScale = 0.5f;

  void SetNewRoleIndex(int index);
  void SetProgress(int index, engine::Node& progress);
  void CloseFunc(engine::Node& button);
  void BackMsg() override;

  int RoleType() const { return roleType; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void RoleAnimEvent();
  void Fill(std::string_view bar, int property);

  int roleType = 0;
  engine::Node* role = nullptr;
  engine::Node* iconRoot = nullptr;
  engine::Node* detailbg = nullptr;
  engine::Animator* _roleAnimator = nullptr;
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
