#pragma once
// A player who does what the tutorial's hint of the saved step asks: taps the button that holds
// the hand, drags the cell the hand rests on to where it points, swipes and pinches the scene,
// and plays freely (as a sensible player) through the steps that wait for the next level.
// Everything it does is a touch through the real hit test.
#include <functional>
#include <string>

#include "drive/harness.h"
#include "engine/core/math.h"
#include "sensible_player.h"

namespace play_support {

class TutorialFollower {
 public:
  static constexpr int kTutorialOver = 26;

  explicit TutorialFollower(drive::Harness& game) : game_(game), player_(game) {}

  // The saved step.
  int Step() const;
  // Does the saved step; "" when it did what the hint asks, else what it could not find.
  // `picture` is told the moments inside a step worth a picture (a dialog the step opens).
  std::string DoTheStep(const std::function<void(const std::string&)>& picture = {});
  // Closes the popups in front of the hint with their own buttons.
  void CloseWhatIsInFront();

  // Free play between two level-ups gives up after this many game seconds.
  double free_play_limit = 40 * 60;

  SensiblePlayer& player() { return player_; }

  // The board cell the hand rests on: the one nearest to it most of the time, as a dragging
  // hand rests on its cell longer than it slides. False when there is not exactly one hand.
  bool CellUnderHand(engine::Vec2& cell);

 private:
  engine::Vec2 InScene() const { return {Screen().x * 0.3f, Screen().y * 0.8f}; }
  engine::Vec2 Screen() const { return game_.options().screen; }
  // Where the one hint hand is; false when there is not exactly one.
  bool Hand(engine::Vec2& at) const;
  // Taps the button of `path` that holds the hand.
  bool TapTheHandsButton(const std::string& path);
  engine::Vec2 CellLeftOf(engine::Vec2 right) const;
  // A second level-2 item standing idle, apart from `from`; `from` when there is none.
  engine::Vec2 OtherIdleTwo(engine::Vec2 from) const;
  bool IdleAt(engine::Vec2 cell) const;
  bool WaitForStepOtherThan(int step, double seconds);

  drive::Harness& game_;
  SensiblePlayer player_;
};

}  // namespace play_support
