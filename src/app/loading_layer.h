#pragma once
// The loading screen. Its step sequence loads the game scene in the background, then the
// bundles, sound clips, scene effects and models that play needs, runs the scene start-up, and
// marks loading as finished once everything is in and the screen has been up for at least
// 2.5 s. The bar ("loading") advances by fixed fractions per step; the text under it
// ("loadingStr") shows the fill as a whole percentage. The screen survives the change of scene;
// the main loop destroys it.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace GameProject {

class LoadingLayer : public engine::Component {
 public:
  float _LoadingTime = 0;
  float _loadingMaxTime = 2.5f;

  float fill() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  engine::Routine LoadRres();
  // Moves the steps' own timeline on by `seconds` and gives how long the screen has to wait for
  // it (<= 0: at once). The steps follow the time the screen has been up, not a count of frames:
  // a slow frame lets the steps that fell due meanwhile run in the next one.
  float Pace(float seconds);
  // Starts a tween of the bar's fill to `to` over `seconds`.
  void FillTo(float to, float seconds);
  void SetFill(float value);

  engine::Ref<engine::Image> gamebar;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Node> name_;
  bool started_ = false;
  float _due = 0;  // when the steps so far were due, in seconds of the screen's time
};

}  // namespace GameProject
