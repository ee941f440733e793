// The window run on a virtual display: the picture shows the scene (colours at the points the
// camera projects things to), and input from a script and from the window reaches the game.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "app/WindowRun.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/gl/DriverWarmup.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/render/gl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/render/VirtualDisplay.h"
#include "tests/support/NarratedPath.h"
#include "tools/scenes/RenderScenes.h"

using namespace engine;

namespace {

const auto* const display =
    ::testing::AddGlobalTestEnvironment(new testing_support::VirtualDisplay);

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("shoreline-" + std::to_string(getpid()) + "-" + name);
}

// The picture a run wrote; an empty one, and a failure, when there is none.
Image LoadPng(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  Image image;
  if (!data) {
    ADD_FAILURE() << "no picture in " << path;
    return image;
  }
  image = Image(w, h);
  std::copy(data, data + size_t(w) * size_t(h) * 4, image.rgba.begin());
  stbi_image_free(data);
  return image;
}

float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
float Distance(Color a, Color b) { return glm::distance(vec3(a.r, a.g, a.b), vec3(b.r, b.g, b.b)); }

GameObject* Find(World& world, const std::string& name) {
  GameObject* found = nullptr;
  world.ForEachObject([&](GameObject& o) {
    if (o.name() == name) found = &o;
  });
  return found;
}

TEST(WindowTest, TheScreenshotShowsTheLitSceneWhereTheCameraPutsIt) {
  World world;
  AddEngineSystems(world);
  tools::BuildRenderTestScene(world);
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.frames = 5;
  options.vsync = false;
  options.screenshotPath = TempFile("scene.png");
  ASSERT_EQ(RunWindowed(world, options), 0);
  Image shot = LoadPng(options.screenshotPath);
  std::filesystem::remove(options.screenshotPath);
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);

  const Camera& camera = *Camera::main();
  auto at = [&](vec3 world) {
    vec3 s = camera.WorldToScreenPoint(world);
    int x = int(s.x), y = shot.height - 1 - int(s.y);  // the picture's rows run down
    if (x >= 0 && y >= 0 && x < shot.width && y < shot.height) return shot.Pixel(x, y);
    ADD_FAILURE() << "(" << world.x << ", " << world.y << ", " << world.z << ") is off the picture";
    return Color{0, 0, 0, 1};
  };
  auto centre = [&](const char* name) { return at(Find(world, name)->transform().Position()); };

  // Past the sea's far edge only the sky is left.
  EXPECT_LT(Distance(shot.Pixel(2, 2), camera.clearColor), 0.01f);

  struct Case {
    const char* object;
    int channel;  // the one that must stand out
  };
  for (Case c : {Case{"RedBox", 0}, Case{"GreenBox", 1}, Case{"BlueBox", 2}}) {
    Color p = centre(c.object);
    float rgb[] = {p.r, p.g, p.b};
    for (int other = 0; other < 3; ++other) {
      if (other == c.channel) continue;
      EXPECT_GT(rgb[c.channel], rgb[other] + 0.25f) << c.object;
    }
  }
  // The sun lights the top of a box; its side toward the camera is in the shade.
  vec3 red = Find(world, "RedBox")->transform().Position();
  EXPECT_GT(Luminance(at(red + vec3(0, 0.5f, 0.1f))),
            Luminance(at(red + vec3(0, 0, -0.5f))) + 0.1f);
  // Fog: the far sea is nearer the sky's colour than the near sea.
  EXPECT_LT(Distance(at(vec3(-6, 0, 20)), camera.clearColor),
            Distance(shot.Pixel(shot.width / 2, shot.height - 2), camera.clearColor));

  // The title at the top, in white letters over the sky, where the canvas laid it out: letters,
  // not the plain boxes of their glyphs (sprites and plain colours go through programs of
  // their own).
  const Rect& title = Find(world, "Title")->GetComponent<Graphic>()->rect();
  EXPECT_GT(title.min.y, shot.height * 0.8f);
  int white = 0;
  glm::ivec2 low(shot.width, shot.height), high(0);  // round the white pixels
  for (int y = shot.height - int(title.max.y); y < shot.height - int(title.min.y); ++y)
    for (int x = int(title.min.x); x < int(title.max.x); ++x) {
      Color p = shot.Pixel(x, y);
      if (p.r <= 0.9f || p.g <= 0.9f || p.b <= 0.9f) continue;
      ++white;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  EXPECT_GT(white, 500);
  glm::ivec2 box = high - low + 1;
  EXPECT_LT(white, box.x * box.y / 2);
}

