/*
 * Brings up EGL and an OpenGL ES 3 context with no window, then builds the framebuffers that
 * drawing goes into. Make() runs Egl::Open before MakeFramebuffers, since GL calls need a current
 * context; a failure in either destroys the half-built object and passes the reason back. Drawing
 * lands in draw_fbo_; with multisampling, Resolve() copies its colour to resolve_fbo_, where
 * Read() takes the pixels. The destructor deletes the GL objects before Egl gives up the context,
 * and g_open_contexts decides when the shared display is terminated.
 */
#include "engine/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>

#include "engine/render/gl.h"

namespace engine {
namespace {

// An upper limit: MakeFramebuffers settles for fewer where the driver allows fewer.
constexpr int kWantedSamples = 4;

// Matches whole names in a space-separated list, as one extension's name can begin another's.
// Looking for EGL_KHR_image in "EGL_KHR_image_base EGL_KHR_image", the first hit is followed by
// '_' and passed over, and the second ends the string and counts. A null list holds nothing.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = list; (at = std::strstr(at, name)); at += length) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

const char* EglErrorName(EGLint code) {
  switch (code) {
    case EGL_NOT_INITIALIZED:
      return "EGL_NOT_INITIALIZED";
    case EGL_BAD_ALLOC:
      return "EGL_BAD_ALLOC";
    case EGL_BAD_CONFIG:
      return "EGL_BAD_CONFIG";
    case EGL_BAD_MATCH:
      return "EGL_BAD_MATCH";
    case EGL_BAD_ATTRIBUTE:
      return "EGL_BAD_ATTRIBUTE";
    case EGL_BAD_DISPLAY:
      return "EGL_BAD_DISPLAY";
    default:
      return "an EGL error";
  }
}

// Displays are shared by every context of the process; the last context to go terminates it.
int g_open_contexts = 0;

}  // namespace

// Owns the EGL handles. Open() may stop half way, so each handle starts at its EGL_NO_ value and
// the destructor releases just what was obtained.
struct OffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;  // a 1x1 pbuffer where surfaceless contexts are missing
  // Set once this object is in g_open_contexts, so an Open() that failed before that takes nothing
  // off the count.
  bool counted = false;

  ~Egl() {
    if (display == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context that is still current, so it is released from the thread
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    if (counted && --g_open_contexts == 0) eglTerminate(display);
    eglReleaseThread();
  }

  bool Open(std::string& error) {
    // Without a display this asks for the client extensions; an EGL that has none to report
    // returns null, which HasExtension accepts.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (get_platform_display && HasExtension(client, "EGL_MESA_platform_surfaceless")) {
      display = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY) {
      error = "no EGL display";
      return false;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
      error = std::string("EGL does not start: ") + EglErrorName(eglGetError());
      // This display was not initialized or counted; clearing it makes the destructor return at
      // once.
      display = EGL_NO_DISPLAY;
      return false;
    }
    // From here on, a failure can simply return: the destructor undoes the count and destroys what
    // exists.
    ++g_open_contexts;
    counted = true;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
      error = "EGL offers no OpenGL ES";
      return false;
    }
    const bool surfaceless =
        HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    const EGLint with_pbuffer[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT, EGL_NONE};
    const EGLint any_surface[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                  EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    bool pbuffer = true;
    // A configuration with pbuffers is preferred. One without them will do only if the context can
    // be current with no surface at all, so past this block either surfaceless or pbuffer is true.
    if (!eglChooseConfig(display, with_pbuffer, &config, 1, &found) || found == 0) {
      pbuffer = false;
      if (!surfaceless || !eglChooseConfig(display, any_surface, &config, 1, &found) ||
          found == 0) {
        error = "EGL has no configuration for OpenGL ES 3";
        return false;
      }
    }
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                         EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT) {
      error = std::string("no OpenGL ES 3 context: ") + EglErrorName(eglGetError());
      return false;
    }
    // With surfaceless contexts, surface stays EGL_NO_SURFACE and MakeCurrent passes that on.
    if (!surfaceless && pbuffer) {
      const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, size);
      if (surface == EGL_NO_SURFACE) {
        error = std::string("no pbuffer for OpenGL ES 3: ") + EglErrorName(eglGetError());
        return false;
      }
    }
    return MakeCurrent(error);
  }

  // Skips the switch when the context is already current on this thread, so Bind() and Resolve()
  // can call it each time at little cost.
  bool MakeCurrent(std::string& error) {
    if (eglGetCurrentContext() == context) return true;
    if (!eglMakeCurrent(display, surface, surface, context)) {
      error = std::string("cannot make the OpenGL ES 3 context current: ") +
              EglErrorName(eglGetError());
      return false;
    }
    return true;
  }
};

