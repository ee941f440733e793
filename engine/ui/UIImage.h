// A picture on a canvas: a sprite (by name; none draws a plain rectangle of the colour), whole,
// filled part way (as progress bars and rings are), or sliced: the sprite's four quarters drawn
// as corners of a fixed size and its middle stretched between them, so a rounded box keeps its
// corners at any size. The pointer hits the whole rectangle.
#pragma once

#include <array>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };
constexpr std::array<const char*, 3> EnumNames(ImageType) { return {"Simple", "Filled", "Sliced"}; }

enum class FillMethod { Horizontal, Vertical, Radial360 };
constexpr std::array<const char*, 3> EnumNames(FillMethod) {
  return {"Horizontal", "Vertical", "Radial360"};
}

class UIImage : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360:
  // 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;  // 0 to 1; read clamped to that range
  bool fillClockwise = true;
  float sliceSize = 32;  // Sliced: each corner's size in canvas units (at most half the image)

  void Fields(FieldVisitor& v);

  // The part of the rectangle that shows: all of it unless filled horizontally or vertically.
  Rect FilledRect() const;
  // The part of a radial fill that shows, as a sector of the rectangle's ellipse: it starts at
  // startDegrees (counter-clockwise from the right) and sweeps sweepDegrees (negative:
  // clockwise). A whole circle for any other image.
  struct Sector {
    float startDegrees = 0;
    float sweepDegrees = 360;
  };
  Sector FilledSector() const;
};

}  // namespace engine
