#include "desktop/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr int kSamples = 4;

void AskForContext(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

PixelRect Usable() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) {
    bounds = {0, 0, 1280, 1024};
  }
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

}  // namespace

std::unique_ptr<Window> Window::Open(engine::Vec2 screen, std::string& error) {
  const PixelRect place = InitialWindowSize(Usable(), screen);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  for (int samples : {kSamples, 0}) {
    AskForContext(samples);
    SDL_Window* window =
        SDL_CreateWindow("Orebright", place.x, place.y, place.width, place.height, flags);
    if (!window) {
      error = std::string("Cannot open a window for OpenGL ES 3.0: ") + SDL_GetError();
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      error = std::string("This system cannot give the game OpenGL ES 3.0: ") + SDL_GetError();
      SDL_DestroyWindow(window);
      continue;
    }
    // Some systems hand out an older context than the one asked for.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') {
      error = std::string("This system cannot give the game OpenGL ES 3.0 (it offers ") +
              (version ? version : "none") + ")";
      SDL_GL_DeleteContext(context);
      SDL_DestroyWindow(window);
      return nullptr;
    }
    int got_samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &got_samples);
    // Vsync where there is one; the frame pacer holds the rate either way.
    if (SDL_GL_SetSwapInterval(1) != 0) engine::LogInfo("No vsync: frames are paced by the clock");
    SDL_SetWindowMinimumSize(window, 90, 160);
    engine::LogInfo(std::string("Drawing with ") + version + ", " +
                    (got_samples > 0 ? std::to_string(got_samples) + "x multisampling"
                                     : std::string("no multisampling")));
    return std::unique_ptr<Window>(new Window(window, context, screen, got_samples));
  }
  return nullptr;
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

void Window::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

PixelRect Window::DrawableLetterbox() const {
  int width = 0, height = 0;
  DrawableSize(width, height);
  return FitLetterbox(width, height, screen_);
}

PixelRect Window::WindowLetterbox() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return FitLetterbox(width, height, screen_);
}

bool Window::Away() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace desktop
