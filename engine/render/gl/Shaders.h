// The renderer's shader programs, built from the GLSL sources in Shaders.cpp.
#pragma once

#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

// Meshes: lit, unlit, outline and glow, chosen by the uniform uMode (see MeshMode).
Program MakeMeshProgram();
// Textured, coloured triangles from the atlas: sprites, particles, lines, trails, texts.
Program MakeEffectProgram();

enum MeshMode : int { kLit = 0, kUnlit = 1, kOutline = 2, kGlow = 3 };

}  // namespace engine::gl
