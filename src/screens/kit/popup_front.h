#pragma once
// What a popup found in front of the player when it came up, and its real close.
//
// A popup that comes up over another overwrites the screen-in-front index and pauses scene
// control; when it closes it puts back the index and the scene pause it found, so the popup
// still open under it keeps its index and the scene and the board stay quiet under it. A popup
// that closes while one begun over it is still up leaves the front as it is and hands what it
// found to that one, so popups may close in any order and the last leaves what the first found.
// Openers that pause the scene or set the index themselves before they show a form go through
// OpenWithFront, which notes the front first; the form takes that note when it begins.
//
// The real close runs once per opening: removing (or hiding) the form, scene control, the index
// and the click gate each change once, however many presses, back keys or delayed calls reach it.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string_view>

#include "merge/state/game_ui_def.h"

namespace engine {
class Node;
}
namespace GameFrameWork {
class BaseUIForm;
}

namespace GameProject::ScreenKit {

struct FrontState {
  std::uint8_t index = GameUIDef::MAIN;
  bool scenePaused = false;
};

// The screen-in-front index and the scene pause as they are now.
FrontState CurrentFront();

// Notes the front for `form`, then pauses scene control (when asked) and sets the index (when
// given), then shows the form from the screens' bundle. The form's node, or nullptr (the note is
// dropped).
engine::Node* OpenWithFront(std::string_view form, std::optional<std::uint8_t> index,
                            bool pauseScene);

// The note an opener left for `form`, taken; nothing when none waits.
std::optional<FrontState> TakeFrontNote(std::string_view form);

// What one popup does to the front while it is up.
struct FrontRules {
  std::optional<std::uint8_t> index;  // the index it sets when it begins, if any
  bool pausesScene = false;           // it pauses scene control when it begins
  bool restoresScene = true;          // its real close puts the scene pause back
};

class PopupFront {
 public:
  enum class CloseHow { Remove, Hide };

  PopupFront() = default;
  PopupFront(const PopupFront&) = delete;
  PopupFront& operator=(const PopupFront&) = delete;
  ~PopupFront();

  // When the popup begins (its start, or the refresh of a cached form shown again): remembers
  // what was in front (the opener's note when it left one), then applies the rules.
  void Begin(const GameFrameWork::BaseUIForm& form, FrontRules rules);

  // Whether the popup is up and not closing: only then do its buttons act.
  bool Open() const { return begun_ && !closing_; }
  bool Closing() const { return closing_; }
  // Marks the close as begun; false when it had begun already (or the popup never began), so
  // the caller does nothing more.
  bool StartClosing();

  // The popup locked the click gate; its real close opens it.
  void LockedGate() { lockedGate_ = true; }

  // The real close: the form is removed (or hidden and kept), then the front is put back. True
  // the first time after Begin, false (and nothing done) afterwards.
  bool Finish(GameFrameWork::BaseUIForm& form, CloseHow how = CloseHow::Remove);
  // The two halves of Finish, for a screen that sends its closing messages in between. Each
  // acts once per Begin.
  bool CloseForm(GameFrameWork::BaseUIForm& form, CloseHow how);
  bool RestoreFront();

  const FrontState& Found() const { return found_; }

 private:
  FrontState found_;
  FrontRules rules_;
  bool begun_ = false;
  bool closing_ = false;
  bool formClosed_ = false;
  bool restored_ = false;
  bool lockedGate_ = false;
};

}  // namespace GameProject::ScreenKit
