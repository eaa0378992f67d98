#pragma once
// The game's window with its OpenGL ES 3.0 context: opened at a size that fits the display,
// resizable, and drawn at the display's real pixel density.
#include <memory>
#include <string>

#include "desktop/letterbox.h"
#include "engine/core/math.h"

struct SDL_Window;

namespace desktop {

class Window {
 public:
  // Asks for 4x multisampling and goes on without where the system has none. nullptr and one
  // clear line when there is no window or no OpenGL ES 3.0. SDL's video must be started.
  static std::unique_ptr<Window> Open(engine::Vec2 screen, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  std::uint32_t id() const;
  int samples() const { return samples_; }
  // Where the game's screen stands, in the drawable's pixels and in window coordinates (the
  // units of mouse positions). They differ on a display of high density.
  PixelRect DrawableLetterbox() const;
  PixelRect WindowLetterbox() const;
  void DrawableSize(int& width, int& height) const;
  // Minimised or hidden: the game is in the background.
  bool Away() const;
  void Swap();

 private:
  Window(SDL_Window* window, void* context, engine::Vec2 screen, int samples)
      : window_(window), context_(context), screen_(screen), samples_(samples) {}

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  engine::Vec2 screen_;
  int samples_;
};

}  // namespace desktop
