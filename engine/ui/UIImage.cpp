/*
 * Turns the fill settings into the shape to draw: a shortened rectangle for straight fills, a
 * sector for radial ones. Each query gives the full shape when the image is filled another way.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace engine {

void UIImage::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite);
  v.Field("type", type);
  v.Field("fillMethod", fillMethod);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillAmount", fillAmount);
  v.Field("fillClockwise", fillClockwise);
  v.Field("sliceSize", sliceSize);
}

namespace {

bool Filled(const UIImage& image, FillMethod method) {
  return image.type == ImageType::Filled && image.fillMethod == method;
}

}  // namespace

Rect UIImage::FilledRect() const {
  Rect r = rect();
  float amount = std::clamp(fillAmount, 0.f, 1.f);
  for (int axis : {0, 1}) {
    if (!Filled(*this, axis == 0 ? FillMethod::Horizontal : FillMethod::Vertical)) continue;
    float shown = r.size()[axis] * amount;
    // A width of 200 at amount 0.25 shows 50: origin 1 keeps the far edge, any other value the
    // near one.
    if (fillOrigin == 1)
      r.min[axis] = r.max[axis] - shown;
    else
      r.max[axis] = r.min[axis] + shown;
  }
  return r;
}

UIImage::Sector UIImage::FilledSector() const {
  if (!Filled(*this, FillMethod::Radial360)) return {};
  constexpr float kOriginDegrees[] = {270, 0, 90, 180};  // bottom, right, top, left
  float sweep = 360 * std::clamp(fillAmount, 0.f, 1.f);
  // Origin 2 at amount 0.25, clockwise, starts at 90 and sweeps -90.
  return {kOriginDegrees[std::clamp(fillOrigin, 0, 3)], fillClockwise ? -sweep : sweep};
}

}  // namespace engine
