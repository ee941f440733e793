// The renderer's shader programs, built from the GLSL sources in Shaders.cpp.
#pragma once

#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

// Meshes: lit, unlit, outline, glow and water, chosen by the uniform uMode (see MeshMode).
Program MakeMeshProgram();
// Textured, coloured triangles from the atlas: sprites, particles, lines, trails, texts.
Program MakeEffectProgram();
// Meshes into the shadow map: depth only.
Program MakeDepthProgram();

enum MeshMode : int { kLit = 0, kUnlit = 1, kOutline = 2, kGlow = 3, kWater = 4 };

}  // namespace engine::gl
