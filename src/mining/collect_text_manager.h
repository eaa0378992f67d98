#pragma once
// The floating "+coins" texts of the mining scene: each rises at the scene's text point, grows
// and fades in, then fades out, with a coin sound. Finished items are pooled and reused; in
// steady play no model is copied. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/cl_timer_between_value.h"
#include "framework/object_pool.h"
#include "framework/single.h"

namespace engine {
class Node;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace GameFrameWork {
class TextMeshAdpter;
}

namespace CollectLogic {

class CurveMono;

// One floating text around a copy of the text model: a 3D text on the root, a child "text2"
// with a text and its adapter, a child "icon" with a sprite.
class CollectTextItem {
 public:
  // A model missing one of its parts is an error that names it (std::runtime_error).
  explicit CollectTextItem(engine::Node& obj);

  void Begin(const std::string& content, float textPosYBegin, float textPosYEnd, float duration,
             float alphaEnterRate, float alphaExitRate, float scale, CurveMono* curve);
  // True on the frame it finishes; it is then hidden.
  bool Update(float SecTime);
  void SetAlpha(float alpha);
  void Stop();
  engine::Node* Model() const { return mSceneObject.get(); }

 private:
  engine::Ref<engine::Node> mSceneObject;
  engine::Ref<engine::TextMesh> mText1;
  engine::Ref<engine::TextMesh> mText2;
  engine::Ref<GameFrameWork::TextMeshAdpter> mText2Adapter;
  engine::Ref<engine::SpriteRenderer> mIcon;
  Timer::clTimerBetweenValue mLerp{0.5f, 0, 1, false};
  Timer::clTimerBetweenValue mAlphaEnter{0.5f, 0, 1, false};
  Timer::clTimerBetweenValue mAlphaExit{0.5f, 1, 0, false};
  Timer::clTimerBetweenValue mScaleLerp{0.5f, 0, 1, false};
  float exitTimeRate = 0;
  float mScale = 1;
  engine::Ref<CurveMono> curveMono;
};

class CollectTextManager : public GameFrameWork::BaseManager<CollectTextManager> {
 public:
  CollectTextManager();
  ~CollectTextManager() override;

  // With a running scene, checks the text model by making and pooling one text; a model lacking
  // a part is an error that names it.
  bool Init() override;
  // Starts one floating text under the scene's text point, with its coin sound.
  void CreateText(const std::string& content, float textPosYBegin, float textPosYEnd,
                  float duration, float alphaEnterRate, float alphaExitRate, float scale,
                  CurveMono* curve);
  void Update(float SecTime) override;

  std::size_t RunningCount() const { return mList.size(); }
  std::size_t PooledCount() const { return mPool.size(); }

 private:
  std::unique_ptr<CollectTextItem> MakeItem();

  GameFrameWork::NormalPool<std::unique_ptr<CollectTextItem>> mPool;
  std::vector<std::unique_ptr<CollectTextItem>> mList;
};

}  // namespace CollectLogic
