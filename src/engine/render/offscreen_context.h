#pragma once
// A GLES 3 context without a window, drawing into a framebuffer of a fixed size: for pictures
// made by tools and tests. Uses EGL's surfaceless platform where the driver has it (Mesa's
// software renderer serves headless), and a small pbuffer otherwise.
//
// Make() leaves the context current with its framebuffer bound. One thread; destroy it on the
// thread that made it, after everything that holds GL objects of it.
#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace engine {

class OffscreenContext {
 public:
  // nullptr and one clear message when no GLES 3 context can be made.
  static std::unique_ptr<OffscreenContext> Make(int width, int height, std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }  // 0 without multisampling

  // Makes the context current and binds the framebuffer to draw into.
  void Bind();
  // Resolves the multisampled buffer into the picture, as a window's swap does, and waits for
  // the drawing to finish. Leaves the framebuffer bound for drawing again.
  void Finish();
  // The picture drawn since the last Bind, resolved from the multisampled buffer, top row first.
  // Leaves the framebuffer bound for drawing again.
  Picture Read();

 private:
  // Makes the context current and, when multisampled, resolves the drawing into the single-sample
  // target; whether it did.
  bool Resolve();
  struct Egl;
  OffscreenContext() = default;
  bool MakeFramebuffers(std::string& error);

  std::unique_ptr<Egl> egl_;
  int width_ = 0, height_ = 0, samples_ = 0;
  unsigned draw_fbo_ = 0, resolve_fbo_ = 0;
  unsigned color_rb_ = 0, depth_rb_ = 0, resolve_rb_ = 0;
};

}  // namespace engine
