// The renderer's cost: building the frame's draw lists on the processor (headless), and whole
// frames per second in a 1280 x 720 window (run it under a display, for example
// `xvfb-run -a -s "-screen 0 1280x720x24" RenderBench`; Mesa's software renderer there).
// `bench/render` runs the window frames with one and with four rasteriser threads and prints
// the medians. Scenes: the stress scene (5,000 instanced boxes, 200 sprites, 50 texts), the
// test scene, and the island (`Level1`) seen from the player's start and from the sea.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/render/gl/Window.h"
#include "game/GameTypes.h"
#include "game/player/PlayerData.h"
#include "tools/scenes/RenderScenes.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;

enum BenchScene : int { kStress, kTest, kLevelStart, kLevelSea };

// Builds `which` in `world` (which has the engine's systems); false when it cannot.
bool BuildScene(World& world, int which) {
  switch (which) {
    case kStress:
      tools::BuildRenderStressScene(world);
      return true;
    case kTest:
      tools::BuildRenderTestScene(world);
      return true;
    default:
      break;
  }
  if (!world.Get<SceneManager>()->LoadScene("Level1")) return false;
  if (which == kLevelSea && PlayerData::instance)  // swimming off the beach, the sea ahead
    PlayerData::instance->transform().SetPosition({2, 0, 21});
  return true;
}

// Everything a scene needs: the engine's systems with an in-memory store, the game's types.
struct BenchWorld {
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  World world;

  BenchWorld() {
    Random::InitState(1);
    RegisterEngineTypes();
    RegisterGameTypes();
    Assets::SetFolder(SHORELINE_ASSET_DIR);
    AddEngineSystems(world, {.store = store.get()});
  }
};

void BM_BuildDrawLists(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  BenchWorld bench;
  World& world = bench.world;
  if (!BuildScene(world, int(state.range(0)))) return state.SkipWithError("no scene");
  for (int i = 0; i < 120; ++i) world.Frame(kStep);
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

// Milliseconds of processor time that Mesa's software rasteriser threads ("llvmpipe-N") have
// used so far, read from /proc (0 elsewhere): on a loaded machine the fragment work a frame
// costs, which the wall time between swaps shows only through the other programs' noise.
double RasteriserMilliseconds() {
  double ticks = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos ||
        line.compare(open + 1, 8, "llvmpipe") != 0)
      continue;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;  // state ... cmajflt: utime is the 12th
    double user = 0, system = 0;
    fields >> user >> system;
    ticks += user + system;
  }
  return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The window every run draws in, opened once: SDL's video does not open again in a process
// that has closed it, and the benchmark library runs each case more than once.
gl::Window* BenchWindow(std::string& error) {
  static std::string failure;
  static std::optional<gl::Video> video = gl::Video::Open(failure);
  static std::optional<gl::Window> window = [] {
    gl::WindowSettings settings;
    settings.title = "RenderBench";
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    return video ? gl::Window::Open(*video, settings, failure) : std::nullopt;
  }();
  error = failure;
  return window ? &*window : nullptr;
}

// Frames as the window run makes them: a world frame (which renders) and the buffer swap,
// timed from swap to swap once the scene has settled (shaders compiled, the camera still).
void BM_WindowFrame(benchmark::State& state) {
  std::string error;
  gl::Window* window = BenchWindow(error);
  if (!window) {
    state.SkipWithError(("no window (" + error + "); run it under a display").c_str());
    return;
  }
  glm::ivec2 pixels = window->DrawableSize();
  Screen::SetSize(pixels.x, pixels.y);
  BenchWorld bench;
  World& world = bench.world;
  if (!BuildScene(world, int(state.range(0)))) return state.SkipWithError("no scene");
  RenderSystem& render = world.Add<RenderSystem>();
  for (int i = 0; i < 60; ++i) {
    world.Frame(kStep);
    window->Swap();
  }
  const uint64_t shadows = render.shadowMapDraws(), whole = render.wholeShadowMapDraws();
  const double rasterised = RasteriserMilliseconds();
  for (auto _ : state) {
    world.Frame(kStep);
    window->Swap();
  }
  glFinish();
  state.counters["raster_ms"] =
      (RasteriserMilliseconds() - rasterised) / double(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  // The share of frames that drew the shadow map again, in part or whole.
  state.counters["shadow_redraws"] =
      double(render.shadowMapDraws() - shadows) / double(state.iterations());
  state.counters["whole_shadow_redraws"] =
      double(render.wholeShadowMapDraws() - whole) / double(state.iterations());
  world.Remove<RenderSystem>();  // while the window's context is current
}

void Scenes(benchmark::internal::Benchmark* b) {
  b->ArgName("scene");
  for (int scene : {kStress, kTest, kLevelStart, kLevelSea}) b->Arg(scene);
}

}  // namespace

// Scene 0: the stress scene; 1: the test scene; 2: the island from the start; 3: from the sea.
BENCHMARK(BM_BuildDrawLists)->Apply(Scenes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrame)->Apply(Scenes)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
