// The renderer's cost: building the frame's draw lists on the processor (headless), and whole
// frames per second in a 1280 x 720 window (run it under a display, for example
// `xvfb-run -a -s "-screen 0 1280x720x24" RenderBench`; Mesa's software renderer there).
// Scenes: the stress scene (5,000 instanced boxes, 200 sprites, 50 texts) and the test scene.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <functional>
#include <string>

#include "engine/data/EngineSystems.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/render/gl/Window.h"
#include "tools/scenes/RenderScenes.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;

void BuildScene(World& world, int which) {
  if (which == 0)
    tools::BuildRenderStressScene(world);
  else
    tools::BuildRenderTestScene(world);
}

void BM_BuildDrawLists(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  World world;
  BuildScene(world, int(state.range(0)));
  world.Frame(kStep);
  Atlas atlas;
  DrawListBuilder builder(atlas);
  DrawList list;
  HudList hud;
  const Camera& camera = *Camera::main();
  for (auto _ : state) {
    builder.Build(camera, list);
    builder.BuildHud(hud);
    benchmark::DoNotOptimize(list.instances.data());
  }
  state.counters["instances"] = double(list.instances.size());
  state.counters["effect_vertices"] = double(list.effects.size());
}

void BM_WindowFrame(benchmark::State& state) {
  std::string error;
  auto video = gl::Video::Open(error);
  auto window = video ? gl::Window::Open(*video, {"RenderBench", 1280, 720, false, false}, error)
                      : std::nullopt;
  if (!window) {
    state.SkipWithError(("no window (" + error + "); run it under a display").c_str());
    return;
  }
  glm::ivec2 pixels = window->DrawableSize();
  Screen::SetSize(pixels.x, pixels.y);
  World world;
  AddEngineSystems(world);
  BuildScene(world, int(state.range(0)));
  world.Add<RenderSystem>();
  for (int i = 0; i < 3; ++i) {  // warm up: first uploads, shader compiles
    world.Frame(kStep);
    window->Swap();
  }
  for (auto _ : state) {
    world.Frame(kStep);
    window->Swap();
  }
  glFinish();
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["width"] = pixels.x;
  state.counters["height"] = pixels.y;
}

}  // namespace

// Argument 0: the stress scene; 1: the test scene.
BENCHMARK(BM_BuildDrawLists)->ArgName("scene")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrame)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
