// The renderer's shader programs, built from the GLSL sources in Shaders.cpp (GLSL 3.30 that
// stays within GLSL ES 3.0, so the browser build can use them after its version line).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

// The mesh programs, one a shading, so none of them branches on what it draws.
enum MeshShading : int { kLit, kUnlit, kOutline, kGlow, kWater, kMeshShadingCount };

// The uniform block "Frame" that every mesh program reads (std140), bound at kFrameBinding.
struct FrameUniforms {
  glm::mat4 viewProjection;
  glm::mat4 shadowMatrix;  // world to the shadow map: x, y and depth in 0..1
  glm::vec4 lightDirection, lightColor, ambientSky, ambientGround, camera, fogColor;
  glm::vec4 fog;         // start, 1 / (end - start) or 0, game time, shadows on (1) or off (0)
  glm::vec4 underwater;  // rgb: deep water's colour; a: 1 / the depth where it is full, or 0
  glm::vec4 viewport;    // width, height in pixels; the water line's height
};
inline constexpr GLuint kFrameBinding = 0;

// With `fog`, for a camera that has fog; without, a pixel spends nothing on it.
Program MakeMeshProgram(MeshShading shading, bool fog);
// Textured, coloured triangles from the atlas: sprites, particles, lines, trails, texts; in
// the world with the camera's fog (`fog`), or without (a camera with none, the HUD). `plain`
// draws the triangles of a plain colour (an empty rect), which read no texture.
Program MakeEffectProgram(bool fog, bool plain);
// Meshes into the shadow map: depth only.
Program MakeDepthProgram();

}  // namespace engine::gl
