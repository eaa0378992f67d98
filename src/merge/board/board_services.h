#pragma once
// What the board asks of the rest of the game: templates to copy, the screens it opens, the
// tutorial's board steps and its sounds. Each has a default that goes through the game's own
// managers; the screens and the tutorial install theirs when they start, and tests install
// recorders. One per run, made on first use. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "merge/state/game_def.h"
#include "merge/state/merge_coin.h"

namespace engine {
class Node;
}

namespace GameProject {

class MergeBaseItem;
class MergePlay;

// Makes a live copy of a named template of a bundle under `parent`; nullptr when there is none.
class BoardTemplates {
 public:
  virtual ~BoardTemplates() = default;
  virtual engine::Node* Make(std::string_view bundle, std::string_view name,
                             engine::Node* parent) = 0;
};

// The screens the board opens, each with the call made on it right after it opens.
class BoardScreens {
 public:
  virtual ~BoardScreens() = default;
  virtual void OpenLevelUp(const MergeCoin& coins, int level, bool tileOpened) = 0;
  virtual void OpenNewRole(int level) = 0;
  // `guide`: the tutorial's remove dialog, which only cancels.
  virtual void OpenRemoveTip(MergeBaseItem* item, bool guide) = 0;
  virtual void OpenOffLineReward(double coins) = 0;
};

// The tutorial's steps on the board.
class BoardTutorial {
 public:
  virtual ~BoardTutorial() = default;
  virtual void CheckNewPlayerGuide() = 0;
  virtual void MsgGuideToStep(int step) = 0;
  virtual void CreateGuideWork() = 0;
};

class BoardServices {
 public:
  static BoardServices& GetInstance();
  BoardServices();

  BoardTemplates& Templates() { return *templates_; }
  BoardScreens& Screens() { return *screens_; }
  BoardTutorial& Tutorial() { return *tutorial_; }
  void PlaySound(std::string_view clip) const { playSound_(clip); }
  // Analytics: an event with one property, and user properties as one JSON object.
  void Event(std::string_view name, std::string_view key, std::string_view value) const;
  void UserProperty(std::string_view name, std::string_view value, bool once) const;
  void FirebaseProperty(std::string_view name, std::string_view value) const;

  void SetTemplates(std::unique_ptr<BoardTemplates> templates) {
    templates_ = std::move(templates);
  }
  void SetScreens(std::unique_ptr<BoardScreens> screens) { screens_ = std::move(screens); }
  void SetTutorial(std::unique_ptr<BoardTutorial> tutorial) { tutorial_ = std::move(tutorial); }
  // The game's tutorial is made by the board for itself when its form is created; without a
  // maker (a board on its own) the steps are saved and no hint is shown.
  using TutorialMaker = std::function<std::unique_ptr<BoardTutorial>(MergePlay&)>;
  void SetTutorialMaker(TutorialMaker maker) { tutorialMaker_ = std::move(maker); }
  void InstallTutorial(MergePlay& board);
  // Back to the saved steps alone, once the board is gone.
  void ResetTutorial();
  void SetSoundPlayer(std::function<void(std::string_view)> play) { playSound_ = std::move(play); }

 private:
  std::unique_ptr<BoardTemplates> templates_;
  std::unique_ptr<BoardScreens> screens_;
  std::unique_ptr<BoardTutorial> tutorial_;
  TutorialMaker tutorialMaker_;
  std::function<void(std::string_view)> playSound_;
};

// The bundles of the board's templates and effects.
inline constexpr std::string_view kBoardBundle = "merge_worker_preb";
inline constexpr std::string_view kBoardEffectBundle = "merge_effect_1";
inline constexpr std::string_view kBoardUiBundle = "merge_ui_1";

}  // namespace GameProject
