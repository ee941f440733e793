// A prop the player may walk behind (a palm's crown, a hedge, a beach umbrella): while it
// stands between the main camera and the player the camera follows, its meshes fade to
// see-through, and they come back once the player is in sight past it. Props stand still:
// the box round its meshes is measured once, before its first frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"

class SeeThroughProp : public engine::Component {
 public:
  float fadedOpacity = 0.35f;  // how much of it shows while it hides the player
  float fadeSpeed = 4;         // opacity gained or lost per second

  void Fields(engine::FieldVisitor& v);

  // Whether it stands between the camera and the player now; how much of it shows.
  bool IsInTheWay() const { return inTheWay_; }
  float opacity() const { return opacity_; }

  void LateUpdate() override;

 protected:
  void Start() override;

 private:
  bool HidesThePlayer() const;

  std::vector<engine::Ref<engine::MeshRenderer>> meshes_;
  engine::Bounds box_;
  bool inTheWay_ = false;
  float opacity_ = 1;
};
