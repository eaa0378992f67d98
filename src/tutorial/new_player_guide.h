#pragma once
// The new-player tutorial as the board runs it: one saved step number ("id_14"), moved on by the
// step values that the board, the scene and the screens announce. Each value saves the step it
// finishes, takes down the hint of the step before, sends the tutorial's analytics end event once
// and builds the hint of the next step; at game start the hint of the saved step is built again.
// The hints (spotlight, hand, tips, overlays) are made by GuideHints. Made by the board when its
// form is created and dropped with it. Main thread only.
#include <memory>

#include "merge/board/board_services.h"

namespace GameProject {

class MergePlay;
class GuideHints;

class NewPlayerGuide final : public BoardTutorial {
 public:
  explicit NewPlayerGuide(MergePlay& board);
  ~NewPlayerGuide() override;

  void CheckNewPlayerGuide() override;
  void MsgGuideToStep(int step) override;
  void CreateGuideWork() override;

  GuideHints& Hints() { return *_hints; }

  // The analytics of the tutorial: start or end event n ("Start_" / "End_" and 1000 + n), each
  // sent only when n differs from the last index of its kind that was sent.
  static void SendStartEvent(int n);
  static void SendEndEvent(int n);

  static constexpr int kSpawnsBegin = 11;
  static constexpr int kTutorialEnds = 26;
  // The idle hint's values: one shows it, the other takes it down.
  static constexpr int kIdleHint = 1000;
  static constexpr int kIdleHintEnds = 1001;

 private:
  MergePlay& _board;
  std::unique_ptr<GuideHints> _hints;
};

}  // namespace GameProject