TEST(WindowTest, TheShadowMapIsDrawnAgainOnlyWhereACasterMovedAndLooksAsIfDrawnWhole) {
  std::string error;
  auto video = gl::Video::Open(error);
  ASSERT_TRUE(video) << error;
  gl::WindowSettings settings;
  settings.title = "shadows";
  settings.width = 320;
  settings.height = 240;
  settings.vsync = false;
  auto window = gl::Window::Open(*video, settings, error);
  ASSERT_TRUE(window) << error;
  Screen::SetSize(320, 240);
  World world;
  AddEngineSystems(world);
  tools::BuildRenderTestScene(world);
  Find(world, "Runner")->SetActive(false);  // the one caster that moves by itself
  RenderSystem* render = &world.Add<RenderSystem>();
  auto frames = [&](int n, float step = 1 / 60.f) {
    for (int i = 0; i < n; ++i) world.Frame(step);
    return std::pair(render->shadowMapDraws(), render->wholeShadowMapDraws());
  };
  EXPECT_EQ(frames(1), std::pair(uint64_t(1), uint64_t(1)));
  EXPECT_EQ(frames(5), std::pair(uint64_t(1), uint64_t(1)));  // nothing that casts moved
  Find(world, "RedBox")->transform().SetPosition(vec3(-3, 0.8f, 0.3f));
  EXPECT_EQ(frames(1, 0), std::pair(uint64_t(2), uint64_t(1)));  // only round the box
  // A still step (game time stands, so waves and particles too): the picture with the map
  // drawn in part is the picture with the map drawn whole by a new renderer.
  Image inPart = render->ReadPixels();
  world.Remove<RenderSystem>();
  render = &world.Add<RenderSystem>();
  EXPECT_EQ(frames(1, 0), std::pair(uint64_t(1), uint64_t(1)));
  Image whole = render->ReadPixels();
  EXPECT_TRUE(inPart.rgba == whole.rgba);
  Find(world, "GreenBox")->SetActive(false);  // a caster gone draws the map whole
  EXPECT_EQ(frames(1), std::pair(uint64_t(2), uint64_t(2)));
  world.Remove<RenderSystem>();
}

// The program's start: the driver warms up on a thread while the window opens, and the
// atlas, painted ahead, is the one drawn, unless a sprite was registered after its painting
// (then the renderer paints it again). A patch of the screen shows which sprite it drew.
TEST(WindowTest, TheRendererDrawsTheAtlasPaintedAheadUnlessASpriteCameSince) {
  gl::DriverWarmup warmup;
  BackgroundWork warming([&] { warmup.Run(); });
  std::string error;
  auto video = gl::Video::Open(error);
  ASSERT_TRUE(video) << error;
  gl::WindowSettings settings;
  settings.title = "atlas";
  settings.width = settings.height = 64;
  settings.vsync = false;
  auto window = gl::Window::Open(*video, settings, error);
  ASSERT_TRUE(window) << error;
  Screen::SetSize(64, 64);
  World world;
  AddEngineSystems(world);
  GameObject& hud = world.CreateObject("Hud");
  hud.AddComponent<Canvas>();
  GameObject& patch = world.CreateObject("Patch", &hud.transform());
  auto& rect = patch.AddComponent<RectTransform>();
  rect.anchorMin = vec2(0);
  rect.anchorMax = vec2(1);
  rect.SetOffsets(vec2(0), vec2(0));
  patch.AddComponent<UIImage>().sprite = "WindowTestPatch";
  auto solid = [](Color c) { return [c](vec2) { return c; }; };
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};

  Atlas::RegisterSprite("WindowTestPatch", solid(red));
  auto drawn = [&](std::unique_ptr<Atlas> painted) {
    world.Add<RenderSystem>(std::string(), std::move(painted));
    world.Frame(1 / 60.f);
    Color centre = world.Get<RenderSystem>()->ReadPixels().Pixel(32, 32);
    world.Remove<RenderSystem>();
    return centre;
  };
  EXPECT_LT(Distance(drawn(std::make_unique<Atlas>()), red), 0.01f);
  warming.Wait();
  warmup.Release();  // the window's context has compiled its own by now
  auto stale = std::make_unique<Atlas>();
  Atlas::RegisterSprite("WindowTestPatch", solid(green));
  EXPECT_LT(Distance(drawn(std::move(stale)), green), 0.01f);
}

