#include "screens/kit/popup_front.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "framework/base_ui_form.h"
#include "framework/run_scope.h"
#include "framework/ui_manager.h"
#include "merge/state/merge_global_data.h"
#include "screens/screen_services.h"

namespace GameProject::ScreenKit {
namespace {

// Fronts noted by openers, by the form they opened; one run's worth.
struct FrontNotes {
  std::map<std::string, FrontState, std::less<>> byForm;
};

FrontNotes& Notes() { return GameFrameWork::RunInstance<FrontNotes>(); }

// The popups that are up and have not put their front back, the last begun last.
struct OpenFronts {
  std::vector<PopupFront*> fronts;
};

OpenFronts& OpenPopups() { return GameFrameWork::RunInstance<OpenFronts>(); }

void Unlist(const PopupFront* front) {
  // Not made anew for this: once the run is over there is nothing to take it out of.
  OpenFronts* open = GameFrameWork::run_detail::Slot<OpenFronts>::instance;
  if (open == nullptr) return;
  std::erase(open->fronts, front);
}

void PutBack(const FrontState& front, bool index, bool scene) {
  if (index) MergeGlobalData::GetInstance().CurLayerIndex = front.index;
  if (!scene) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  if (front.scenePaused) {
    if (!services.ScenePaused()) services.PauseSceneCtrl(true);
  } else {
    services.ResumeSceneCtrl();
  }
}

}  // namespace

FrontState CurrentFront() {
  return {MergeGlobalData::GetInstance().CurLayerIndex,
          ScreenServices::GetInstance().ScenePaused()};
}

engine::Node* OpenWithFront(std::string_view form, std::optional<std::uint8_t> index,
                            bool pauseScene) {
  const FrontState before = CurrentFront();
  Notes().byForm.insert_or_assign(std::string(form), before);
  if (pauseScene) ScreenServices::GetInstance().PauseSceneCtrl(true);
  if (index) MergeGlobalData::GetInstance().CurLayerIndex = *index;
  engine::Node* shown =
      GameFrameWork::UIManager::GetInstance().ShowUIForms(form, GameUIDef::UILAYER_PATH_HOME);
  if (shown == nullptr) TakeFrontNote(form);
  return shown;
}

std::optional<FrontState> TakeFrontNote(std::string_view form) {
  auto& notes = Notes().byForm;
  const auto it = notes.find(form);
  if (it == notes.end()) return std::nullopt;
  const FrontState note = it->second;
  notes.erase(it);
  return note;
}

PopupFront::~PopupFront() { Unlist(this); }

void PopupFront::Begin(const GameFrameWork::BaseUIForm& form, FrontRules rules) {
  Unlist(this);
  OpenPopups().fronts.push_back(this);
  found_ = TakeFrontNote(form.FormName()).value_or(CurrentFront());
  rules_ = rules;
  begun_ = true;
  closing_ = false;
  formClosed_ = false;
  restored_ = false;
  lockedGate_ = false;
  if (rules_.index) MergeGlobalData::GetInstance().CurLayerIndex = *rules_.index;
  if (rules_.pausesScene) ScreenServices::GetInstance().PauseSceneCtrl(true);
}

bool PopupFront::StartClosing() {
  if (!begun_ || closing_) return false;
  closing_ = true;
  return true;
}

bool PopupFront::Finish(GameFrameWork::BaseUIForm& form, CloseHow how) {
  const bool closed = CloseForm(form, how);
  const bool restored = RestoreFront();
  return closed || restored;
}

bool PopupFront::CloseForm(GameFrameWork::BaseUIForm& form, CloseHow how) {
  if (!begun_ || formClosed_) return false;
  closing_ = true;
  formClosed_ = true;
  if (how == CloseHow::Hide) {
    form.CloseUIForm();
  } else {
    form.RemoveUIForm();
  }
  return true;
}

bool PopupFront::RestoreFront() {
  if (!begun_ || restored_) return false;
  closing_ = true;
  restored_ = true;
  bool index = rules_.index.has_value();
  bool scene = rules_.restoresScene;
  // A popup begun over this one and still up found this one's front; what this one found is now
  // what that one puts back, and this one leaves the front to it.
  std::vector<PopupFront*>& fronts = OpenPopups().fronts;
  if (const auto self = std::find(fronts.begin(), fronts.end(), this); self != fronts.end()) {
    for (auto above = std::next(self); above != fronts.end(); ++above) {
      if (index && (*above)->rules_.index) {
        (*above)->found_.index = found_.index;
        index = false;
      }
      if (scene && (*above)->rules_.restoresScene) {
        (*above)->found_.scenePaused = found_.scenePaused;
        scene = false;
      }
    }
    fronts.erase(self);
  }
  PutBack(found_, index, scene);
  if (lockedGate_) MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
  lockedGate_ = false;
  return true;
}

}  // namespace GameProject::ScreenKit
