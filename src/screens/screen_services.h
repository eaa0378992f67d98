#pragma once
// What the screens ask of the rest of the game: sounds by clip name, analytics events and
// quitting the application. Each has a default (the audio manager; a quit that only logs, until the
// host installs its own); tests install recorders. One per run, made on first use. Main thread
// only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GameProject {

class ScreenServices {
 public:
  static ScreenServices& GetInstance();
  ScreenServices();

  void PlaySound(std::string_view clip) const { playSound_(clip); }
  // Ends the application at once; nothing is saved here beyond what the save store holds.
  void QuitApplication() const { quit_(); }

  // Analytics: an event with properties[i] = values[i].
  void Event(std::string_view name, const std::vector<std::string>& properties,
             const std::vector<std::string>& values) const {
    event_(name, properties, values);
  }

  void SetSoundPlayer(std::function<void(std::string_view)> play) { playSound_ = std::move(play); }
  void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }
  using EventSender = std::function<void(std::string_view, const std::vector<std::string>&,
                                         const std::vector<std::string>&)>;
  void SetEventSender(EventSender send) { event_ = std::move(send); }

 private:
  std::function<void(std::string_view)> playSound_;
  std::function<void()> quit_;
  EventSender event_;
};

}  // namespace GameProject