// Writes down the frames in which the pointer went down and the C key was pressed; on frame 3
// it clicks the window as a player would, through SDL's own event queue.
struct Player : Component {
  void Update() override {
    uint64_t frame = Time::frameCount();
    if (frame == 3 || frame == 4) {
      SDL_Event e{};
      e.type = frame == 3 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 100;
      e.button.y = 40;
      SDL_PushEvent(&e);
    }
    if (Input::GetMouseButtonDown(0)) {
      vec3 p = Input::mousePosition();
      downs.push_back(std::to_string(frame) + "@" + std::to_string(int(p.x)) + "," +
                      std::to_string(int(p.y)));
    }
    if (Input::GetKeyDown(Key::C)) keys.push_back(frame);
  }
  void OnApplicationQuit() override { ++quits; }
  std::vector<std::string> downs;
  std::vector<uint64_t> keys;
  int quits = 0;
};

TEST(WindowTest, ScriptedAndWindowInputReachTheGame) {
  World world;
  AddEngineSystems(world);
  Player& player = world.CreateObject("player").AddComponent<Player>();
  auto script = TempFile("input.txt");
  std::ofstream(script) << "frame 2 key c\nframe 6 down 10 20\nframe 8 quit\n";
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.frames = 100;
  options.vsync = false;
  options.inputScript = script;
  ASSERT_EQ(RunWindowed(world, options), 0);
  std::filesystem::remove(script);
  // The window's click at (100, 40) from its top-left is (100, 919) from the bottom-left.
  EXPECT_EQ(player.downs, (std::vector<std::string>{"4@100,919", "6@10,20"}));
  EXPECT_EQ(player.keys, (std::vector<uint64_t>{2}));
  EXPECT_EQ(Time::frameCount(), 8u);
  EXPECT_EQ(player.quits, 1);
}

// Presses F12 on frame 2, as a developer would, through SDL's own event queue.
struct ScreenshotKey : Component {
  void Update() override {
    if (Time::frameCount() != 2) return;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F12;
    SDL_PushEvent(&e);
  }
};

