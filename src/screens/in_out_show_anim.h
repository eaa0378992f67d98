#pragma once
// The popups' common entrance and exit: a black backdrop fades in behind the dialog while its
// "root" child grows from nothing and the whole popup fades in; the reverse on close. Sits on a
// popup template's root object and runs the entrance by itself when created. Neither operation
// stops tweens still running on the same objects.
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
}  // namespace engine

namespace GameProject {

class InOutShowAnim : public engine::Component {
 public:
  static constexpr float kInSeconds = 0.3f;
  static constexpr float kOutSeconds = 0.25f;
  // The backdrop stops short of opaque, so the scene behind stays faintly visible.
  static constexpr float kMaskAlpha = 191.0f / 255.0f;

  // Starts the entrance; returns its length in seconds.
  float InScene();
  // Starts the exit; returns its length, which a closing screen waits before it removes itself.
  float OutScene();

 protected:
  void Awake() override;

 private:
  engine::Image* mask = nullptr;
  engine::Node* root = nullptr;
  engine::CanvasGroup* rootGp = nullptr;
};

}  // namespace GameProject
