#pragma once
// Binds the game scene's camera once it is loaded, and is from then on the switch by which
// screens, the chest flow and the tutorial stop and resume the player's hold on the 3D scene:
// the orbit camera and the chest taps. The rule kept: taps are live only while no screen holds
// the scene, no chest dialog is open and a chest stands. Pauses do not nest. Main thread only.
#include "engine/scene/object.h"
#include "framework/single.h"

namespace CollectLogic {

class CameraRotate;
class CameraSceneInput;

class SceneProcessManager : public GameFrameWork::BaseManager<SceneProcessManager> {
 public:
  // Binds the camera and tap input of "CollectRoot/3DCamera"; the loading screen runs the main
  // loop's start-up after it. A missing camera object or component is an error that names it.
  bool Init() override;

  // A screen opens over the scene (isUIPause true): camera and taps stop.
  void PauseSceneCtrl(bool isUIPause);
  // The screen closed: the camera is live again, the taps when a chest stands.
  void ResumeSceneCtrl();
  void PauseSceneInput();
  void ResumeSceneInput();
  // The camera glides back to its default view.
  void ResumeCameraPos();
  // The tutorial's own hold on the camera; independent of the screens' pause.
  void PauseSceneCtrlByTutorial();
  void ResumeSceneCtrlByTutorial();

  bool IsUIPause() const { return isUIPause; }
  CameraRotate* GetCameraRotate() const;
  CameraSceneInput* GetCameraInput() const;
  // Binds the two components (tests, and Init itself).
  void Bind(CameraRotate* rotate, CameraSceneInput* input);

 private:
  engine::Ref<CameraRotate> cameraRotate;
  engine::Ref<CameraSceneInput> cameraInput;
  bool isUIPause = false;
};

}  // namespace CollectLogic
