// render_scene: shows the renderer's test scene (or the stress scene) in a window, for looking
// at what the renderer draws and for screenshots. Without a display it says so and runs the
// scene headless.
//
//   render_scene [--stress] [--frames N] [--screenshot FILE] [--size WxH] [--input FILE]
//                [--font FILE] [--fullscreen]
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/WindowRun.h"
#include "engine/core/Log.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "tools/scenes/RenderScenes.h"

namespace {

// Succeeds just for a whole number above zero that fills the entire text: "120" passes, while "0",
// "-5" and "12x" are refused. "12x" still leaves 12 in `out`, so use `out` only after a true
// result.
bool ParseInt(std::string_view text, int64_t& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out > 0;
}

int Usage() {
  std::fputs(
      "usage: render_scene [--stress] [--frames N] [--screenshot FILE] [--size WxH]\n"
      "                    [--input FILE] [--font FILE] [--fullscreen]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  WindowOptions options;
  options.title = "Shoreline Kitchen: render test";
  bool stress = false;
  // An option that lacks its value, or whose value is refused, matches no branch and ends in
  // Usage(), so nothing is built or run from a half-understood command line.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    int64_t n = 0;
    if (arg == "--stress") {
      stress = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--frames" && hasValue && ParseInt(argv[i + 1], n)) {
      // `n` is copied only once ParseInt has accepted it; without --frames the option stays unset,
      // which the headless run below tells apart from a given count.
      options.frames = n;
      ++i;
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshotPath = argv[++i];
    } else if (arg == "--input" && hasValue) {
      options.inputScript = argv[++i];
    } else if (arg == "--font" && hasValue) {
      options.fontPath = argv[++i];
    } else if (arg == "--size" && hasValue &&
               std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) == 2 &&
               options.width > 0 && options.height > 0) {
      // The condition only peeked at argv[i + 1], so the value is stepped over here or the next
      // turn would take it for an option.
      ++i;
    } else {
      return Usage();
    }
  }

  engine::World world;
  engine::InputSystem& input = engine::AddEngineSystems(world).input;
  if (stress)
    tools::BuildRenderStressScene(world);
  else
    tools::BuildRenderTestScene(world);
  // The windowed run takes over the built world and its result is the exit code; everything below
  // is headless only.
  if (DisplayAvailable()) return RunWindowed(world, options);

  // Without a count the run must still end by itself: 300 frames of 1/60 s are 5 seconds of game
  // time.
  int64_t frames = options.frames.value_or(300);
  engine::Log("render_scene: no display; running " + std::to_string(frames) + " frames headless" +
              (options.screenshotPath.empty() ? "" : ", without a screenshot"));
  if (options.width > 0) engine::Screen::SetSize(options.width, options.height);
  // A script that does not load is skipped, and the scene runs on without scripted input.
  if (!options.inputScript.empty())
    if (auto script = engine::ScriptedInput::Load(options.inputScript))
      input.SetScript(std::move(*script));
  // The fixed step makes game time depend on the frame count, not on the machine's speed; a
  // requested quit stops the loop before the next frame.
  for (int64_t i = 0; i < frames && !input.quitRequested(); ++i) world.Frame(1.f / 60.f);
  world.ApplicationQuit();
  return 0;
}
