// Scenes built in code for looking at the renderer: a small lit harbour that shows every kind of
// thing it draws, and a stress scene for the benchmark. Neither needs a window to be built.
#pragma once

#include "engine/core/World.h"

namespace tools {

// Sand, sea, coloured boxes and spheres (named "RedBox", "GreenBox", "BlueBox", "WhiteSphere"),
// a camera tagged "MainCamera" looking down at 45 degrees, the sun, a sprite, particles, a
// line, a trail, a world text, an outline, a glow sweep and a HUD text ("Title").
void BuildRenderTestScene(engine::World& world);

// `boxes` instanced boxes in a grid, `sprites` sprites and `texts` world texts, all in view.
void BuildRenderStressScene(engine::World& world, int boxes = 5000, int sprites = 200,
                            int texts = 50);

}  // namespace tools
