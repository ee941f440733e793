/*
 * Converts single pixels between stored bytes and float colours, and passes the whole buffer to
 * stb to be written as a PNG.
 */
#include "engine/render/Image.h"

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace engine {

Color Image::Pixel(int x, int y) const {
  const uint8_t* p = At(x, y);
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::Set(int x, int y, Color c) {
  // Clamping comes first because a float beyond the byte's range has no defined conversion; adding
  // 0.5 rounds to nearest, so 0.5 becomes 128.
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  uint8_t* p = At(x, y);
  p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
}

bool Image::WritePng(const std::string& path) const {
  if (width > 0 && stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    return true;
  Log("RENDER: cannot write the picture " + path);
  return false;
}

}  // namespace engine
