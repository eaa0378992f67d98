/*
 * Finds the camera's two components under the scene root and passes pause and resume orders on to
 * them. Init must bind them first; a call to a component that is gone is skipped. Screens stop
 * orbit and taps together, taps can also be stopped alone, and the tutorial uses its own pair of
 * camera calls.
 */
#include "mining/scene_process_manager.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "mining/camera_rotate.h"
#include "mining/camera_scene_input.h"
#include "mining/collect_scene_base.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_root.h"

namespace CollectLogic {

namespace {
constexpr const char* kCameraPath = "CollectRoot/3DCamera";
}

bool SceneProcessManager::Init() {
  engine::World* world = engine::World::Current();
  engine::Node* root = world ? FindSceneRoot(*world) : nullptr;
  engine::Node* camera = root ? root->FindChild("3DCamera") : nullptr;
  // One test covers a missing world, root or camera, since each lookup above passes nullptr on.
  if (!camera)
    throw std::runtime_error(std::string("the scene has no camera object \"") + kCameraPath + "\"");
  auto* rotate = camera->GetComponent<CameraRotate>();
  auto* input = camera->GetComponent<CameraSceneInput>();
  if (!rotate) throw std::runtime_error(std::string(kCameraPath) + " has no CameraRotate");
  if (!input) throw std::runtime_error(std::string(kCameraPath) + " has no CameraSceneInput");
  // Reached only with both components found, so a failed start leaves any earlier binding
  // untouched.
  Bind(rotate, input);
  return true;
}

void SceneProcessManager::Bind(CameraRotate* rotate, CameraSceneInput* input) {
  cameraRotate = rotate;
  cameraInput = input;
}

CameraRotate* SceneProcessManager::GetCameraRotate() const { return cameraRotate.get(); }
CameraSceneInput* SceneProcessManager::GetCameraInput() const { return cameraInput.get(); }

void SceneProcessManager::PauseSceneCtrl(bool pause) {
  // The argument sets only what IsUIPause() reports; orbit and taps stop with either value.
  isUIPause = pause;
  if (CameraRotate* rotate = cameraRotate.get()) rotate->Pause();
  PauseSceneInput();
}

void SceneProcessManager::ResumeSceneCtrl() {
  isUIPause = false;
  if (CameraRotate* rotate = cameraRotate.get()) rotate->Resume();
  CollectSceneBase* scene = Single<MergeLogicManager>::m_Instance().scene();
  // The camera resumes regardless, but taps wait on the scene's word: without a scene, or with no
  // need for input, they are not resumed.
  if (scene && scene->CheckIsNeedSceneInput()) ResumeSceneInput();
}

void SceneProcessManager::PauseSceneInput() {
  if (CameraSceneInput* input = cameraInput.get()) input->Pause();
}

void SceneProcessManager::ResumeSceneInput() {
  if (CameraSceneInput* input = cameraInput.get()) input->Resume();
}

void SceneProcessManager::ResumeCameraPos() {
  if (CameraRotate* rotate = cameraRotate.get()) rotate->ResumeCameraPos();
}

void SceneProcessManager::PauseSceneCtrlByTutorial() {
  if (CameraRotate* rotate = cameraRotate.get()) rotate->BeginTutorial();
}

void SceneProcessManager::ResumeSceneCtrlByTutorial() {
  if (CameraRotate* rotate = cameraRotate.get()) rotate->EndTutorial();
}

}  // namespace CollectLogic
