// The root of a piece of interface. A screen canvas covers the screen and scales its layout,
// written for `referenceResolution`, to the screen's size and aspect; a world canvas is a flat
// board in the scene (a label over a customer, a menu on a stand), laid out in its own units on the
// plane of its object, its size and pivot from the object's RectTransform.
//
// Layout() places every widget below the canvas (skipping inactive objects, and any canvas of
// its own below it) and lists its graphics in draw order: parents before children, siblings in
// order, so later ones lie on top. It allocates nothing once the canvas has been laid out.
// Enabled canvases are drawn world ones first, then screen ones, each kind by sortingOrder
// (ties: the one enabled first below).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class RenderMode { ScreenSpace, WorldSpace };
constexpr std::array<const char*, 2> EnumNames(RenderMode) { return {"ScreenSpace", "WorldSpace"}; }

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  int sortingOrder = 0;  // higher lies above, and takes the pointer first
  vec2 referenceResolution{720, 1280};
  // How a screen canvas follows a screen of another aspect: 0 keeps the width's proportion, 1
  // the height's, and values between blend the two (as logarithms).
  float matchWidthOrHeight = 0.5f;
  // The fewest canvas units a screen canvas keeps across and up (0: no limit): on a screen
  // narrower or flatter than the blend allows, the whole layout is set smaller rather than run
  // into itself (a tall phone's width).
  vec2 minimumSize{0};

  void Fields(FieldVisitor& v);

  // Screen pixels per canvas unit on a screen canvas; 1 on a world canvas.
  float scaleFactor() const;
  // Lays out every widget below the canvas, as the Transforms stand now.
  void Layout();
  // The graphics of the last layout, in draw order; valid until objects change.
  const std::vector<Graphic*>& graphics() const { return graphics_; }
  // The rectangle the canvas lays its children out in: the screen in pixels, or the world
  // canvas's board in its units.
  const Rect& rootRect() const { return root_; }
  // A point of a world canvas in the world.
  vec3 CanvasToWorld(vec2 point) const;

  // Enabled canvases in draw order.
  static const std::vector<Canvas*>& InDrawOrder();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Canvas units → this canvas's space (pixels, or board units): offset + scale × point.
  struct Frame {
    vec2 offset{0};
    vec2 scale{1};
    vec2 Map(vec2 p) const { return offset + scale * p; }
  };
  void Place(GameObject& object, const Rect& parent, const Frame& frame);

  std::vector<Graphic*> graphics_;
  Rect root_;
  uint64_t enabledOrder_ = 0;
  static inline std::vector<Canvas*> enabled_;
  static inline uint64_t enableCount_ = 0;
};

}  // namespace engine