// With the developer tools on, the overlay is drawn over the scene, and F12 saves the scene
// without it in the screenshot folder.
TEST(WindowTest, TheDeveloperOverlayShowsAndF12SavesTheSceneWithoutIt) {
  World world;
  AddEngineSystems(world);
  tools::BuildRenderTestScene(world);
  world.CreateObject("developer").AddComponent<ScreenshotKey>();
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.frames = 5;
  options.vsync = false;
  options.devTools = true;
  options.screenshotFolder = TempFile("pictures");
  options.screenshotPath = TempFile("overlay.png");
  ASSERT_EQ(RunWindowed(world, options), 0);
  ASSERT_TRUE(std::filesystem::is_directory(options.screenshotFolder)) << "F12 saved nothing";
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(options.screenshotFolder))
    saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].filename().string().rfind("shoreline-", 0), 0u) << saved[0];
  Image clean = LoadPng(saved[0]), overlaid = LoadPng(options.screenshotPath);
  std::filesystem::remove_all(options.screenshotFolder);
  std::filesystem::remove(options.screenshotPath);
  ASSERT_EQ(clean.width, 540);
  ASSERT_EQ(overlaid.width, 540);

  // The overlay's dark panel sits in the top left; the clean picture has the sky there.
  EXPECT_LT(Distance(clean.Pixel(12, 12), Camera::main()->clearColor), 0.01f);
  for (int y : {12, 100})
    EXPECT_LT(Luminance(overlaid.Pixel(12, y)), Luminance(clean.Pixel(12, y)) - 0.2f) << y;
  // Away from it both show the same scene.
  EXPECT_LT(Distance(clean.Pixel(500, 20), overlaid.Pixel(500, 20)), 0.01f);
}

// The window loses the focus on frame 2 and gets it back on frame 4, as when the player switches
// to another program and back; it writes down whether the game was silent on each frame.
struct FocusSwitch : Component {
  void Update() override {
    uint64_t frame = Time::frameCount();
    muted.push_back(world().Get<AudioMixer>()->muted());
    if (frame != 2 && frame != 4) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = frame == 2 ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
  }
  std::vector<bool> muted;
};

TEST(WindowTest, AnUnfocusedWindowKeepsRunningSilencedOnlyIfTheSettingsSaySo) {
  for (bool mute : {true, false}) {
    World world;
    AddEngineSystems(world);
    FocusSwitch& focus = world.CreateObject("focus").AddComponent<FocusSwitch>();
    WindowOptions options;
    options.width = 320;
    options.height = 480;
    options.frames = 5;
    options.vsync = false;
    options.muteWhenUnfocused = mute;
    ASSERT_EQ(RunWindowed(world, options), 0);
    EXPECT_EQ(focus.muted, (std::vector<bool>{false, false, mute, mute, false})) << mute;
  }
}

// Runs `program` with the environment changes in `env` and gives its output.
std::string RunCommand(const std::string& program, const std::string& env, const std::string& args,
                       int& status) {
  std::string command = "env " + env + " " + program + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  status = pipe ? pclose(pipe) : -1;
  return out;
}

std::string RunProgram(const std::string& env, const std::string& args, int& status) {
  return RunCommand(RENDER_SCENE, env, args, status);
}

