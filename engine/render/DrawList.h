// What a camera sees this frame, as flat lists the graphics backend draws without looking at
// the scene, and the builder that makes them. Building reuses the lists' memory: once they have
// grown to a scene's size, a frame allocates nothing.
//
// Meshes of the same library mesh and shading form one batch of instances, batches and the
// instances in them nearest first by their farthest corner (so a wide floor comes after what
// stands on it, whose pixels it would hide otherwise); see-through meshes and effects (sprites, particles, lines,
// trails, world texts, world canvases) are drawn farthest first; round shadows lie on the
// ground before them. The shadow map's casters are the opaque meshes in the sun's box, seen by
// the camera or not. The HUD list holds the screen canvases in their draw order, in pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class MeshRenderer;

struct MeshInstance {
  glm::mat4 model;
  vec4 color;
};

struct MeshBatch {
  MeshId mesh;
  Shading shading;
  uint32_t first, count;  // a range of DrawList::instances
};

struct OutlineDraw {
  MeshId mesh;
  uint32_t instance;  // its colour is the outline's
  float width;        // pixels
};

struct GlowDraw {
  MeshId mesh;
  uint32_t instance;
  vec4 screenBound;  // min x, max x, min y, max y in viewport units
  vec2 offset;       // "_GlowTex"
};

// A corner of a textured, coloured triangle from the atlas.
struct EffectVertex {
  vec3 position;
  vec4 uv;    // x, y: place in the sprite (repeating beyond 0..1 when z is 1)
  vec4 rect;  // the sprite in the atlas: origin, size; an empty size is a plain colour
  vec4 color;
};

struct CameraView {
  glm::mat4 viewProjection{1};
  vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Color clearColor;
  bool clearColorBuffer = true;
  float fogStart = 0, fogEnd = 0;
};

struct Lighting {
  vec3 direction{0, -1, 0};  // the way the light travels
  vec3 color{1};
  vec3 ambientSky{0.5f}, ambientGround{0.5f};
  float waterLevel = 0;  // see Light::shadowHeight
  vec3 underwaterColor{0};
  float underwaterDepth = 0;  // 0: no colour under water
};

// The sun's view for cast shadows: a rectangle fitted round the ground the camera sees (no
// farther than the light's shadowDistance from the point it looks at), its size in whole
// metres and its place in steps of a sixteenth of it, so that the texels hold still while the
// camera moves and the map need not be drawn again for every step the camera takes.
inline constexpr int kShadowMapSize = 1024;
inline constexpr int kShadowMapSteps = 16;  // a side of the map: the steps its place takes
struct ShadowView {
  // World to the map: x, y and depth in -1..1, depth away from the sun.
  glm::mat4 viewProjection{1};
  bool enabled = false;

  // The box round `b` in the map's units.
  Bounds InMap(const Bounds& b) const { return b.Transformed(viewProjection); }
};

struct DrawList {
  CameraView camera;
  Lighting light;
  ShadowView shadow;
  float time = 0;  // game time in seconds, which moves the water
  std::vector<MeshInstance> instances;
  std::vector<MeshBatch> opaque;       // nearest first, so hidden pixels are not shaded
  std::vector<MeshBatch> casters;      // what casts into the shadow map, one batch a mesh
  std::vector<MeshBatch> transparent;  // farthest first; solids faded for a while among them
  std::vector<OutlineDraw> outlines;
  std::vector<GlowDraw> glows;
  std::vector<EffectVertex> effects;  // triangles: shadows first, then farthest first
};

struct HudList {
  int width = 1, height = 1;  // pixels
  std::vector<EffectVertex> vertices;
};

class DrawListBuilder {
 public:
  explicit DrawListBuilder(const Atlas& atlas) : atlas_(&atlas) {}
  void SetAtlas(const Atlas& atlas) { atlas_ = &atlas; }

  // Fills `list` with what `camera` sees of the scene as it stands now.
  void Build(const Camera& camera, DrawList& list);
  void BuildHud(HudList& hud);

 private:
  struct Visible {
    const MeshRenderer* renderer;
    MeshId mesh;
    Bounds bounds;  // in the world, as culled
    float depth;    // of its centre, along the camera's forward axis
    float back;     // of its farthest corner
  };
  // A see-through thing to sort: a mesh instance or an effect.
  struct Sorted {
    float depth;
    uint8_t kind;
    uint32_t index;
    uint32_t detail;  // the material of a mesh, nothing for effects
  };

  void CollectMeshes(const Camera& camera, DrawList& list);
  void BatchOpaque(DrawList& list);
  void BatchCasters(DrawList& list);
  void CollectOutlines(DrawList& list);
  void CollectEffects(const Camera& camera, DrawList& list);
  void EmitShadows(DrawList& list);
  void EmitEffect(const Sorted& item, DrawList& list);
  // The widgets of a laid out canvas, each point of the canvas placed by `place`.
  void EmitCanvas(Canvas& canvas, std::vector<EffectVertex>& out, const auto& place);
  void EmitGraphic(const Graphic& graphic, float unitsToRect, std::vector<EffectVertex>& out,
                   const auto& place);
  void EmitRibbon(DrawList& list, int count, const AtlasRect& sprite, bool tiled, vec2 offset,
                  float width0, float width1, Color color0, Color color1, const auto& pointAt);
  AtlasRect SpriteOr(std::string_view name) const;

  const Atlas* atlas_;
  std::vector<Visible> visible_;
  std::vector<Visible> casters_;
  std::vector<uint32_t> batchStart_;  // per (mesh, shading) key
  std::vector<float> batchDepth_;     // per key: the depth of its nearest instance
  std::vector<Sorted> sorted_;
  std::vector<vec3> points_;
};

}  // namespace engine
