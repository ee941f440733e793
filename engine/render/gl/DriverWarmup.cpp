#include "engine/render/gl/DriverWarmup.h"

#ifndef __EMSCRIPTEN__
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>
#endif

namespace engine::gl {

#ifdef __EMSCRIPTEN__
struct DriverWarmup::Kept {};
DriverWarmup::DriverWarmup() = default;
DriverWarmup::~DriverWarmup() = default;
void DriverWarmup::Run() {}
void DriverWarmup::Release() {}
#else

struct DriverWarmup::Kept {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// In the current context. Its functions come straight from the driver rather than through
// epoxy, which keeps one address of each for the whole program, chosen by the first context
// that asks.
void CompileAShader() {
  auto create = reinterpret_cast<PFNGLCREATESHADERPROC>(eglGetProcAddress("glCreateShader"));
  auto source = reinterpret_cast<PFNGLSHADERSOURCEPROC>(eglGetProcAddress("glShaderSource"));
  auto compile = reinterpret_cast<PFNGLCOMPILESHADERPROC>(eglGetProcAddress("glCompileShader"));
  auto remove = reinterpret_cast<PFNGLDELETESHADERPROC>(eglGetProcAddress("glDeleteShader"));
  if (!create || !source || !compile || !remove) return;
  const char* text = "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1); }\n";
  GLuint shader = create(GL_FRAGMENT_SHADER);
  source(shader, 1, &text, nullptr);
  compile(shader);
  remove(shader);
}

}  // namespace

DriverWarmup::DriverWarmup() : kept_(std::make_unique<Kept>()) {}
DriverWarmup::~DriverWarmup() { Release(); }

void DriverWarmup::Run() {
  // A display of no window system: Mesa's, which its EGL offers to every program. Without
  // EGL, or the functions to ask for it, epoxy would end the program at the first call.
  if (!epoxy_has_egl()) return;
  const char* offered = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!offered || !std::strstr(offered, "EGL_EXT_platform_base") ||
      !std::strstr(offered, "EGL_MESA_platform_surfaceless"))
    return;
  EGLDisplay display =
      eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
  kept_->display = display;  // the driver is loaded
  const EGLint core33[] = {EGL_CONTEXT_MAJOR_VERSION,
                           3,
                           EGL_CONTEXT_MINOR_VERSION,
                           3,
                           EGL_CONTEXT_OPENGL_PROFILE_MASK,
                           EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                           EGL_NONE};
  if (eglBindAPI(EGL_OPENGL_API))
    kept_->context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, core33);
  if (kept_->context != EGL_NO_CONTEXT &&
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, kept_->context)) {
    CompileAShader();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglReleaseThread();
}

void DriverWarmup::Release() {
  if (kept_->display == EGL_NO_DISPLAY) return;
  if (kept_->context != EGL_NO_CONTEXT) eglDestroyContext(kept_->display, kept_->context);
  eglTerminate(kept_->display);
  *kept_ = Kept{};
}
#endif

}  // namespace engine::gl
