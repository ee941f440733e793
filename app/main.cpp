// shoreline: the game's program. For now every run is headless: it builds the demo harbour,
// runs it for the asked frames or seconds at a fixed step and prints what happens.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

using namespace engine;

int main(int argc, char** argv) {
  std::string error;
  auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "shoreline: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!options->logFile.empty() && !LogSink::ToFile(options->logFile)) {
    std::fprintf(stderr, "shoreline: cannot write the log file %s\n", options->logFile.c_str());
    return 2;
  }
  if (!options->headless) Log("shoreline: this build has no window yet; running headless");

  auto folder = options->saveFolder.empty() ? PrefsStore::DefaultFolder()
                                            : std::filesystem::path(options->saveFolder);
  auto opened = PrefsStore::Open(folder);
  if (!opened.store) {
    Log(opened.error);
    return 1;
  }
  PrefsStore::SetCurrent(opened.store.get());
  Random::InitState(options->seed);

  std::string summary;
  {
    World world;
    BuildDemoScene(world);
    int64_t frames =
        options->frames ? *options->frames
                        : static_cast<int64_t>(options->seconds.value_or(10.0) / options->dt + 0.5);
    for (int64_t i = 0; i < frames; ++i) world.Frame(options->dt);
    world.ApplicationQuit();
    summary = "shoreline: ran " + std::to_string(frames) + " frames, " +
              std::to_string(Time::time()) + " s of game time";
  }  // the world's end destroys the scene: its OnDestroy lines come before the summary
  Log(summary);
  PrefsStore::Current()->CommitFrame();
  PrefsStore::SetCurrent(nullptr);
  return 0;
}
