// Draws draw lists with OpenGL 3.3 into the current context's back buffer. Made and ended
// while that context is current.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObjects.h"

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

 private:
  struct GpuMesh {
    VertexArray vao;
    Buffer vertices, indices;
    GLsizei count = 0;  // indices
  };
  struct Uniforms {
    GLint viewProjection, outlineWidth, viewport, mode, lightDirection, lightColor, ambientSky,
        ambientGround, camera, fogColor, fog, screenBound, glowOffset, time, shadows, shadowMatrix,
        shadowMap;
  };
  // The depth of what the sun sees, made the first time a frame asks for cast shadows.
  struct ShadowTarget {
    Framebuffer framebuffer;
    Texture depth;
    Program program;
    GLint viewProjection = -1;
  };
  void SyncMeshes();
  void DrawInstances(MeshId mesh, uint32_t first, uint32_t count);
  void DrawEffects(const std::vector<EffectVertex>& vertices);
  void DrawShadowMap(const DrawList& list);

  int width_ = 1, height_ = 1;
  uint64_t meshVersion_ = 0;
  std::vector<GpuMesh> meshes_;
  Buffer instances_;
  Program meshProgram_, effectProgram_;
  Uniforms mesh_{};
  GLint effectViewProjection_ = -1, effectCamera_ = -1, effectFogColor_ = -1, effectFog_ = -1;
  VertexArray effectVao_;
  Buffer effectVertices_;
  Texture atlas_;
  std::optional<ShadowTarget> shadow_;
};

}  // namespace engine::gl
