// Draws draw lists with OpenGL 3.3 into the current context's back buffer. Made and ended
// while that context is current.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

class Renderer {
 public:
  Renderer();

  void UploadAtlas(const Image& atlas);
  // Starts a frame of `width` x `height` pixels.
  void BeginFrame(int width, int height);
  void Clear(Color color);
  void Draw(const DrawList& list);
  void DrawHud(const HudList& hud);
  // The frame drawn so far, top row first.
  Image ReadPixels() const;
  // How many times the shadow map has been drawn, wholly or in part: only when what casts
  // into it, or the sun's box, changed since the last time.
  uint64_t shadowMapDraws() const { return shadowDraws_; }
  // Of those, the times it was drawn whole (a new box, a caster come or gone); the others
  // drew only the part round the casters that moved.
  uint64_t wholeShadowMapDraws() const { return wholeShadowDraws_; }

 private:
  struct GpuMesh {
    VertexArray vao;
    Buffer vertices, indices;
    GLsizei count = 0;     // indices
    bool current = false;  // holds the library's mesh as it is now
  };
  struct MeshProgram {
    Program program;
    GLint outlineWidth = -1, screenBound = -1, glowOffset = -1;
  };
  // The depth of what the sun sees, made the first time a frame asks for cast shadows, and
  // what it was drawn from, so that a frame draws again only what changed.
  struct ShadowTarget {
    ShadowTarget();
    Framebuffer framebuffer;
    Texture depth;
    Program program;
    GLint viewProjection;
    glm::mat4 drawnView;
    std::vector<MeshBatch> drawnBatches;
    std::vector<glm::mat4> drawnModels;
    // The parts drawn again (texels x0, y0, x1, y1, none overlapping), and the casters that
    // reach into each, in a buffer of their own: part p's batches end at partEnds[p].
    std::vector<glm::ivec4> parts;
    Buffer partInstances;
    std::vector<MeshInstance> part;
    std::vector<MeshBatch> partBatches;
    std::vector<uint32_t> partEnds;
  };
  // A mesh goes to the graphics card when first drawn (and again when changed), so a frame
  // that draws few of the library's meshes, as the first, does not wait for all of them.
  void SyncMeshes();
  void Upload(MeshId id);
  // Instances of `buffer` (the frame's instances unless another is named).
  void DrawInstances(MeshId mesh, uint32_t first, uint32_t count, GLuint buffer = 0);
  // Triangles of the atlas through their own buffer. The world's and the HUD's have one each:
  // filling a buffer that a queued draw of the frame still reads would make a software
  // renderer finish that draw first, and the frame would lose its overlap.
  struct EffectStream {
    EffectStream();
    VertexArray vao;
    Buffer vertices;
  };
  // What the effect programs read: the view, and for the world's the camera's fog.
  struct EffectFrame {
    glm::mat4 viewProjection{1};
    vec3 camera{0};
    Color fogColor{};
    float fogStart = 0, fogScale = 0;  // 1 / (end - start)
  };
  // Runs of plain-colour triangles and of sprites, each through its own program.
  void DrawEffects(const EffectStream& stream, const std::vector<EffectVertex>& vertices,
                   const EffectFrame& frame);
  struct EffectProgram {
    Program program;
    GLint viewProjection = -1, camera = -1, fogColor = -1, fog = -1;
  };
  // Programs are compiled the first time a frame draws with them: compiling all of them up
  // front would hold back the first frame. Each has a copy with fog, used while the camera
  // drawn has fog (`fog_`).
  const MeshProgram& UseMeshProgram(MeshShading shading);
  const EffectProgram& UseEffectProgram(bool fog, bool plain);
  void DrawBatches(const std::vector<MeshBatch>& batches);
  void UpdateShadowMap(const DrawList& list);
  // True when the whole map must be drawn again (a new box, casters come or gone); otherwise
  // fills the target's parts with the texels that moved casters touch (none: keep it).
  bool FindChangedShadowParts(const DrawList& list);
  void RememberShadowCasters(const DrawList& list);
  // The casters whose shadows reach into each of the target's parts.
  void GatherShadowParts(const DrawList& list);
  void SetFrameUniforms(const DrawList& list);

  int width_ = 1, height_ = 1;
  uint64_t meshVersion_ = 0;
  std::vector<GpuMesh> meshes_;
  Buffer instances_;
  Buffer frameUniforms_;
  bool fog_ = false;
  std::array<std::array<MeshProgram, kMeshShadingCount>, 2> meshPrograms_;  // without, with fog
  std::array<std::array<EffectProgram, 2>, 2> effectPrograms_;  // [fog][plain]
  EffectStream worldEffects_, hudEffects_;
  Texture atlas_;
  std::optional<ShadowTarget> shadow_;
  uint64_t shadowDraws_ = 0, wholeShadowDraws_ = 0;
};

}  // namespace engine::gl