std::unique_ptr<OffscreenContext> OffscreenContext::Make(int width, int height,
                                                         std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "a picture needs a positive size";
    return nullptr;
  }
  std::unique_ptr<OffscreenContext> made(new OffscreenContext());
  made->width_ = width;
  made->height_ = height;
  made->egl_ = std::make_unique<Egl>();
  std::string reason;
  // Open() leaves the context current, which MakeFramebuffers relies on. Returning nullptr below
  // destroys made, and with it whatever either step had created.
  if (!made->egl_->Open(reason) || !made->MakeFramebuffers(reason)) {
    error = "no OpenGL ES 3 context for pictures (" + reason + ")";
    return nullptr;
  }
  return made;
}

OffscreenContext::~OffscreenContext() {
  if (!egl_) return;
  std::string ignored;
  // GL names mean something only in their own context, so it must be current before any are
  // deleted. Names still 0 after a failed Make() are ignored by GL.
  if (egl_->context != EGL_NO_CONTEXT && egl_->MakeCurrent(ignored)) {
    const GLuint fbos[] = {draw_fbo_, resolve_fbo_};
    const GLuint buffers[] = {color_rb_, depth_rb_, resolve_rb_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, buffers);
  }
  egl_.reset();
}

bool OffscreenContext::MakeFramebuffers(std::string& error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    error = std::string("the context is ") + (version ? version : "unknown") + ", not OpenGL ES 3";
    return false;
  }
  GLint max_samples = 0, max_size = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &max_size);
  if (width_ > max_size || height_ > max_size) {
    error = "the picture is larger than the driver's limit of " + std::to_string(max_size);
    return false;
  }
  // A driver limit of 2 gives 2 samples; a limit of 1 gives 0, which the rest of the class reads
  // as no multisampling.
  samples_ = std::min(kWantedSamples, static_cast<int>(max_samples));
  if (samples_ < 2) samples_ = 0;

  GLuint buffers[3];
  glGenRenderbuffers(3, buffers);
  color_rb_ = buffers[0];
  depth_rb_ = buffers[1];
  resolve_rb_ = buffers[2];
  glBindRenderbuffer(GL_RENDERBUFFER, color_rb_);
  // With samples_ at 0 this allocates ordinary single-sample storage, so the same calls serve both
  // cases.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width_, height_);
  GLuint fbos[2];
  glGenFramebuffers(2, fbos);
  draw_fbo_ = fbos[0];
  resolve_fbo_ = fbos[1];
  glBindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depth_rb_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the framebuffer is incomplete";
    return false;
  }
  // Without multisampling draw_fbo_ can be read directly, so the resolve target gets no storage.
  if (samples_ > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, resolve_rb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolve_fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolve_rb_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "the resolve framebuffer is incomplete";
      return false;
    }
  }
  // The resolve framebuffer may be the one bound here; callers of Make() expect to draw into
  // draw_fbo_.
  glBindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
  glViewport(0, 0, width_, height_);
  // Catches errors the completeness checks do not report by themselves, such as storage that ran
  // out of memory.
  if (glGetError() != GL_NO_ERROR) {
    error = "the framebuffers could not be made";
    return false;
  }
  return true;
}

void OffscreenContext::Bind() {
  std::string ignored;
  egl_->MakeCurrent(ignored);
  glBindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
}

// Leaves resolve_fbo_ bound for drawing when it returns true, so callers must bind draw_fbo_
// again.
bool OffscreenContext::Resolve() {
  std::string ignored;
  egl_->MakeCurrent(ignored);
  if (samples_ == 0) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, draw_fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_fbo_);
  // Resolving needs equal source and target rectangles and matching colour formats, hence RGBA8 in
  // both buffers. The scissor test cuts a blit too, so it must be off for the whole picture to
  // arrive.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return true;
}

void OffscreenContext::Finish() {
  Resolve();
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
}

Picture OffscreenContext::Read() {
  // glReadPixels cannot read a multisampled framebuffer, hence the choice. Resolve() is evaluated
  // before the bind, so the context is already current when the bind happens.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolve() ? resolve_fbo_ : draw_fbo_);
  Picture picture = ReadPixels(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
  return picture;
}

}  // namespace engine
