// Base of the widgets that draw: a colour (which clips can animate), whether the pointer can hit
// it, and the rectangle the last layout pass of its canvas gave it. Drawing is the renderer's:
// it reads these.
#pragma once

#include "engine/anim/Tintable.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic : public Component, public Tintable {
 public:
  Color color;
  // False lets the pointer through to what lies below. On a world canvas only a button's
  // graphics take the pointer (PointerRouter.h), so a display over the world never does.
  bool raycastTarget = true;

  void Fields(FieldVisitor& v);

  // Screen pixels on a screen canvas, canvas units on a world canvas.
  const Rect& rect() const { return rect_; }

  Color tint() const override { return color; }
  void SetTint(Color c) override { color = c; }

 private:
  friend class Canvas;
  Rect rect_;
};

}  // namespace engine
