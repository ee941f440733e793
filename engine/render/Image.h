// A picture in memory: 8-bit RGBA, rows from the top down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}

  uint8_t* At(int x, int y) { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
  const uint8_t* At(int x, int y) const {
    return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  }
  Color Pixel(int x, int y) const;
  void Set(int x, int y, Color c);
  // Writes a PNG; false, with one log line, when the file cannot be written.
  bool WritePng(const std::string& path) const;
};

}  // namespace engine
