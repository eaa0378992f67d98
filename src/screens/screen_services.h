#pragma once
// What the screens ask of the rest of the game: sounds by clip name, analytics events and user
// properties, quitting the application, and pausing the scene's camera and taps while a popup is
// up. Each has a default (the audio manager, the services manager; a quit that
// only logs and scene control that does nothing, until the game installs its own); tests install
// recorders. One per run, made on first use. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace GameProject {

class ScreenServices {
 public:
  static ScreenServices& GetInstance();
  ScreenServices();

  void PlaySound(std::string_view clip) const { playSound_(clip); }
  // Ends the application at once; nothing is saved here beyond what the save store holds.
  void QuitApplication() const { quit_(); }
  // Ends the application because it cannot go on; `reason` is the one line the host reports.
  void StopApplication(std::string_view reason) const { stop_(reason); }

  // Stops the scene camera's orbit and the scene's taps (byPopup: a popup asks). Calls do not
  // nest: one resume undoes any number of pauses.
  void PauseSceneCtrl(bool byPopup) const {
    scenePaused_ = true;
    pauseScene_(byPopup);
  }
  // Lets the camera orbit again and turns taps back on where the scene wants them.
  void ResumeSceneCtrl() const {
    scenePaused_ = false;
    resumeScene_();
  }
  // Whether the last of the two calls above was a pause: what a popup finds when it opens.
  bool ScenePaused() const { return scenePaused_; }

  // Analytics: an event with properties[i] = values[i].
  void Event(std::string_view name, const std::vector<std::string>& properties,
             const std::vector<std::string>& values) const {
    event_(name, properties, values);
  }
  // Analytics: adds `by` to the user property `name`.
  void AddUserProperty(std::string_view name, int by) const { addProperty_(name, by); }

  void SetSoundPlayer(std::function<void(std::string_view)> play) { playSound_ = std::move(play); }
  void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }
  void SetStop(std::function<void(std::string_view)> stop) { stop_ = std::move(stop); }
  void SetSceneControl(std::function<void(bool)> pause, std::function<void()> resume) {
    pauseScene_ = std::move(pause);
    resumeScene_ = std::move(resume);
  }
  using EventSender = std::function<void(std::string_view, const std::vector<std::string>&,
                                         const std::vector<std::string>&)>;
  void SetEventSender(EventSender send) { event_ = std::move(send); }
  void SetUserPropertyAdder(std::function<void(std::string_view, int)> add) {
    addProperty_ = std::move(add);
  }

 private:
  std::function<void(std::string_view)> playSound_;
  std::function<void()> quit_;
  std::function<void(std::string_view)> stop_;
  std::function<void(bool)> pauseScene_;
  std::function<void()> resumeScene_;
  EventSender event_;
  std::function<void(std::string_view, int)> addProperty_;
  // Kept beside the calls, which stay const: the scene itself is what they change.
  mutable bool scenePaused_ = false;
};

}  // namespace GameProject
