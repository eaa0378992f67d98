/*
 * Plays one tutorial step at a time through the game harness. DoTheStep reads the saved step,
 * clears popups, then picks the gesture for that number, finding its targets by node path and by
 * their distance from the hint hand. Progress lives in the game's save rather than in this class,
 * so Step() is read afresh wherever a gesture may have advanced it. Failures come back as text,
 * and an empty string means the gesture was carried out, which for most steps does not prove that
 * the saved step moved on.
 */
#include "tutorial_follower.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "merge/state/saved_board.h"

namespace play_support {
namespace {

using State = GameProject::MergeItemState;

bool Idle(State s) { return s == State::IDLE || s == State::IDLE_SHOW; }

// On a tie the earlier node wins. An empty list yields {0, 0}, which callers cannot tell from a
// real position.
engine::Vec2 Nearest(const std::vector<drive::FoundNode>& nodes, engine::Vec2 to) {
  engine::Vec2 best{0, 0};
  float nearest = std::numeric_limits<float>::max();
  for (const drive::FoundNode& node : nodes) {
    const float d = glm::length(node.position - to);
    if (d < nearest) {
      nearest = d;
      best = node.position;
    }
  }
  return best;
}

}  // namespace

// A save without the key counts as step 1; text that does not start with a number makes std::stoi
// throw.
int TutorialFollower::Step() const { return std::stoi(game_.SavedValue("id_14").value_or("1")); }

void TutorialFollower::CloseWhatIsInFront() {
  // The cap of 200 rounds, 0.3 s apart, ends the loop after about 60 game seconds even if popups
  // keep coming.
  for (int i = 0; i < 200 && player_.ClosePopup(); ++i) game_.Wait(0.3);
}

bool TutorialFollower::Hand(engine::Vec2& at) const {
  const std::vector<drive::FoundNode> hands = game_.Find("helphand");
  if (hands.size() != 1) return false;
  at = hands.front().position;
  return true;
}

bool TutorialFollower::CellUnderHand(engine::Vec2& cell) {
  std::map<std::pair<float, float>, int> votes;
  for (int sample = 0; sample < 30; ++sample) {
    engine::Vec2 hand;
    if (!Hand(hand)) return false;
    const engine::Vec2 best = Nearest(game_.Find("mergeroot/Stage"), hand);
    // Exact floats work as the key because the votes are positions of the board's own nodes, not
    // of the moving hand. Thirty samples 0.1 s apart span about 3 s; if the hand is missing from
    // one of them, the call fails and leaves `cell` untouched.
    ++votes[{best.x, best.y}];
    game_.Wait(0.1);
  }
  const auto most = std::max_element(
      votes.begin(), votes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  cell = {most->first.first, most->first.second};
  return true;
}

bool TutorialFollower::TapTheHandsButton(const std::string& path) {
  const std::vector<drive::FoundNode> hand = game_.Find(path + "/helphand");
  if (hand.size() != 1) return false;
  // Several nodes may match `path`, so the one closest to the hand gets the tap.
  game_.Tap(Nearest(game_.Find(path), hand.front().position));
  return true;
}

engine::Vec2 TutorialFollower::CellLeftOf(engine::Vec2 right) const {
  engine::Vec2 best = right;
  float nearest = std::numeric_limits<float>::max();
  for (const drive::FoundNode& other : game_.Find("mergeroot/Stage")) {
    const float dx = right.x - other.position.x;
    // The same row means an exactly equal y, and dx > 1 rules out the cell itself. With cells at x
    // 100, 200 and 300, starting from 300 gives 200; the leftmost cell gets itself back.
    if (other.position.y == right.y && dx > 1 && dx < nearest) {
      nearest = dx;
      best = other.position;
    }
  }
  return best;
}

engine::Vec2 TutorialFollower::OtherIdleTwo(engine::Vec2 from) const {
  for (const SensiblePlayer::Cell& cell : player_.Board()) {
    if (Idle(cell.state) && cell.level == 2 && cell.position != from) return cell.position;
  }
  return from;
}

bool TutorialFollower::IdleAt(engine::Vec2 at) const {
  for (const SensiblePlayer::Cell& cell : player_.Board()) {
    if (cell.position == at) return Idle(cell.state);
  }
  return false;
}

bool TutorialFollower::WaitForStepOtherThan(int step, double seconds) {
  // Counts 60 frames to the second, so 90 s is at most 5400 frames.
  for (int frame = 0; frame < seconds * 60 && Step() == step; ++frame) game_.Frame();
  return Step() != step;
}

std::string TutorialFollower::DoTheStep(const std::function<void(const std::string&)>& picture) {
  const auto show = [&](const std::string& name) {
    if (picture) picture(name);
  };
  const int step = Step();
  CloseWhatIsInFront();
  engine::Vec2 cell;
  switch (step) {
    case 1:
    case 2:
      if (!TapTheHandsButton("GameBottomLayer/quickbuy")) return "no hand on the quick buy";
      game_.Wait(1.0);
      return "";
    case 3:
      game_.Wait(0.5);
      if (!CellUnderHand(cell)) return "no hand on the board";
      game_.Drag(cell, CellLeftOf(cell));
      game_.Wait(1.0);
      return "";
    case 4:
      game_.Wait(0.5);
      if (!CellUnderHand(cell)) return "no hand on the new worker";
      game_.Drag(cell, {cell.x, Screen().y * 0.8f});
      game_.Wait(1.0);
      return "";
    case 5:
      return WaitForStepOtherThan(5, 90) ? "" : "the first delivery never came";
    case 6:
    case 7:
      game_.Wait(1.0);
      if (!CellUnderHand(cell)) return "no hand on the board";
      game_.Tap(cell);
      game_.Wait(1.5);
      return "";
    case 8: {
      game_.Wait(0.5);
      if (!CellUnderHand(cell)) return "no hand on the board";
      const engine::Vec2 to = OtherIdleTwo(cell);
      if (to == cell) {
        game_.Tap(cell);  // the hand taps the worker still away, to call it back
      } else {
        game_.Drag(cell, to);
      }
      game_.Wait(1.5);
      return "";
    }
    case 11:
    case 17:
    case 20:
    case 24:
      // Success is the saved step leaving the value read on entry, whichever step follows.
      return player_.PlayUntil([&] { return Step() != step; }, free_play_limit)
                 ? ""
                 : "the next level never came";
    case 12:
      game_.Drag(InScene(), InScene() + engine::Vec2{300, 0});
      game_.Wait(0.5);
      return "";
    case 14: {
      const engine::Vec2 at = InScene();
      game_.Down(0, at);
      game_.Down(1, at + engine::Vec2{200, 0});
      game_.Wait(0.2);
      // Both fingers move before either lifts, so the gap widens from 200 to 400 while the two
      // touches are held.
      game_.Move(0, at - engine::Vec2{100, 0});
      game_.Move(1, at + engine::Vec2{300, 0});
      game_.Up(0);
      game_.Up(1);
      game_.Wait(0.5);
      return "";
    }
    case 16:
      if (!TapTheHandsButton("Gamemainlayer/fixscenebt")) return "no hand on the camera button";
      game_.Wait(1.0);
      return "";
    case 18:
      if (!TapTheHandsButton("GameBottomLayer/shopbt")) return "no hand on the shop button";
      game_.Wait(1.5);
      show("step19_shop");
      if (!TapTheHandsButton("ShopLayer/AddItem")) return "no hand on the shop's row";
      game_.Wait(1.0);
      // The purchase may already have moved the save on to step 20; the shop is then closed so
      // that the next call starts from the board.
      if (Step() == 20) {
        game_.Tap(game_.Find("ShopLayer/closebt").at(0).position);
        game_.Wait(1.0);
      }
      return "";
    case 22:
      if (!TapTheHandsButton("Gamemainlayer/videobonus")) return "no hand on the boost button";
      game_.Wait(1.5);
      show("step23_boost");
      if (!TapTheHandsButton("BoostLayer/getbt")) return "no hand on the free boost";
      game_.Wait(1.5);
      return "";
    case 25: {
      game_.Wait(0.5);
      if (!CellUnderHand(cell)) return "no hand on the board";
      if (!IdleAt(cell)) {
        game_.Tap(cell);  // called back from the mine, or its box opened, first
        game_.Wait(1.5);
        show("step25_called_back");
      }
      game_.Drag(cell, game_.Find("Gamemainlayer/removebt").at(0).position);
      game_.Wait(1.0);
      // The step must already be over when the dialog opens: the cancel below only dismisses it.
      if (Step() != kTutorialOver) return "the drop on the bin did not end the tutorial";
      show("step26_remove");
      if (!TapTheHandsButton("RemoveItemTipLayer/cancelbt")) return "no hand on the cancel";
      game_.Wait(1.0);
      return "";
    }
    default:
      // Reached for 9, 10, 13, 15, 19, 21, 23 and anything from kTutorialOver up.
      return "a saved step that no hint leads on from";
  }
}

}  // namespace play_support