TEST(WindowTest, TheProgramTakesAScreenshotOrSaysItHasNoDisplay) {
  auto shot = TempFile("program.png");
  int status = -1;
  std::string args = "--frames 3 --size 360x640 --screenshot " + shot.string();
  ASSERT_EQ(RunProgram("", args, status), "");
  ASSERT_EQ(status, 0);
  Image image = LoadPng(shot);
  ASSERT_EQ(image.width, 360);
  EXPECT_LT(Distance(image.Pixel(1, 1), kSkyColor), 0.01f);
  std::filesystem::remove(shot);

  EXPECT_EQ(RunProgram("-u DISPLAY -u WAYLAND_DISPLAY", args, status),
            "render_scene: no display; running 3 frames headless, without a screenshot\n");
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// Runs the shoreline program and gives its exit status.
int RunShoreline(const std::string& args) {
  std::string command = SHORELINE_BINARY " " + args + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The scene dump without the objects of a headless run alone (its narrator).
nlohmann::json SceneOf(const std::filesystem::path& file) {
  auto dump = nlohmann::json::parse(std::ifstream(file));
  for (auto& scene : dump["scenes"]) {
    nlohmann::json kept = nlohmann::json::array();
    for (auto& object : scene["objects"])
      if (object["path"].get<std::string>().rfind("HeadlessNarrator", 0) != 0)
        kept.push_back(object);
    scene["objects"] = kept;
  }
  return dump;
}

// A player records a session in the window; it replays headless, frame for frame, to the same
// scene and the same save, also when frames are slow (under the sanitizers or a loaded machine
// some take more than a second).
TEST(WindowTest, ARecordedWindowSessionReplaysHeadlessToTheSameEnd) {
  const auto folder = TempFile("recorded");
  std::filesystem::create_directories(folder);
  const auto script = folder / "finger.input", recording = folder / "session.input";
  // Tap the start panel away, then walk north-west to the first pond and fish.
  std::ofstream(script) << "frame 5 down 135 240\nframe 6 up\nframe 8 down 135 240\n"
                           "frame 10 move 95 265\nframe 150 up\n";
  auto run = [&](const std::string& args, const std::string& name) {
    return RunShoreline(args + " --scene Level1 --save " + (folder / name).string() +
                        " --dump-scene " + (folder / (name + ".json")).string() + " --dump-prefs " +
                        (folder / (name + ".prefs.json")).string());
  };
  ASSERT_EQ(run("--size 270x480 --frames 160 --input " + script.string() + " --record " +
                    recording.string(),
                "window"),
            0);
  ASSERT_EQ(run("--headless --input " + recording.string(), "replay"), 0);
  const auto prefs = nlohmann::json::parse(std::ifstream(folder / "window.prefs.json"));
  EXPECT_TRUE(prefs.contains("PlayerBackpack")) << prefs.dump();
  EXPECT_EQ(prefs, nlohmann::json::parse(std::ifstream(folder / "replay.prefs.json")));
  EXPECT_EQ(SceneOf(folder / "window.json"), SceneOf(folder / "replay.json"));
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The game's own window keeps its size (and place, and full screen) for the next run that does
// not ask for one.
TEST(WindowTest, TheGameOpensItsWindowAsTheLastRunLeftIt) {
  auto shot = TempFile("kept.png"), save = TempFile("save");
  auto run = [&](const std::string& size) {
    std::string command = std::string(SHORELINE_BINARY) + " --scene Showroom --frames 3 " + size +
                          " --screenshot " + shot.string() + " --save " + save.string() +
                          " >/dev/null 2>&1";
    return std::system(command.c_str());
  };
  ASSERT_EQ(run("--size 480x800"), 0);
  ASSERT_EQ(run(""), 0);
  Image image = LoadPng(shot);
  EXPECT_EQ(image.width, 480);
  EXPECT_EQ(image.height, 800);
  std::filesystem::remove(shot);
  std::filesystem::remove_all(save);
}

// The game in a window held to 10 frames a second plays the tour (a press and the first move,
// or a release and the next press, often share a frame there) along the path a headless run
// takes at 60. Each frame is a tenth of a second of game time however long it takes to draw:
// on the wall clock's jittery steps of a loaded machine the script's drags, timed to the
// second, would each end a frame early or late and drift the walk by a metre a leg.
TEST(WindowTest, TheTourInASlowWindowWalksTheHeadlessPath) {
  auto save = TempFile("tour-save");
  int status = -1;
  std::string headless =
      RunCommand(SHORELINE_BINARY, "", "--headless --save " + save.string(), status);
  ASSERT_EQ(status, 0) << headless;
  std::filesystem::remove_all(save);
  std::string window = RunCommand(SHORELINE_BINARY, "",
                                  "--fps 10 --dt 0.1 --size 720x1280 --input " SHORELINE_ASSET_DIR
                                  "/input/Tour.input --save " +
                                      save.string(),
                                  status);
  std::filesystem::remove_all(save);
  ASSERT_EQ(status, 0) << window;
  ASSERT_NE(window.find("played"), std::string::npos) << "in a window: " << window;
  auto path = testing_support::NarratedPath(headless);
  ASSERT_GE(path.size(), 6u) << headless;
  testing_support::ExpectSamePath(testing_support::NarratedPath(window), path, 2);
}

}  // namespace
