// The window run on a virtual display: the picture shows the scene (colours at the points the
// camera projects things to), and input from a script and from the window reaches the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "app/WindowRun.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/render/gl/Window.h"
#include "engine/ui/Graphic.h"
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

Image LoadPng(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  Image image;
  if (!data) return image;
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

  // The title at the top, in white letters over the sky, where the canvas laid it out.
  const Rect& title = Find(world, "Title")->GetComponent<Graphic>()->rect();
  EXPECT_GT(title.min.y, shot.height * 0.8f);
  int white = 0;
  for (int y = shot.height - int(title.max.y); y < shot.height - int(title.min.y); ++y)
    for (int x = int(title.min.x); x < int(title.max.x); ++x) {
      Color p = shot.Pixel(x, y);
      white += p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
    }
  EXPECT_GT(white, 500);
}

TEST(WindowTest, TheShadowMapIsDrawnAgainOnlyWhereACasterMovedAndLooksAsIfDrawnWhole) {
  std::string error;
  auto video = gl::Video::Open(error);
  ASSERT_TRUE(video) << error;
  auto window = gl::Window::Open(*video, {"shadows", 320, 240, false, false}, error);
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
  EXPECT_EQ(RunProgram("", args, status), "");
  EXPECT_EQ(status, 0);
  Image image = LoadPng(shot);
  ASSERT_EQ(image.width, 360);
  EXPECT_LT(Distance(image.Pixel(1, 1), kSkyColor), 0.01f);
  std::filesystem::remove(shot);

  EXPECT_EQ(RunProgram("-u DISPLAY -u WAYLAND_DISPLAY", args, status),
            "render_scene: no display; running 3 frames headless, without a screenshot\n");
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::filesystem::exists(shot));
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
