// Frames the followed player the same way on any screen shape. It sits on the rig's camera and
// sets, every frame, the camera's field of view and its place in the rig (its turn is the
// rig's business): a phone held upright keeps a fixed view across its width and shows the
// player a little below the middle, with the way ahead above; held sideways it shows more
// height of the world from a little further out, so the way ahead is in sight there too, and
// the player lower still. Between the two shapes the framing blends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"

class CameraScreenFit : public engine::Component {
 public:
  float shorterSideFieldOfView = 40;  // upright: degrees across the width
  float landscapeFieldOfView = 46;    // sideways: degrees of height
  float height = 12;                  // upright: metres above the rig's point
  float landscapeHeight = 14.5f;      // sideways
  // Where the rig's point (the player's feet) sits on the screen, from the bottom (0) to the
  // top (1).
  float playerOnScreen = 0.35f;
  float landscapePlayerOnScreen = 0.3f;

  void Fields(engine::FieldVisitor& v);

  void LateUpdate() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Camera> camera_;
};
