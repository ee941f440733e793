// Gets the system's OpenGL driver ready ahead of the first window. With Mesa, the first window
// of a run waits a tenth of a second or more for the driver to load (most of it LLVM, which its
// software renderer compiles shaders with), and its first shader as long again for the
// compiler to build its tables of built-in functions, which live while any context does. Run()
// does both on the thread it is called on, without a display: begun on a thread of its own at
// the start, that time passes while the program gets ready and the window opens. The context
// it keeps must live until the window's context has compiled a shader; Release() then ends it.
//
// Does nothing where the driver offers no context without a display (only Mesa does), and in
// the browser.
#pragma once

#include <memory>

namespace engine::gl {

class DriverWarmup {
 public:
  DriverWarmup();
  ~DriverWarmup();  // releases
  DriverWarmup(const DriverWarmup&) = delete;
  DriverWarmup& operator=(const DriverWarmup&) = delete;

  // Loads the driver and compiles a shader in a context of its own, which it keeps but leaves
  // current on no thread. Once.
  void Run();
  // Ends the kept context; from any thread, once Run() has returned.
  void Release();

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

}  // namespace engine::gl
