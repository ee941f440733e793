// The size of the screen the game draws to, in pixels: the window's drawable size, or the size
// a headless run pretends to have (a phone held upright unless set).
#pragma once

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  static inline int width_ = 720;
  static inline int height_ = 1280;
};

}  // namespace engine
